// Reading the readable text form: "object Name: TClass", "Prop = value" lines,
// nested objects, "end". Text inside quotes is UTF-8; #nnn is a UTF-16 unit.
// Any fault is an EReadError naming the line.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "rtl/sysstr.h"
#include "vcl/classes.h"
#include "vcl/filer.h"

using namespace filer;

namespace {

// Parses the text by recursive descent straight from the characters, without a separate token
// stage. Root reads one Object; Object reads its properties and calls itself for nested objects,
// and Value picks a reader by the first character. The readers share a cursor P, the line count
// FLine for error messages and the depth FDepth. Each leaves P just past what it consumed. A fault
// throws out of the whole parse, so nothing is restored on that path.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

class TextParser {
public:
    explicit TextParser(const std::string& text) : T(text) {
        // A leading UTF-8 byte order mark is skipped; it would otherwise stand where 'object' is
        // expected.
        if (T.compare(0, 3, "\xEF\xBB\xBF") == 0) P = 3;
    }

    TStoredComponent Root() {
        TStoredComponent root = Object();
        SkipSpace();
        if (P < T.size()) Fail(L"end of text expected after the last 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::wstring& what) const {
        throw EReadError(L"Form text error in line " + IntToStr(FLine) + L": " + what);
    }

    // Gives '\0' past the end, but a zero byte in the text looks the same, so AtEnd is what tells
    // the two apart.
    char Cur() const { return P < T.size() ? T[P] : '\0'; }
    bool AtEnd() const { return P >= T.size(); }

    // The one place that counts lines. Any reader that crosses a line break has to do it through
    // here, or later errors name the wrong line.
    void SkipSpace() {
        while (P < T.size()) {
            char c = T[P];
            if (c == '\n')
                ++FLine;
            else if (c != ' ' && c != '\t' && c != '\r')
                break;
            ++P;
        }
    }

    void Expect(char c) {
        SkipSpace();
        if (Cur() != c || AtEnd())
            Fail(std::wstring(L"'") + static_cast<wchar_t>(c) + L"' expected");
        ++P;
    }

    // Counts the objects, lists and collections now open and so bounds the recursion. Each
    // successful Enter is paired with a --FDepth when the construct closes.
    void Enter() {
        if (++FDepth > MaxNesting)
            Fail(L"nesting deeper than " + IntToStr(MaxNesting) + L" levels");
    }

    // With dotted set, "Font.Height" is taken as one name, and a trailing dot as in "Font." fails
    // because an identifier must follow it. The limit of 255 counts the dots too.
    std::string Ident(bool dotted) {
        SkipSpace();
        std::size_t start = P;
        for (;;) {
            if (!IsIdentStart(Cur())) Fail(L"identifier expected");
            while (IsIdentChar(Cur())) ++P;
            if (!dotted || Cur() != '.') break;
            ++P;
        }
        if (P - start > 255) Fail(L"name longer than 255 characters");
        return T.substr(start, P - start);
    }

    // Moves P over the space but not over the word, so that P += word.size() afterwards lands just
    // behind it. The result is empty when no word starts here.
    std::string PeekWord() {
        SkipSpace();
        std::size_t q = P;
        while (q < T.size() && IsIdentChar(T[q])) ++q;
        return T.substr(P, q - P);
    }

    TStoredComponent Object() {
        std::string word = PeekWord();
        if (SameWord(word, "inherited") || SameWord(word, "inline"))
            Fail(L"inherited and inline components are not supported");
        if (!SameWord(word, "object")) Fail(L"'object' expected");
        P += word.size();
        Enter();
        TStoredComponent c;
        // The first identifier is the name only if a colon follows, as in "Label1: TLabel";
        // otherwise it is the class and the name stays empty.
        std::string first = Ident(false);
        SkipSpace();
        if (Cur() == ':') {
            ++P;
            c.name = first;
            c.className = Ident(false);
        } else {
            c.className = first;
        }
        for (;;) {
            if (SkipSpace(), AtEnd()) Fail(L"'end' expected");
            word = PeekWord();
            if (SameWord(word, "end")) {
                P += word.size();
                break;
            }
            // The unsupported words are sent to Object as well, which raises the error that
            // explains them; as properties they would only fail on a missing '='.
            if (SameWord(word, "object") || SameWord(word, "inherited") ||
                SameWord(word, "inline")) {
                c.children.push_back(Object());
            } else {
                if (!c.children.empty())
                    Fail(L"'end' expected: properties come before the nested objects");
                c.properties.push_back(Property());
            }
        }
        --FDepth;
        return c;
    }

    TStoredProperty Property() {
        TStoredProperty p;
        p.name = Ident(true);
        Expect('=');
        p.value = Value();
        return p;
    }

    // The first character decides the kind. Words come last: true, false, nil and null in any case
    // are values of their own, and other words are kept as identifiers, dots included.
    TValue Value() {
        SkipSpace();
        char c = Cur();
        if (AtEnd()) Fail(L"value expected");
        if (c == '\'' || c == '#') return String();
        if (c == '-' || c == '$' || IsDigit(c)) return Number();
        if (c == '[') return Set();
        if (c == '(') return List();
        if (c == '{') return Binary();
        if (c == '<') return Collection();
        if (!IsIdentStart(c)) Fail(L"value expected");
        TValue v;
        std::string word = Ident(true);
        if (SameWord(word, "true") || SameWord(word, "false")) {
            v.kind = TValue::Kind::Bool;
            v.b = SameWord(word, "true");
        } else if (SameWord(word, "nil")) {
            v.kind = TValue::Kind::Nil;
        } else if (SameWord(word, "null")) {
            v.kind = TValue::Kind::Null;
        } else {
            v.kind = TValue::Kind::Ident;
            v.ident = word;
        }
        return v;
    }

    // Builds integers as an unsigned magnitude and applies the sign at the end, so that the lowest
    // 64-bit value can be read. A point or an exponent makes the value a Double.
    TValue Number() {
        TValue v;
        std::size_t start = P;
        bool negative = Cur() == '-';
        if (negative) ++P;
        std::uint64_t magnitude = 0;
        // 2^63 is allowed only as -2^63.
        const std::uint64_t limit = negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
        if (Cur() == '$') {
            ++P;
            if (HexDigit(Cur()) < 0) Fail(L"hexadecimal digit expected");
            for (int d; (d = HexDigit(Cur())) >= 0; ++P) {
                // Tested before multiplying, so the magnitude cannot wrap. Hexadecimal obeys the
                // same signed limit: $7FFFFFFFFFFFFFFF is the largest accepted.
                if (magnitude > (limit - static_cast<unsigned>(d)) / 16)
                    Fail(L"integer out of range");
                magnitude = magnitude * 16 + static_cast<unsigned>(d);
            }
        } else {
            if (!IsDigit(Cur())) Fail(L"number expected");
            bool isFloat = false;
            while (IsDigit(Cur())) ++P;
            // The point counts only with a digit behind it. In "1." it stays unread, and
            // CheckNumberEnd rejects it.
            if (Cur() == '.' && P + 1 < T.size() && IsDigit(T[P + 1])) {
                isFloat = true;
                for (++P; IsDigit(Cur()); ++P) {
                }
            }
            if (Cur() == 'e' || Cur() == 'E') {
                isFloat = true;
                ++P;
                if (Cur() == '+' || Cur() == '-') ++P;
                if (!IsDigit(Cur())) Fail(L"exponent expected");
                while (IsDigit(Cur())) ++P;
            }
            std::string token = T.substr(start, P - start);
            if (isFloat) {
                CheckNumberEnd();
                errno = 0;
                long double d = std::strtold(token.c_str(), nullptr);
                // ERANGE is also reported for results too small to represent. Those are near zero
                // and are accepted; only the large ones fail.
                if (!std::isfinite(d) || (errno == ERANGE && std::fabs(d) > 1))
                    Fail(L"number out of range");
                v.kind = TValue::Kind::Double;
                v.d = d;
                return v;
            }
            for (std::size_t k = negative ? 1 : 0; k < token.size(); ++k) {
                unsigned d = static_cast<unsigned>(token[k] - '0');
                // With magnitude 922337203685477580 a next digit 7 passes, as (limit - 7) / 10 is
                // that same number. Digit 8 makes the quotient one less and fails, unless the
                // number is negative and the limit one higher.
                if (magnitude > (limit - d) / 10) Fail(L"integer out of range");
                magnitude = magnitude * 10 + d;
            }
        }
        CheckNumberEnd();
        v.kind = TValue::Kind::Int;
        // The subtraction wraps in unsigned arithmetic: for 5 it gives 2^64 - 5, which as a signed
        // value is -5. Negating a signed 2^63 would overflow.
        v.i = negative ? static_cast<std::int64_t>(0 - magnitude)
                       : static_cast<std::int64_t>(magnitude);
        return v;
    }

    // Rejects a number that runs into other characters, such as 12abc or 1.2.3, which would
    // otherwise be split in two.
    void CheckNumberEnd() {
        if (IsIdentChar(Cur()) || Cur() == '.') Fail(L"invalid number");
    }

    // Joins adjacent parts without a separator, so 'a'#13'b' is one string of three characters.
    // Space is allowed only around a '+'.
    TValue String() {
        TValue v;
        v.kind = TValue::Kind::String;
        for (;;) {
            while (Cur() == '\'' || Cur() == '#') {
                if (AtEnd()) break;
                if (Cur() == '\'')
                    Quoted(v.s);
                else
                    CharCode(v.s);
            }
            // 'abc' + 'def', possibly across lines.
            std::size_t save = P;
            // Looking for '+' may cross line breaks. If there is none, position and line count go
            // back together; restoring only the position would count those lines twice.
            int saveLine = FLine;
            SkipSpace();
            if (Cur() != '+' || AtEnd()) {
                P = save;
                FLine = saveLine;
                break;
            }
            ++P;
            SkipSpace();
            if ((Cur() != '\'' && Cur() != '#') || AtEnd()) Fail(L"string expected after '+'");
        }
        return v;
    }

    // Collects the bytes up to the closing quote and converts them in one go, since a UTF-8
    // character may take several bytes. Each quoted part must therefore be complete UTF-8 by
    // itself.
    void Quoted(std::wstring& out) {
        ++P;
        std::string raw;
        for (;;) {
            if (AtEnd() || Cur() == '\n' || Cur() == '\r') Fail(L"unterminated string");
            if (Cur() == '\'') {
                // Two quotes in a row stand for one in the text and do not end the string.
                if (P + 1 < T.size() && T[P + 1] == '\'') {
                    raw += '\'';
                    P += 2;
                    continue;
                }
                ++P;
                break;
            }
            raw += T[P++];
        }
        std::wstring wide;
        if (!Utf8ToWide(raw, wide)) Fail(L"malformed UTF-8 in a string");
        out += wide;
    }

    // Reads #13 or, in hexadecimal, #$0D, and appends one UTF-16 unit. A character beyond 65535
    // has to be given as two codes.
    void CharCode(std::wstring& out) {
        ++P;
        unsigned long code = 0;
        bool hex = Cur() == '$';
        if (hex) ++P;
        int digits = 0;
        for (;; ++P, ++digits) {
            int d = hex ? HexDigit(Cur()) : (IsDigit(Cur()) ? Cur() - '0' : -1);
            if (d < 0 || AtEnd()) break;
            code = code * (hex ? 16 : 10) + static_cast<unsigned>(d);
            // Checked after each digit, so code stays small enough for the next multiplication
            // however long the digits run.
            if (code > 0xFFFF) Fail(L"character code past 65535");
        }
        if (digits == 0) Fail(L"character code expected after '#'");
        out += static_cast<wchar_t>(code);
    }

    TValue Set() {
        ++P;
        TValue v;
        v.kind = TValue::Kind::Set;
        SkipSpace();
        if (Cur() == ']') {
            ++P;
            return v;
        }
        for (;;) {
            // An identifier is required after each comma, so [a,] fails, while [] was accepted
            // above.
            v.set.push_back(Ident(false));
            SkipSpace();
            if (Cur() == ']' && !AtEnd()) break;
            if (Cur() != ',' || AtEnd()) Fail(L"',' or ']' expected");
            ++P;
        }
        ++P;
        return v;
    }

    TValue List() {
        ++P;
        Enter();
        TValue v;
        v.kind = TValue::Kind::List;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(L"')' expected");
            if (Cur() == ')') break;
            // Items follow one another without commas and may be lists or collections themselves,
            // which is why Enter counts this level.
            v.list.push_back(Value());
            if (v.list.back().kind == TValue::Kind::Null) Fail(L"a list cannot hold Null");
        }
        ++P;
        --FDepth;
        return v;
    }

    TValue Binary() {
        ++P;
        TValue v;
        v.kind = TValue::Kind::Binary;
        // Holds the first digit of a pair, or -1 between pairs. Space may fall anywhere, even
        // inside a pair: {4 1} gives the single byte 4 * 16 + 1 = 65.
        int high = -1;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(L"'}' expected");
            if (Cur() == '}') break;
            int d = HexDigit(Cur());
            if (d < 0) Fail(L"hexadecimal digit expected");
            ++P;
            if (high < 0) {
                high = d;
            } else {
                v.bytes += static_cast<char>(high * 16 + d);
                high = -1;
            }
        }
        if (high >= 0) Fail(L"odd number of hexadecimal digits");
        ++P;
        return v;
    }

    TValue Collection() {
        ++P;
        Enter();
        TValue v;
        v.kind = TValue::Kind::Collection;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(L"'>' expected");
            if (Cur() == '>') break;
            if (!SameWord(Ident(false), "item")) Fail(L"'item' expected");
            TCollectionItem item;
            SkipSpace();
            if (Cur() == '[') {
                ++P;
                SkipSpace();
                TValue index = Number();
                // Number also accepts fractions, so the kind is checked too: [1.0] is refused, and
                // [-1] is accepted.
                if (index.kind != TValue::Kind::Int || index.i < INT32_MIN || index.i > INT32_MAX)
                    Fail(L"item index expected");
                item.hasIndex = true;
                item.index = index.i;
                Expect(']');
            }
            for (;;) {
                if (SkipSpace(), AtEnd()) Fail(L"'end' expected");
                std::string word = PeekWord();
                if (SameWord(word, "end")) {
                    P += word.size();
                    break;
                }
                // Everything up to 'end' is read as a property. An item cannot hold nested
                // objects: the word object would be taken for a property name.
                item.properties.push_back(Property());
            }
            v.items.push_back(std::move(item));
        }
        ++P;
        --FDepth;
        return v;
    }

    // A reference, not a copy: the text must outlive the parser. ParseFormText uses the parser
    // within one expression, while its argument is alive.
    const std::string& T;
    std::size_t P = 0;
    int FLine = 1;
    int FDepth = 0;
};

}  // namespace

TStoredComponent ParseFormText(const std::string& text) { return TextParser(text).Root(); }
