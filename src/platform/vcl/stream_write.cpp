// Writing the binary form stream. Integers take the smallest type that holds
// them, text goes as vaString when it is ASCII of up to 255 bytes and as
// vaWString otherwise, numbers with a fraction as vaExtended. What the stream
// cannot carry raises EConvertError.
#include "rtl/sysstr.h"
#include "vcl/classes.h"
#include "vcl/filer.h"

using namespace filer;

namespace {

// Appends to FOut in the layout StreamReader expects. Component writes the names, passes the
// properties to Properties and recurses for children; Properties calls Value, which returns to
// Properties for collection items. Fail can strike halfway and leave FOut incomplete, but
// WriteFormStream's writer is local, so the partial output goes with it.
class StreamWriter {
public:
    // Moves the buffer out, so it has to be the last call on the writer.
    std::string Take() { return std::move(FOut); }

    void Component(const TStoredComponent& c, int depth) {
        if (depth > MaxNesting) Fail(L"components nested deeper than " + IntToStr(MaxNesting));
        // A first byte of 0xF0 or more would read as filer flags.
        if (c.className.empty() || c.className.size() >= 0xF0)
            Fail(L"invalid class name of component " + Wide(c.name));
        Short(c.className, L"class name");
        Short(c.name, L"component name");
        Properties(c.properties, depth);
        for (const TStoredComponent& child : c.children) Component(child, depth + 1);
        // Ends the children; Properties has already written the zero that ends the properties. A
        // component with neither closes with two zero bytes.
        Byte(0);
    }

    void Signature() { FOut += "TPF0"; }

private:
    [[noreturn]] static void Fail(const std::wstring& what) {
        throw EConvertError(L"Cannot write the form stream: " + what);
    }

    void Byte(unsigned v) { FOut += static_cast<char>(v & 0xFF); }

    // Low byte first. A negative number arrives as its 64-bit two's complement: -2 in one byte is
    // FE, which the reader's Signed extends back to -2.
    void Little(std::uint64_t v, int size) {
        for (int k = 0; k < size; ++k) Byte(static_cast<unsigned>(v >> (8 * k)));
    }

    // The length must fit one byte. The message quotes at most 40 bytes of the offending text.
    void Short(const std::string& s, const wchar_t* what) {
        if (s.size() > 255)
            Fail(std::wstring(what) + L" longer than 255 bytes: " + Wide(s.substr(0, 40)));
        Byte(static_cast<unsigned>(s.size()));
        FOut += s;
    }

    void Properties(const std::vector<TStoredProperty>& props, int depth) {
        for (const TStoredProperty& p : props) {
            // Its zero length byte would read as the end of the property list.
            if (p.name.empty()) Fail(L"a property without a name");
            Short(p.name, L"property name");
            Value(p.value, depth + 1);
        }
        Byte(0);
    }

    // Tries the ranges from narrow to wide. 200 is past 127 but fits 16 bits, so it goes out as
    // vaInt16 with the bytes C8 00.
    void Integer(std::int64_t i) {
        if (i >= -128 && i <= 127) {
            Byte(vaInt8);
            Little(static_cast<std::uint64_t>(i), 1);
        } else if (i >= -32768 && i <= 32767) {
            Byte(vaInt16);
            Little(static_cast<std::uint64_t>(i), 2);
        } else if (i >= INT32_MIN && i <= INT32_MAX) {
            Byte(vaInt32);
            Little(static_cast<std::uint64_t>(i), 4);
        } else {
            Byte(vaInt64);
            Little(static_cast<std::uint64_t>(i), 8);
        }
    }

    void Text(const std::wstring& s) {
        if (IsAscii(s) && s.size() <= 255) {
            Byte(vaString);
            Byte(static_cast<unsigned>(s.size()));
            for (wchar_t ch : s) Byte(static_cast<unsigned>(ch));
        } else {
            if (s.size() > 0x7FFFFFFF) Fail(L"text too long");
            Byte(vaWString);
            // The count is in 16-bit units, not bytes or characters: a surrogate pair counts as
            // two.
            Little(s.size(), 4);
            for (wchar_t ch : s) Little(static_cast<unsigned short>(ch), 2);
        }
    }

    void Value(const TValue& v, int depth) {
        using K = TValue::Kind;
        // Counted as the reader counts: each list or collection is one level.
        if ((v.kind == K::List || v.kind == K::Collection) && depth > MaxNesting)
            Fail(L"values nested deeper than " + IntToStr(MaxNesting) + L" levels");
        switch (v.kind) {
        case K::Null:
            Byte(vaNull);
            break;
        case K::Nil:
            Byte(vaNil);
            break;
        case K::Bool:
            Byte(v.b ? vaTrue : vaFalse);
            break;
        case K::Int:
            Integer(v.i);
            break;
        // Whatever type a number was read from, vaSingle, vaCurrency or vaDate among them, it goes
        // out as vaExtended, so the original type byte is not kept.
        case K::Double: {
            unsigned char raw[10];
            ExtendedToBytes(v.d, raw);
            Byte(vaExtended);
            FOut.append(reinterpret_cast<const char*>(raw), 10);
            break;
        }
        case K::String:
            Text(v.s);
            break;
        case K::Ident:
            if (v.ident.empty()) Fail(L"an empty identifier");
            Byte(vaIdent);
            Short(v.ident, L"identifier");
            break;
        case K::Set:
            Byte(vaSet);
            for (const std::string& e : v.set) {
                // The reader takes an empty element as the end of the set and would parse the rest
                // as something else.
                if (e.empty()) Fail(L"an empty set element");
                Short(e, L"set element");
            }
            Byte(0);
            break;
        case K::Binary:
            if (v.bytes.size() > 0x7FFFFFFF) Fail(L"binary data too long");
            Byte(vaBinary);
            Little(v.bytes.size(), 4);
            FOut += v.bytes;
            break;
        case K::List:
            Byte(vaList);
            for (const TValue& item : v.list) {
                // vaNull ends the list.
                if (item.kind == K::Null) Fail(L"a list cannot hold Null");
                Value(item, depth + 1);
            }
            Byte(vaNull);
            break;
        case K::Collection:
            Byte(vaCollection);
            for (const TCollectionItem& item : v.items) {
                if (item.hasIndex) {
                    // The reader accepts an index of at most 32 bits in front of an item; Integer
                    // would write a larger one as vaInt64.
                    if (item.index < INT32_MIN || item.index > INT32_MAX)
                        Fail(L"collection index too large");
                    Integer(item.index);
                }
                Byte(vaList);
                // Depth is passed on unchanged because Properties adds the one level for its
                // values. In a collection at depth 2, a list inside an item is checked at depth 3,
                // the same count the reader reaches.
                Properties(item.properties, depth);
            }
            Byte(vaNull);
            break;
        }
    }

    std::string FOut;
};

}  // namespace

std::string WriteFormStream(const TStoredComponent& root) {
    StreamWriter w;
    w.Signature();
    // The root counts as level 1, as it does after the reader's first Enter.
    w.Component(root, 1);
    return w.Take();
}
