// Reading the binary form stream ("TPF0"). Every length is checked against what
// is left before anything is allocated; any fault is an EReadError that names
// the byte offset. Bytes after the root component's end are ignored (resource
// data may be padded).
#include <cstring>

#include "rtl/sysstr.h"
#include "vcl/classes.h"
#include "vcl/filer.h"

using namespace filer;

namespace {

// Formats the low eight bits of v as two hex digits for error messages; higher bits are dropped.
// For 0x2A the high nibble gives 2 and the low one 10, so the result is "0x2A".
std::wstring Hex2(unsigned v) {
    const wchar_t* digits = L"0123456789ABCDEF";
    return std::wstring(L"0x") + digits[(v >> 4) & 15] + digits[v & 15];
}

// One cursor, FPos, moves forward through FBytes. ReadRoot checks the signature and calls
// ReadComponent, which recurses for children and calls ReadValue for property values; ReadValue
// recurses for list elements and goes through ReadItemProperties for collection items. FPos never
// exceeds FBytes.size(), because each advance follows a check, and the subtractions in Need and
// NeedLength rely on that. An exception leaves FPos and FDepth where they were, so a reader serves
// one stream.
class StreamReader {
public:
    explicit StreamReader(const std::string& bytes) : FBytes(bytes) {}

    TStoredComponent ReadRoot() {
        if (FBytes.size() < 4 || FBytes.compare(0, 4, "TPF0") != 0)
            Fail(0, L"not a form stream (the signature TPF0 is missing)");
        FPos = 4;
        return ReadComponent();
    }

private:
    [[noreturn]] void Fail(std::size_t at, const std::wstring& what) const {
        throw EReadError(L"Stream read error at byte " + IntToStr(at) + L": " + what);
    }

    // Comparing with the remainder, instead of adding count to FPos, keeps a huge count from
    // wrapping around.
    void Need(std::size_t count) const {
        if (FBytes.size() - FPos < count) Fail(FPos, L"unexpected end of the stream");
    }

    // A length field read at 'at': what it announces must be there.
    void NeedLength(std::size_t at, std::uint64_t count) const {
        if (FBytes.size() - FPos < count)
            Fail(at, L"length " + IntToStr(count) + L" runs past the end of the stream");
    }

    unsigned char Byte() {
        Need(1);
        return static_cast<unsigned char>(FBytes[FPos++]);
    }

    unsigned char PeekByte() const {
        Need(1);
        return static_cast<unsigned char>(FBytes[FPos]);
    }

    // Little-endian: starts at the last byte and shifts the earlier ones in below it. The bytes 34
    // 12 give 0x12, then 0x1234. The size must be 1 to 8.
    std::uint64_t Unsigned(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t v = 0;
        for (int k = size - 1; k >= 0; --k)
            v = (v << 8) | static_cast<unsigned char>(FBytes[FPos + k]);
        FPos += static_cast<std::size_t>(size);
        return v;
    }

    // Sign-extends by moving the value's top bit to bit 63 and shifting back. The single byte 0xFE
    // is 254; shifted left and right by 56 it becomes -2. Eight bytes need no shift.
    std::int64_t Signed(int size) {
        std::uint64_t v = Unsigned(size);
        int shift = 64 - 8 * size;
        if (shift > 0) return static_cast<std::int64_t>(v << shift) >> shift;
        return static_cast<std::int64_t>(v);
    }

    // The data is taken from FPos; 'at' is the offset of the length field and serves the error
    // message. The check must come first, since substr would quietly return fewer bytes than
    // announced.
    std::string Bytes(std::size_t at, std::uint64_t count) {
        NeedLength(at, count);
        std::string s = FBytes.substr(FPos, static_cast<std::size_t>(count));
        FPos += static_cast<std::size_t>(count);
        return s;
    }

    std::string ShortString() {
        std::size_t at = FPos;
        unsigned n = Byte();
        return Bytes(at, n);
    }

    std::string LongBytes() {
        std::size_t at = FPos;
        std::uint64_t n = Unsigned(4);
        return Bytes(at, n);
    }

    // Components, lists and collections share this count, which bounds the recursion for any
    // input. Whoever calls this must decrement FDepth when the level ends.
    void Enter(std::size_t at) {
        if (++FDepth > MaxNesting)
            Fail(at, L"nesting deeper than " + IntToStr(MaxNesting) + L" levels");
    }

    // Reads an optional flag prefix, the class name, the component name, properties up to a zero
    // byte, then children up to another zero byte.
    TStoredComponent ReadComponent() {
        Enter(FPos);
        TStoredComponent c;
        // The prefix shares its place with the class name's length byte, so a high nibble of F
        // decides for flags. 0xF2, for instance, gives flags 2.
        if ((PeekByte() & 0xF0) == 0xF0) {
            std::size_t at = FPos;
            unsigned flags = Byte() & 0x0F;
            if (flags & (ffInherited | ffInline))
                Fail(at, L"inherited and inline components are not supported");
            if (flags & ~static_cast<unsigned>(ffChildPos))
                Fail(at, L"unknown filer flags " + Hex2(flags));
            if (flags & ffChildPos) {
                // The designer's creation order among inherited children: nothing to us.
                std::size_t vat = FPos;
                // ReadValue moves past the position whatever its integer width; the number itself
                // is dropped.
                if (ReadValue().kind != TValue::Kind::Int)
                    Fail(vat, L"integer child position expected");
            }
        }
        std::size_t at = FPos;
        c.className = ShortString();
        if (c.className.empty()) Fail(at, L"empty class name");
        c.name = ShortString();
        // Zero would be the length of an empty name, so it can mark the end, and a property read
        // here has a name of at least one byte.
        while (PeekByte() != 0) {
            TStoredProperty p;
            p.name = ShortString();
            p.value = ReadValue();
            c.properties.push_back(std::move(p));
        }
        // PeekByte left the end mark unread; without this step the child loop would stop at once
        // on the same zero.
        ++FPos;
        while (PeekByte() != 0) c.children.push_back(ReadComponent());
        ++FPos;
        --FDepth;
        return c;
    }

    // Expects the item's vaList byte to be consumed already and stops after the closing zero. It
    // does not call Enter: the collection was counted once and its items add no level.
    std::vector<TStoredProperty> ReadItemProperties() {
        std::vector<TStoredProperty> props;
        while (PeekByte() != 0) {
            TStoredProperty p;
            p.name = ShortString();
            p.value = ReadValue();
            props.push_back(std::move(p));
        }
        ++FPos;
        return props;
    }

    TValue ReadValue() {
        // Offset of the type byte, for errors that concern the value as a whole.
        std::size_t at = FPos;
        unsigned char type = Byte();
        TValue v;
        using K = TValue::Kind;
        switch (type) {
        case vaNull:
            v.kind = K::Null;
            break;
        case vaNil:
            v.kind = K::Nil;
            break;
        case vaFalse:
        case vaTrue:
            v.kind = K::Bool;
            v.b = type == vaTrue;
            break;
        case vaInt8:
            v.kind = K::Int;
            v.i = Signed(1);
            break;
        case vaInt16:
            v.kind = K::Int;
            v.i = Signed(2);
            break;
        case vaInt32:
            v.kind = K::Int;
            v.i = Signed(4);
            break;
        case vaInt64:
            v.kind = K::Int;
            v.i = Signed(8);
            break;
        case vaExtended: {
            // memcpy checks no bounds itself, so the ten bytes must be known to exist.
            Need(10);
            unsigned char raw[10];
            std::memcpy(raw, FBytes.data() + FPos, 10);
            FPos += 10;
            v.kind = K::Double;
            v.d = ExtendedFromBytes(raw);
            break;
        }
        case vaSingle: {
            // The integer is assembled byte by byte, then its bit pattern is copied into the
            // float; a cast would convert the number instead.
            std::uint32_t bits = static_cast<std::uint32_t>(Unsigned(4));
            float f;
            std::memcpy(&f, &bits, 4);
            v.kind = K::Double;
            v.d = f;
            break;
        }
        // Dates become plain numbers: the resulting kind no longer tells them from vaDouble.
        case vaDouble:
        case vaDate: {
            std::uint64_t bits = Unsigned(8);
            double f;
            std::memcpy(&f, &bits, 8);
            v.kind = K::Double;
            v.d = f;
            break;
        }
        case vaCurrency:
            v.kind = K::Double;
            // The stream holds ten-thousandths as an integer: 12345 becomes 1.2345.
            v.d = static_cast<long double>(Signed(8)) / 10000;
            break;
        case vaString:
            v.kind = K::String;
            v.s = AnsiToWide(ShortString());
            break;
        case vaLString:
            v.kind = K::String;
            v.s = AnsiToWide(LongBytes());
            break;
        case vaUTF8String: {
            std::string raw = LongBytes();
            v.kind = K::String;
            if (!Utf8ToWide(raw, v.s)) Fail(at, L"malformed UTF-8 text");
            break;
        }
        case vaWString: {
            std::size_t lat = FPos;
            std::uint64_t units = Unsigned(4);
            // The field counts 16-bit units, hence twice as many bytes. The product is formed in
            // 64 bits, so a 32-bit count cannot wrap before Bytes checks it, and the resize below
            // runs after that check.
            std::string raw = Bytes(lat, units * 2);
            v.kind = K::String;
            v.s.resize(static_cast<std::size_t>(units));
            for (std::size_t k = 0; k < v.s.size(); ++k)
                v.s[k] = static_cast<wchar_t>(static_cast<unsigned char>(raw[2 * k]) |
                                              (static_cast<unsigned char>(raw[2 * k + 1]) << 8));
            break;
        }
        case vaIdent:
            v.kind = K::Ident;
            v.ident = ShortString();
            break;
        case vaBinary:
            v.kind = K::Binary;
            v.bytes = LongBytes();
            break;
        case vaSet:
            v.kind = K::Set;
            for (;;) {
                std::string element = ShortString();
                // An empty string ends the set. Each round consumes at least a length byte or
                // throws, so the loop cannot run forever.
                if (element.empty()) break;
                v.set.push_back(std::move(element));
            }
            break;
        case vaList:
            // Elements follow until vaNull, so a Null value cannot be an element.
            Enter(at);
            v.kind = K::List;
            while (PeekByte() != vaNull) v.list.push_back(ReadValue());
            ++FPos;
            --FDepth;
            break;
        case vaCollection:
            Enter(at);
            v.kind = K::Collection;
            while (PeekByte() != vaNull) {
                TCollectionItem item;
                unsigned char next = PeekByte();
                // The index is optional. A vaInt64 is not taken as one and fails at the vaList
                // check below.
                if (next == vaInt8 || next == vaInt16 || next == vaInt32) {
                    item.hasIndex = true;
                    item.index = ReadValue().i;
                }
                if (PeekByte() != vaList) Fail(FPos, L"collection item expected");
                ++FPos;
                item.properties = ReadItemProperties();
                v.items.push_back(std::move(item));
            }
            ++FPos;
            --FDepth;
            break;
        default:
            Fail(at, L"unknown value type " + Hex2(type));
        }
        return v;
    }

    // A reference, not a copy: the bytes must outlive the reader. ReadFormStream uses a temporary
    // reader that is gone before the call returns.
    const std::string& FBytes;
    std::size_t FPos = 0;
    int FDepth = 0;
};

}  // namespace

TStoredComponent ReadFormStream(const std::string& bytes) { return StreamReader(bytes).ReadRoot(); }
