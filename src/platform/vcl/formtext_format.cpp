// Writing the readable text form in the syntax that ParseFormText reads, ASCII
// only. Numbers are written with the fewest digits that read back to the same
// value, so text -> stream -> text -> stream gives the same bytes.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vcl/classes.h"
#include "vcl/filer.h"

using namespace filer;

namespace {

// Writes a tree of stored components as indented text by walking it depth first and appending to
// one string, FOut. Component writes the header line, hands the properties to Value by way of
// Properties, and then calls itself for the children. Value calls itself for lists and goes back
// to Properties for collection items. Whatever the text syntax cannot express raises
// EConvertError, so the caller gets the complete text or none.
class TextFormatter {
public:
    std::string Take() { return std::move(FOut); }

    void Component(const TStoredComponent& c, int indent) {
        // A component may lack a name, and is then written as "object TLabel" without the colon.
        if (!IsIdent(c.className, false) || (!c.name.empty() && !IsIdent(c.name, false)))
            Fail("the component " + c.name + ": " + c.className + " has an invalid name");
        Indent(indent);
        FOut += "object ";
        if (!c.name.empty()) FOut += c.name + ": ";
        FOut += c.className + "\n";
        // Properties must precede the children: the parser refuses a property after a nested
        // object.
        Properties(c.properties, indent + 2);
        for (const TStoredComponent& child : c.children) Component(child, indent + 2);
        Indent(indent);
        FOut += "end\n";
    }

private:
    [[noreturn]] static void Fail(const std::string& what) {
        throw EConvertError(L"Cannot write the form as text: " + Wide(what));
    }

    void Indent(int n) { FOut.append(static_cast<std::size_t>(n), ' '); }

    void Properties(const std::vector<TStoredProperty>& props, int indent) {
        for (const TStoredProperty& p : props) {
            if (!IsIdent(p.name, true)) Fail("invalid property name " + p.name);
            Indent(indent);
            FOut += p.name + " = ";
            Value(p.value, indent);
            FOut += "\n";
        }
    }

    void Ident(const std::string& s, bool dotted) {
        // These read back as other kinds of value.
        bool reserved = SameWord(s, "true") || SameWord(s, "false") || SameWord(s, "nil") ||
                        SameWord(s, "null");
        if (!IsIdent(s, dotted) || reserved) Fail("invalid identifier " + s);
        FOut += s;
    }

    // Tries one digit more each time until the text reads back as the same number. 1500 gives
    // "2e+03" with one digit, which differs, then "1.5e+03", which matches and is written as
    // 1.5E+03. An integral 3 matches at once as "3" and becomes 3.0.
    void Float(long double d) {
        if (!std::isfinite(d)) Fail("a number that is infinite or not a number");
        char buf[64];
        for (int digits = 1; digits <= 40; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*Lg", digits, d);
            if (std::strtold(buf, nullptr) == d) break;
        }
        std::string text = buf;
        bool marked = false;
        for (char& c : text) {
            if (c == 'e') c = 'E';
            if (c == '.' || c == 'E') marked = true;
        }
        if (!marked) text += ".0";  // else it would read back as an integer
        FOut += text;
    }

    // Printable ASCII goes inside quotes and other UTF-16 units become #nnn outside them, so the
    // quotes open and close as the text changes. A carriage return and line feed between a and b
    // give 'a'#13#10'b'. A character stored as two units gets two codes.
    void String(const std::wstring& s) {
        // Without the pair of quotes nothing would follow the equals sign, and the parser needs a
        // value there.
        if (s.empty()) {
            FOut += "''";
            return;
        }
        bool quoted = false;
        for (wchar_t ch : s) {
            unsigned code = static_cast<unsigned short>(ch);
            if (code >= 0x20 && code < 0x7F) {
                if (!quoted) FOut += '\'';
                quoted = true;
                // A quote inside the text is doubled: it's becomes 'it''s'.
                if (ch == L'\'') FOut += '\'';
                FOut += static_cast<char>(code);
            } else {
                if (quoted) FOut += '\'';
                quoted = false;
                FOut += "#" + std::to_string(code);
            }
        }
        if (quoted) FOut += '\'';
    }

    void Value(const TValue& v, int indent) {
        using K = TValue::Kind;
        switch (v.kind) {
        case K::Null: FOut += "Null"; break;
        case K::Nil: FOut += "nil"; break;
        case K::Bool: FOut += v.b ? "True" : "False"; break;
        case K::Int: FOut += std::to_string(v.i); break;
        case K::Double: Float(v.d); break;
        case K::String: String(v.s); break;
        case K::Ident: Ident(v.ident, true); break;
        case K::Set:
            FOut += '[';
            for (std::size_t k = 0; k < v.set.size(); ++k) {
                if (k) FOut += ", ";
                Ident(v.set[k], false);
            }
            FOut += ']';
            break;
        case K::Binary: {
            const char* hex = "0123456789ABCDEF";
            FOut += '{';
            for (std::size_t k = 0; k < v.bytes.size(); ++k) {
                // A new line starts before every 32nd byte, so 40 bytes take two lines of 32 and
                // 8. Empty data gives {}.
                if (k % 32 == 0) {
                    FOut += '\n';
                    Indent(indent + 2);
                }
                // Unsigned, because a negative char would index before the start of the hex table.
                // Byte 0xE9 gives 14 and 9, so "E9".
                unsigned char b = static_cast<unsigned char>(v.bytes[k]);
                FOut += hex[b >> 4];
                FOut += hex[b & 15];
            }
            FOut += '}';
            break;
        }
        case K::List:
            FOut += '(';
            for (const TValue& item : v.list) {
                if (item.kind == K::Null) Fail("a list cannot hold Null");
                FOut += '\n';
                Indent(indent + 2);
                Value(item, indent + 2);
            }
            FOut += ')';
            break;
        case K::Collection:
            FOut += '<';
            for (const TCollectionItem& item : v.items) {
                FOut += '\n';
                Indent(indent + 2);
                FOut += "item";
                // The index is written only when the item came with one, which keeps that
                // difference on reading back.
                if (item.hasIndex) FOut += " [" + std::to_string(item.index) + "]";
                FOut += '\n';
                Properties(item.properties, indent + 4);
                Indent(indent + 2);
                FOut += "end";
            }
            FOut += '>';
            break;
        }
    }

    std::string FOut;
};

}  // namespace

std::string FormatFormText(const TStoredComponent& root) {
    TextFormatter f;
    f.Component(root, 0);
    return f.Take();
}
