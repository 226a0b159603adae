/*
 * Formats Value operands with printf-style verbs in the conventions of Go's fmt package, behind
 * Sprintf, Sprint, Sprintln and Quote. Each call builds a Printer: printf scans the format for %
 * directives, parses flags, argument indexes, width and precision into the per-directive Flags,
 * then hands the operand to printArg, which dispatches on the operand's kind to the fmt* handlers;
 * composites recurse through printValue. All text accumulates in Printer::out, and the padding
 * helpers read the current Flags, so handlers that must not pad with zeros clear f_.zero around
 * their output and restore it. Floating-point numbers go through formatFloat, which takes decimal
 * digits from std::to_chars and lays them out in e, f, g, x or b form. Bad formats and operands
 * are written inline as %!verb(...) markers instead of failing.
 */
#include "util/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "util/utf8.h"

namespace util {

namespace {

// Index 16 holds the letter for a "0x" or "0X" prefix, so digits[16] gives the prefix letter in
// the chosen case.
constexpr std::string_view kLowerHex = "0123456789abcdefx";
constexpr std::string_view kUpperHex = "0123456789ABCDEFX";

constexpr std::string_view kNilAngle = "<nil>";
constexpr std::string_view kInvalidValue = "<invalid reflect.Value>";

// Widths, precisions and numbers taken from arguments are refused beyond this.
constexpr int64_t kNumberLimit = 1000000;
bool tooLarge(int64_t x) { return x > kNumberLimit || x < -kNumberLimit; }

// ---------------------------------------------------------------------------
// Quoting.

void appendHexByte(std::string& out, unsigned char c) {
    // One byte as two lower-case hex digits: 0x7F gives "7f".
    out.push_back(kLowerHex[c >> 4]);
    out.push_back(kLowerHex[c & 0xF]);
}

// One character inside a quoted literal delimited by `quote`.
void appendEscapedRune(std::string& out, char32_t r, char quote, bool asciiOnly) {
    // Only the delimiter and the backslash are escaped this way; the other quote character passes
    // unchanged, so ' stays bare inside "..." and " inside '...'.
    if (r == static_cast<char32_t>(quote) || r == '\\') {
        out.push_back('\\');
        out.push_back(static_cast<char>(r));
        return;
    }
    if (asciiOnly ? (r < 0x80 && utf8::isPrint(r)) : utf8::isPrint(r)) {
        utf8::append(out, r);
        return;
    }
    switch (r) {
        case '\a': out += "\\a"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\v': out += "\\v"; return;
        default: break;
    }
    // Remaining C0 controls and DEL take two hex digits: 0x01 gives \x01.
    if (r < ' ' || r == 0x7F) {
        out += "\\x";
        appendHexByte(out, static_cast<unsigned char>(r));
        return;
    }
    if (!utf8::validRune(r)) r = utf8::kRuneError;
    const bool small = r < 0x10000;
    out += small ? "\\u" : "\\U";
    for (int shift = small ? 12 : 28; shift >= 0; shift -= 4) out.push_back(kLowerHex[(r >> shift) & 0xF]);
}

void appendQuoted(std::string& out, std::string_view s, bool asciiOnly) {
    out.push_back('"');
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            appendEscapedRune(out, c, '"', asciiOnly);
            ++i;
            continue;
        }
        // decode sees the rest of s, and i advances by the decoded width, so each multi-byte
        // sequence is handled once.
        const auto d = utf8::decode(s.substr(i));
        if (d.width == 1) {
            // A byte that starts no valid sequence.
            out += "\\x";
            appendHexByte(out, c);
        } else {
            appendEscapedRune(out, d.rune, '"', asciiOnly);
        }
        i += d.width;
    }
    out.push_back('"');
}

void appendQuotedRune(std::string& out, char32_t r, bool asciiOnly) {
    if (!utf8::validRune(r)) r = utf8::kRuneError;
    out.push_back('\'');
    appendEscapedRune(out, r, '\'', asciiOnly);
    out.push_back('\'');
}

// Whether `s` can be written between backquotes unchanged: valid UTF-8, no
// control characters other than tab, no backquote and no byte order mark.
bool canBackquote(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto d = utf8::decode(s.substr(i));
        i += d.width;
        if (d.width > 1) {
            if (d.rune == 0xFEFF) return false;
            continue;
        }
        // A width of 1 with kRuneError marks an invalid byte; a genuine replacement character in
        // the text is wider than one byte and is accepted.
        if (d.rune == utf8::kRuneError) return false;
        if ((d.rune < ' ' && d.rune != '\t') || d.rune == '`' || d.rune == 0x7F) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Floating-point conversion in the manner of Go's strconv.FormatFloat.

// Decimal digits of a non-negative finite number: value = 0.digits × 10^point.
// The digits carry no leading or trailing zeros; zero has no digits.
struct Decimal {
    std::string digits;
    // E.g. 123.45 is digits "12345" with point 3, and 0.0012 is digits "12" with point -2.
    int point = 0;
};

// Reads the digits and exponent of a to_chars result in scientific form.
Decimal fromScientific(std::string_view text) {
    Decimal d;
    // E.g. "1.2500e+02" yields digits "12500", exponent 2 and point 3, then trimming leaves "125":
    // 0.125×10^3 = 125.
    const size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exp = 0;
    // std::from_chars does not accept a leading '+', so it is stepped over; a '-' is parsed with
    // the number.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exp);
    d.point = exp + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Only zero can end with no digits; its point is reset so zero always has the empty form.
    if (d.digits.empty()) d.point = 0;
    return d;
}

// The shortest digits that read back as `a`.
Decimal shortestDigits(double a) {
    // Zero returns the empty Decimal, which the layout functions print as 0.
    if (a == 0) return {};
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back exactly: 0.1 gives
    // "1e-01", i.e. digits "1", point 0.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    return fromScientific(std::string_view(buf, res.ptr - buf));
}

// `a` rounded to `n` significant digits (n >= 1).
Decimal significantDigits(double a, int n) {
    if (a == 0) return {};
    // The buffer is sized from n, so a large precision still fits its digits, point and exponent.
    std::string buf(static_cast<size_t>(n) + 16, '\0');
    // n-1 digits after the point in scientific form give n significant digits rounded by to_chars:
    // 1234.5 with n=2 gives "1.2e+03", digits "12", point 4.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, n - 1);
    return fromScientific(std::string_view(buf.data(), res.ptr - buf.data()));
}

// `a` rounded to `n` digits after the decimal point.
Decimal fixedDigits(double a, int n) {
    Decimal d;
    if (a == 0) return d;
    // 330 covers the up to 309 integer digits of the largest double plus the point and the n
    // fraction digits.
    std::string buf(static_cast<size_t>(n) + 330, '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, n);
    std::string_view text(buf.data(), res.ptr - buf.data());
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    // point starts as the count of integer digits and drops by one per leading zero removed: 0.05
    // with n=2 gives "0.05", digits "005", point 1, then "5" with point -1, i.e. 0.5×10^-1.
    d.point = static_cast<int>(whole.size());
    for (char c : text)
        if (c != '.') d.digits.push_back(c);
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // A value that rounds to zero at this precision, such as 0.001 with n=2, ends with no digits
    // and point 0.
    if (d.digits.empty()) d.point = 0;
    return d;
}

// d.ddddde±dd with `prec` digits after the point.
void appendExponentForm(std::string& out, bool neg, const Decimal& d, int prec, char expChar) {
    if (neg) out.push_back('-');
    const int nd = static_cast<int>(d.digits.size());
    // The first digit goes before the point; with no digits (zero) a 0 is written.
    out.push_back(nd > 0 ? d.digits[0] : '0');
    if (prec > 0) {
        out.push_back('.');
        // Missing digits become zeros: digits "125" with prec 4 give "1.2500".
        const int have = std::min(nd, prec + 1);
        if (have > 1) out.append(d.digits, 1, static_cast<size_t>(have - 1));
        out.append(static_cast<size_t>(prec - std::max(have - 1, 0)), '0');
    }
    out.push_back(expChar);
    // point-1 turns 0.ddd×10^point into d.dd×10^exp; zero prints e+00.
    int exp = nd == 0 ? 0 : d.point - 1;
    out.push_back(exp < 0 ? '-' : '+');
    if (exp < 0) exp = -exp;
    // The exponent always has at least two digits, as in e+05 or e-12.
    if (exp < 10) out.push_back('0');
    out += std::to_string(exp);
}

// ddd.ddd with `prec` digits after the point.
void appendFixedForm(std::string& out, bool neg, const Decimal& d, int prec) {
    if (neg) out.push_back('-');
    const int nd = static_cast<int>(d.digits.size());
    // The integer part is the first point digits, filled with zeros when the digits run out
    // (digits "12", point 4 give "1200"); point ≤ 0 gives "0".
    if (d.point > 0) {
        const int m = std::min(nd, d.point);
        out.append(d.digits, 0, static_cast<size_t>(m));
        out.append(static_cast<size_t>(d.point - m), '0');
    } else {
        out.push_back('0');
    }
    if (prec > 0) {
        out.push_back('.');
        // Fraction digit i is digit point+i-1, or 0 outside the digits: digits "5", point -1, prec
        // 2 read indexes -1 and 0, giving "0.05".
        for (int i = 1; i <= prec; ++i) {
            const int j = d.point + i - 1;
            out.push_back(j >= 0 && j < nd ? d.digits[static_cast<size_t>(j)] : '0');
        }
    }
}

struct BinaryParts {
    uint64_t mantissa;  // with the implicit leading bit for normal numbers
    int exponent;       // value = mantissa × 2^(exponent − 52)
};

BinaryParts binaryParts(double a) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mant = bits & ((uint64_t{1} << 52) - 1);
    int exp;
    // Subnormals keep exponent -1022 and have no implicit bit, the same scale as the smallest
    // normal number, so mantissa×2^(exponent−52) holds for both; zero gets mantissa 0.
    if (biased == 0) {
        exp = -1022;  // subnormal
    } else {
        mant |= uint64_t{1} << 52;
        exp = biased - 1023;
    }
    return {mant, exp};
}

// -ddddp±ddd: the binary mantissa and exponent in decimal.
void appendBinaryForm(std::string& out, bool neg, double a) {
    const auto parts = binaryParts(a);
    if (neg) out.push_back('-');
    out += std::to_string(parts.mantissa);
    out.push_back('p');
    // E.g. 1.0 has mantissa 2^52 and exponent 0, printing "4503599627370496p-52"; zero prints
    // "0p-1074".
    const int exp = parts.exponent - 52;
    if (exp >= 0) out.push_back('+');
    out += std::to_string(exp);
}

// -0x1.hhhhp±dd: hexadecimal mantissa, binary exponent; prec < 0 means as
// many hex digits as needed.
void appendHexForm(std::string& out, bool neg, double a, int prec, bool upper) {
    auto [mant, exp] = binaryParts(a);
    // Zero prints exponent +00 rather than the subnormal scale.
    if (mant == 0) exp = 0;
    constexpr uint64_t kLead = uint64_t{1} << 60;
    mant <<= 8;  // leading bit of a normal number at bit 60
    // Subnormal mantissas are shifted until their leading 1 reaches bit 60, lowering the exponent
    // one per step.
    while (mant != 0 && (mant & kLead) == 0) {
        mant <<= 1;
        --exp;
    }
    // Precisions of 15 or more skip rounding; the digit loop below prints zeros once the
    // mantissa's bits run out.
    if (prec >= 0 && prec < 15) {
        // Keep 4×prec fraction bits, rounding half to even.
        const unsigned shift = static_cast<unsigned>(prec) * 4;
        const uint64_t rest = (mant << shift) & (kLead - 1);
        mant >>= 60 - shift;
        // rest holds the dropped bits aligned below bit 60; OR-ing in the kept low bit lifts an
        // exact half above half only when that bit is odd, which rounds ties to even.
        if ((rest | (mant & 1)) > (kLead >> 1)) ++mant;
        mant <<= 60 - shift;
        // Rounding 0x1.fff… up can carry into bit 61, i.e. 2.0; halving and raising the exponent
        // renormalises it to 0x1.000….
        if (mant & (kLead << 1)) {
            mant >>= 1;
            ++exp;
        }
    }
    const std::string_view hex = upper ? kUpperHex : kLowerHex;
    if (neg) out.push_back('-');
    out.push_back('0');
    out.push_back(upper ? 'X' : 'x');
    // The leading digit is bit 60: 1 for any nonzero value, 0 for zero.
    out.push_back(static_cast<char>('0' + ((mant >> 60) & 1)));
    mant <<= 4;
    // With prec < 0 fraction digits are written until the mantissa is exhausted, so 1.0 gives
    // "0x1p+00" and 1.5 gives "0x1.8p+00".
    if (prec < 0 && mant != 0) {
        out.push_back('.');
        for (; mant != 0; mant <<= 4) out.push_back(hex[(mant >> 60) & 0xF]);
    } else if (prec > 0) {
        out.push_back('.');
        for (int i = 0; i < prec; ++i, mant <<= 4) out.push_back(hex[(mant >> 60) & 0xF]);
    }
    out.push_back(upper ? 'P' : 'p');
    out.push_back(exp < 0 ? '-' : '+');
    if (exp < 0) exp = -exp;
    if (exp < 10) out.push_back('0');
    out += std::to_string(exp);
}

// The number in format e, E, f, g, G, x, X or b; prec < 0 asks for the
// shortest form that reads back exactly. A sign is written only when negative;
// infinities read "+Inf" and "-Inf".
std::string formatFloat(double v, char fmt, int prec) {
    // NaN carries no sign here; floatNumber adds one only when asked.
    if (std::isnan(v)) return "NaN";
    // signbit is used rather than v < 0 so that -0.0 prints as "-0".
    const bool neg = std::signbit(v);
    if (std::isinf(v)) return neg ? "-Inf" : "+Inf";
    const double a = std::fabs(v);
    std::string out;
    if (fmt == 'b') {
        appendBinaryForm(out, neg, a);
        return out;
    }
    if (fmt == 'x' || fmt == 'X') {
        appendHexForm(out, neg, a, prec, fmt == 'X');
        return out;
    }
    const bool shortest = prec < 0;
    Decimal d;
    if (shortest) {
        d = shortestDigits(a);
        const int nd = static_cast<int>(d.digits.size());
        switch (fmt) {
            // The shortest digits set the precision: 123.45 (digits "12345", point 3) gets 4 for
            // %e, 2 for %f and 5 for %g.
            case 'e': case 'E': prec = std::max(nd - 1, 0); break;
            case 'f': prec = std::max(nd - d.point, 0); break;
            default: prec = nd; break;
        }
    } else {
        switch (fmt) {
            case 'e': case 'E': d = significantDigits(a, prec + 1); break;
            case 'f': d = fixedDigits(a, prec); break;
            default:
                // For %g the precision counts significant digits, and 0 is taken as 1.
                if (prec == 0) prec = 1;
                d = significantDigits(a, prec);
                break;
        }
    }
    const int nd = static_cast<int>(d.digits.size());
    switch (fmt) {
        case 'e': case 'E':
            appendExponentForm(out, neg, d, prec, fmt);
            return out;
        case 'f':
            appendFixedForm(out, neg, d, prec);
            return out;
        default: break;
    }
    // %g: exponent form when the exponent is below -4 or not below the
    // precision (6 for the shortest form); trailing zeros are not written.
    int eprec = prec;
    if (eprec > nd && nd >= d.point) eprec = nd;
    // For the shortest form the switch to exponent form is fixed at exponent 6: 1e6 prints "1e+06"
    // but 100000 prints "100000".
    if (shortest) eprec = 6;
    const int exp = d.point - 1;
    if (exp < -4 || exp >= eprec) {
        // Exponent form shows at most the digits held: 0.00001 (digits "1", point -4, exp -5)
        // prints "1e-05".
        if (prec > nd) prec = nd;
        appendExponentForm(out, neg, d, prec - 1, fmt == 'G' ? 'E' : 'e');
        return out;
    }
    // Fixed form drops trailing zeros a precision would add: %.5g of 0.5 has digits "5", point 0,
    // so prec becomes 1 and the result is "0.5".
    if (prec > d.point) prec = nd;
    appendFixedForm(out, neg, d, std::max(prec - d.point, 0));
    return out;
}

// ---------------------------------------------------------------------------
// The printer.

struct Flags {
    bool plus = false;
    bool minus = false;
    bool sharp = false;
    bool space = false;
    bool zero = false;
    bool plusV = false;   // %+v: field names in records
    bool sharpV = false;  // %#v: Go syntax
    // The Present flags tell an explicit 0 apart from no width or precision at all.
    bool widPresent = false;
    bool precPresent = false;
    int wid = 0;
    int prec = 0;
};

// Composite names are written into scratch and returned as a view of it, so the caller's scratch
// must outlive the result.
std::string_view typeName(const Value& v, std::string& scratch) {
    switch (v.kind()) {
        case Kind::Invalid: return "reflect.Value";
        case Kind::Nil: return kNilAngle;
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Uint: return v.isByte() ? "uint8" : "uint";
        case Kind::Float: return "float64";
        case Kind::String: return "string";
        case Kind::Bytes: return "[]uint8";
        default:
            scratch = v.asComposite().typeName();
            return scratch;
    }
}

// One formatting run: out accumulates the text and f_ is reset for each directive (printf) or
// operand (print); erroring_, goodArgNum_ and reordered_ carry state across the handlers of a run.
class Printer {
public:
    std::string out;

    void printf(std::string_view format, const std::vector<Value>& args);
    void print(const std::vector<Value>& args, bool line);

private:
    Flags f_;
    bool erroring_ = false;  // while writing an error form, text forms are not used
    bool goodArgNum_ = true;
    bool reordered_ = false;

    // Padding and plain output.
    void writePadding(int n);
    void pad(std::string_view s);

    void printArg(const Value& v, char32_t verb);
    void printValue(const Value& v, char32_t verb, int depth);
    bool handleText(const Value& v, char32_t verb);
    void badVerb(char32_t verb, const Value& arg, std::string_view typeOverride = {});

    void fmtBool(const Value& v, char32_t verb);
    void fmtInteger(uint64_t u, bool isSigned, char32_t verb, const Value& arg, std::string_view type = {});
    void fmtFloat(const Value& v, char32_t verb);
    void fmtString(std::string_view s, char32_t verb, const Value& arg);
    void fmtBytes(std::string_view b, char32_t verb, std::string_view typeString, const Value& arg);
    void fmtPointer(const Value& v, char32_t verb);

    void integer(uint64_t u, int base, bool isSigned, char32_t verb, bool upper);
    void hex0x(uint64_t u, bool leading0x);
    void unicodeForm(uint64_t u);
    void character(uint64_t u);
    void quotedCharacter(uint64_t u);
    void text(std::string_view s);
    void quoted(std::string_view s);
    void hexText(std::string_view s, bool upper);
    void floatNumber(double v, char fmt, int prec);

    std::string_view truncate(std::string_view s) const;

    // Format parsing.
    int argNumber(int argNum, std::string_view format, size_t& i, size_t numArgs, bool& afterIndex);
    void writeRune(char32_t r) { utf8::append(out, r); }
};

void Printer::writePadding(int n) {
    if (n <= 0) return;
    // The pad character follows the zero flag; handlers that must pad with blanks clear it first.
    out.append(static_cast<size_t>(n), f_.zero ? '0' : ' ');
}

void Printer::pad(std::string_view s) {
    if (!f_.widPresent || f_.wid == 0) {
        out += s;
        return;
    }
    // Width counts runes, not bytes, so "é" under %3s gets two pad characters.
    const int fill = f_.wid - static_cast<int>(utf8::runeCount(s));
    // The minus flag pads on the right; printf clears zero whenever minus is set, so zeros never
    // end up on the right.
    if (f_.minus) {
        out += s;
        writePadding(fill);
    } else {
        writePadding(fill);
        out += s;
    }
}

std::string_view Printer::truncate(std::string_view s) const {
    if (!f_.precPresent) return s;
    return s.substr(0, utf8::prefixBytes(s, static_cast<size_t>(f_.prec)));
}

void Printer::text(std::string_view s) { pad(truncate(s)); }

void Printer::quoted(std::string_view s) {
    s = truncate(s);
    std::string q;
    q.reserve(s.size() + 2);
    // The # flag picks backquotes when the text allows them; otherwise + restricts the escaped
    // form to ASCII. Truncation happens before quoting, so the precision limits the source text.
    if (f_.sharp && canBackquote(s)) {
        q.push_back('`');
        q += s;
        q.push_back('`');
    } else {
        appendQuoted(q, s, f_.plus);
    }
    pad(q);
}

void Printer::hexText(std::string_view s, bool upper) {
    const std::string_view digits = upper ? kUpperHex : kLowerHex;
    size_t length = s.size();
    if (f_.precPresent && static_cast<size_t>(f_.prec) < length) length = static_cast<size_t>(f_.prec);
    if (length == 0) {
        // Empty input still fills the whole width.
        if (f_.widPresent) writePadding(f_.wid);
        return;
    }
    // Width of the encoding: two digits a byte, "0x" once (#) or before
    // every byte (# with space), blanks between bytes (space).
    size_t width = 2 * length;
    // E.g. "ab" with both # and space has width 2*2, doubled to 8, plus 1 blank, i.e. 9 for "0x61
    // 0x62".
    if (f_.space) {
        if (f_.sharp) width *= 2;
        width += length - 1;
    } else if (f_.sharp) {
        width += 2;
    }
    const int fill = f_.widPresent ? f_.wid - static_cast<int>(width) : 0;
    if (!f_.minus) writePadding(fill);
    if (f_.sharp) {
        out.push_back('0');
        out.push_back(digits[16]);
    }
    for (size_t i = 0; i < length; ++i) {
        if (f_.space && i > 0) {
            out.push_back(' ');
            if (f_.sharp) {
                out.push_back('0');
                out.push_back(digits[16]);
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0xF]);
    }
    if (f_.minus) writePadding(fill);
}

void Printer::integer(uint64_t u, int base, bool isSigned, char32_t verb, bool upper) {
    // Signed values arrive as their two's complement bits; negating in unsigned arithmetic gives
    // the magnitude even for the most negative int64.
    const bool negative = isSigned && static_cast<int64_t>(u) < 0;
    if (negative) u = 0 - u;
    // Leading zeros come from a precision (%.3d) or from the zero flag with
    // a width (%03d); with both, the width pads with blanks.
    int prec = 0;
    if (f_.precPresent) {
        prec = f_.prec;
        // %.0d of zero prints no digits at all, only the width in blanks.
        if (prec == 0 && u == 0) {
            // Nothing but padding.
            const bool zero = f_.zero;
            f_.zero = false;
            writePadding(f_.wid);
            f_.zero = zero;
            return;
        }
    } else if (f_.zero && f_.widPresent) {
        // E.g. %05d of -42: prec becomes 4, digits "24" are extended to "2400", then '-' is added,
        // and reversing gives "-0042".
        prec = f_.wid;
        if (negative || f_.plus || f_.space) --prec;  // room for the sign
    }
    const std::string_view digits = upper ? kUpperHex : kLowerHex;
    // Built backwards: digits, zeros, prefixes, sign.
    std::string rev;
    // 70 leaves room for 64 binary digits plus prefix and sign.
    rev.reserve(static_cast<size_t>(std::max(prec, 0)) + 70);
    do {
        rev.push_back(digits[u % static_cast<unsigned>(base)]);
        u /= static_cast<unsigned>(base);
    } while (u != 0);
    while (static_cast<int>(rev.size()) < prec) rev.push_back('0');
    if (f_.sharp) {
        switch (base) {
            case 2: rev += "b0"; break;
            case 8:
                // rev.back() is the most significant digit so far; %#o adds a 0 only when the
                // number does not already begin with one.
                if (rev.back() != '0') rev.push_back('0');
                break;
            case 16:
                rev.push_back(digits[16]);
                rev.push_back('0');
                break;
            default: break;
        }
    }
    // %O always writes the 0o prefix, with or without #.
    if (verb == 'O') rev += "o0";
    if (negative) {
        rev.push_back('-');
    } else if (f_.plus) {
        rev.push_back('+');
    } else if (f_.space) {
        rev.push_back(' ');
    }
    std::reverse(rev.begin(), rev.end());
    // Any zeros are already in rev, so the remaining width is padded with blanks: %08.3d of 5
    // gives "     005".
    const bool zero = f_.zero;
    f_.zero = false;
    pad(rev);
    f_.zero = zero;
}

void Printer::hex0x(uint64_t u, bool leading0x) {
    const bool sharp = f_.sharp;
    // Forces # on or off for this call only; verb 'v' keeps integer from adding an 0o prefix.
    f_.sharp = leading0x;
    integer(u, 16, false, 'v', false);
    f_.sharp = sharp;
}

void Printer::unicodeForm(uint64_t u) {
    int prec = 4;
    // At least four hex digits, more with a larger precision: 0x41 gives "U+0041", and with # and
    // a printable rune also " 'A'".
    if (f_.precPresent && f_.prec > 4) prec = f_.prec;
    std::string s = "U+";
    std::string hex;
    for (uint64_t x = u;; x >>= 4) {
        hex.push_back(kUpperHex[x & 0xF]);
        if (x < 16) break;
    }
    if (static_cast<int>(hex.size()) < prec) s.append(static_cast<size_t>(prec) - hex.size(), '0');
    s.append(hex.rbegin(), hex.rend());
    if (f_.sharp && u <= utf8::kMaxRune && utf8::isPrint(static_cast<char32_t>(u))) {
        s += " '";
        utf8::append(s, static_cast<char32_t>(u));
        s.push_back('\'');
    }
    const bool zero = f_.zero;
    f_.zero = false;
    pad(s);
    f_.zero = zero;
}

void Printer::character(uint64_t u) {
    std::string s;
    // Values beyond kMaxRune print as kRuneError.
    utf8::append(s, u > utf8::kMaxRune ? utf8::kRuneError : static_cast<char32_t>(u));
    pad(s);
}

void Printer::quotedCharacter(uint64_t u) {
    std::string s;
    appendQuotedRune(s, u > utf8::kMaxRune ? utf8::kRuneError : static_cast<char32_t>(u), f_.plus);
    pad(s);
}

void Printer::floatNumber(double v, char fmt, int prec) {
    // An explicit precision replaces the verb's default (-1 for shortest, 6 for %e and %f).
    if (f_.precPresent) prec = f_.prec;
    // The number with a leading sign, '+' standing for none.
    std::string num = formatFloat(v, fmt, prec);
    // Afterwards num[0] is always a sign and num[1] the first character of the number.
    if (num[0] != '-' && num[0] != '+') num.insert(num.begin(), '+');
    // The space flag shows a blank where an unrequested plus would be.
    if (f_.space && num[0] == '+' && !f_.plus) num[0] = ' ';
    if (num[1] == 'I' || num[1] == 'N') {
        // Infinities and NaN are never padded with zeros, and NaN shows a
        // sign only when one was asked for.
        const bool zero = f_.zero;
        f_.zero = false;
        std::string_view s = num;
        // Infinities keep their sign character, so %f of +Inf prints "+Inf"; NaN drops its '+'
        // unless + or space was given, as in "%+f" giving "+NaN".
        if (num[1] == 'N' && !f_.space && !f_.plus) s.remove_prefix(1);
        pad(s);
        f_.zero = zero;
        return;
    }
    if (f_.sharp && fmt != 'b') {
        // '#' keeps the decimal point and, for %g and %x, trailing zeros up
        // to the precision (6 by default).
        int digits = 0;
        // E.g. %#g of 1.0: 6 digits wanted, num "+1" counts 1, leaving 5; no point, so "+1." plus
        // "00000", printed as "1.00000".
        if (fmt == 'v' || fmt == 'g' || fmt == 'G' || fmt == 'x') digits = prec < 0 ? 6 : prec;
        std::string tail;
        bool hasPoint = false;
        bool sawNonzero = false;
        for (size_t i = 1; i < num.size(); ++i) {
            const char c = num[i];
            if (c == '.') {
                hasPoint = true;
                continue;
            }
            // The digits end at the exponent marker; in %x an 'e' is a hex digit, so there only
            // 'p' ends them.
            if (c == 'p' || c == 'P' || ((c == 'e' || c == 'E') && fmt != 'x' && fmt != 'X')) {
                tail = num.substr(i);
                num.resize(i);
                break;
            }
            if (c != '0') sawNonzero = true;
            // Leading zeros, as in 0.00012, are not significant and do not count against the
            // digits.
            if (sawNonzero) --digits;
        }
        if (!hasPoint) {
            // For a bare 0 the zero was never counted because sawNonzero stayed false, so it is
            // counted here: %#g of 0 gives "0.00000".
            if (num.size() == 2 && num[1] == '0') --digits;  // a lone 0 counts once
            num.push_back('.');
        }
        if (digits > 0) num.append(static_cast<size_t>(digits), '0');
        num += tail;
    }
    // A sign is kept when + was given, when the number is negative, or when the space flag put a
    // blank there.
    if (f_.plus || num[0] != '+') {
        // Zero padding goes between the sign and the digits.
        if (f_.zero && f_.widPresent && f_.wid > static_cast<int>(num.size())) {
            // E.g. %08.2f of -3.5 has num "-3.50", so three zeros go after the sign: "-0003.50".
            out.push_back(num[0]);
            writePadding(f_.wid - static_cast<int>(num.size()));
            out.append(num, 1);
            return;
        }
        pad(num);
        return;
    }
    // Without +, the placeholder '+' is dropped.
    pad(std::string_view(num).substr(1));
}

void Printer::badVerb(char32_t verb, const Value& arg, std::string_view typeOverride) {
    // erroring_ makes handleText give up, so the operand inside the marker is shown by its plain
    // value, as in "%!d(bool=true)".
    erroring_ = true;
    out += "%!";
    writeRune(verb);
    out.push_back('(');
    // A nil operand shows only <nil>, without type or value.
    if (arg.kind() == Kind::Nil) {
        out += kNilAngle;
    } else {
        std::string scratch;
        // typeOverride lets byte elements report "uint8" instead of the name their Value would
        // give.
        out += typeOverride.empty() ? typeName(arg, scratch) : typeOverride;
        out.push_back('=');
        printArg(arg, 'v');
    }
    out.push_back(')');
    erroring_ = false;
}

void Printer::fmtBool(const Value& v, char32_t verb) {
    if (verb == 't' || verb == 'v') {
        pad(v.asBool() ? "true" : "false");
    } else {
        badVerb(verb, v);
    }
}

void Printer::fmtInteger(uint64_t u, bool isSigned, char32_t verb, const Value& arg, std::string_view type) {
    switch (verb) {
        case 'v':
            // %#v prints unsigned values as 0x hex and signed ones in decimal.
            if (f_.sharpV && !isSigned) {
                hex0x(u, true);
            } else {
                integer(u, 10, isSigned, verb, false);
            }
            break;
        case 'd': integer(u, 10, isSigned, verb, false); break;
        case 'b': integer(u, 2, isSigned, verb, false); break;
        case 'o': case 'O': integer(u, 8, isSigned, verb, false); break;
        case 'x': integer(u, 16, isSigned, verb, false); break;
        case 'X': integer(u, 16, isSigned, verb, true); break;
        case 'c': character(u); break;
        case 'q': quotedCharacter(u); break;
        case 'U': unicodeForm(u); break;
        default: badVerb(verb, arg, type); break;
    }
}

void Printer::fmtFloat(const Value& v, char32_t verb) {
    switch (verb) {
        // %v uses %g with the shortest digits; %e, %f and %F default to 6 digits after the point.
        case 'v': floatNumber(v.asFloat(), 'g', -1); break;
        case 'b': case 'g': case 'G': case 'x': case 'X':
            floatNumber(v.asFloat(), static_cast<char>(verb), -1);
            break;
        case 'f': case 'e': case 'E': floatNumber(v.asFloat(), static_cast<char>(verb), 6); break;
        case 'F': floatNumber(v.asFloat(), 'f', 6); break;
        default: badVerb(verb, v); break;
    }
}

void Printer::fmtString(std::string_view s, char32_t verb, const Value& arg) {
    switch (verb) {
        case 'v':
            // %#v quotes strings; plain %v prints them as text.
            if (f_.sharpV) {
                quoted(s);
            } else {
                text(s);
            }
            break;
        case 's': text(s); break;
        case 'x': hexText(s, false); break;
        case 'X': hexText(s, true); break;
        case 'q': quoted(s); break;
        default: badVerb(verb, arg); break;
    }
}

// A byte slice: text for %s %q %x %X, numbers otherwise. `arg` is the
// operand itself when printed at the top level, Invalid inside a composite.
void Printer::fmtBytes(std::string_view b, char32_t verb, std::string_view typeString, const Value& arg) {
    switch (verb) {
        case 's': text(b); return;
        case 'q': quoted(b); return;
        case 'x': hexText(b, false); return;
        case 'X': hexText(b, true); return;
        default: break;
    }
    // At the top level %v and %d print the numbers directly ("[]byte{0x1}"
    // under %#v); every other verb goes element by element.
    const bool direct = arg.valid() && (verb == 'v' || verb == 'd');
    if (f_.sharpV) {
        out += direct ? typeString : std::string_view("[]uint8");
        out.push_back('{');
        for (size_t i = 0; i < b.size(); ++i) {
            if (i > 0) out += ", ";
            const auto c = static_cast<unsigned char>(b[i]);
            if (direct) {
                hex0x(c, true);
            } else {
                // Elements go through fmtInteger as uint8 operands, so an unsupported verb yields
                // one %!verb(uint8=…) marker per byte.
                fmtInteger(c, false, verb, Value::unsignedInteger(c), "uint8");
            }
        }
        out.push_back('}');
        return;
    }
    out.push_back('[');
    for (size_t i = 0; i < b.size(); ++i) {
        if (i > 0) out.push_back(' ');
        const auto c = static_cast<unsigned char>(b[i]);
        // E.g. %v of bytes 1 and 2 inside a composite prints "[1 2]".
        fmtInteger(c, false, verb, Value::unsignedInteger(c), "uint8");
    }
    out.push_back(']');
}

void Printer::fmtPointer(const Value& v, char32_t verb) {
    // Lists, maps and records are shared views; their address is stable
    // for as long as the operand lives.
    const bool composite = v.kind() == Kind::List || v.kind() == Kind::Map || v.kind() == Kind::Record;
    if (!composite) {
        badVerb(verb, v);
        return;
    }
    // %p prints 0x and the address in hex; %#p prints the hex digits alone.
    hex0x(reinterpret_cast<uintptr_t>(v.compositePtr().get()), !f_.sharp);
}

// A composite's own text form, used like a String method for the verbs
// that print text.
bool Printer::handleText(const Value& v, char32_t verb) {
    if (erroring_) return false;
    // %w is refused for any composite reaching here, outside an error marker.
    if (verb == 'w') {
        badVerb(verb, v);
        return true;
    }
    // %#v always shows the structure rather than the text form.
    if (f_.sharpV) return false;
    if (verb != 'v' && verb != 's' && verb != 'x' && verb != 'X' && verb != 'q') return false;
    auto t = v.asComposite().text();
    // A composite without a text form falls back to structural printing.
    if (!t) return false;
    fmtString(*t, verb, v);
    return true;
}

void Printer::printArg(const Value& v, char32_t verb) {
    switch (v.kind()) {
        // An Invalid value prints a fixed marker without padding; only %T and %p differ.
        case Kind::Invalid:
            if (verb == 'T') {
                text("reflect.Value");
            } else if (verb == 'p') {
                badVerb(verb, v);
            } else {
                out += kInvalidValue;
            }
            return;
        case Kind::Nil:
            // Nil accepts only %T and %v.
            if (verb == 'T' || verb == 'v') {
                pad(kNilAngle);
            } else {
                badVerb(verb, v);
            }
            return;
        default: break;
    }
    // %T and %p are handled before the kind dispatch because they apply to every kind.
    if (verb == 'T') {
        std::string scratch;
        text(typeName(v, scratch));
        return;
    }
    if (verb == 'p') {
        fmtPointer(v, verb);
        return;
    }
    switch (v.kind()) {
        case Kind::Bool: fmtBool(v, verb); return;
        case Kind::Int: fmtInteger(static_cast<uint64_t>(v.asInt()), true, verb, v); return;
        case Kind::Uint: fmtInteger(v.asUint(), false, verb, v); return;
        case Kind::Float: fmtFloat(v, verb); return;
        case Kind::String: fmtString(v.asString(), verb, v); return;
        case Kind::Bytes: fmtBytes(v.asString(), verb, "[]byte", v); return;
        default: break;
    }
    // Only composites reach this point.
    if (handleText(v, verb)) return;
    printValue(v, verb, 0);
}

void Printer::printValue(const Value& v, char32_t verb, int depth) {
    // Elements (depth > 0) follow their own rules: Invalid and nil print without padding, bytes
    // are named []uint8, and composites may use their text form.
    if (depth > 0) {
        switch (v.kind()) {
            case Kind::Invalid:
                if (verb == 'v') {
                    out += kNilAngle;
                } else {
                    badVerb(verb, Value::nil());
                }
                return;
            case Kind::Nil:
                // An empty element of a list, map or record.
                out += f_.sharpV ? "interface {}(nil)" : kNilAngle;
                return;
            case Kind::Bytes:
                fmtBytes(v.asString(), verb, "[]uint8", Value());
                return;
            case Kind::List: case Kind::Map: case Kind::Record:
                if (handleText(v, verb)) return;
                break;
            default:
                if (verb == 'w' && !erroring_) {
                    badVerb(verb, v);
                    return;
                }
                break;
        }
    }
    switch (v.kind()) {
        case Kind::Invalid: out += kInvalidValue; return;
        case Kind::Nil: pad(kNilAngle); return;
        case Kind::Bool: fmtBool(v, verb); return;
        case Kind::Int: fmtInteger(static_cast<uint64_t>(v.asInt()), true, verb, v); return;
        case Kind::Uint: fmtInteger(v.asUint(), false, verb, v); return;
        case Kind::Float: fmtFloat(v, verb); return;
        case Kind::String: fmtString(v.asString(), verb, v); return;
        case Kind::Bytes: fmtBytes(v.asString(), verb, "[]uint8", Value()); return;
        default: break;
    }
    const Composite& c = v.asComposite();
    // Elements are separated by ", " under %#v and by a blank otherwise: "[1 2]" versus "{1, 2}"
    // after the type name.
    const std::string_view sep = f_.sharpV ? ", " : " ";
    switch (v.kind()) {
        case Kind::List: {
            // A nil list under %#v prints as its type name followed by "(nil)".
            if (f_.sharpV && c.isNil()) {
                out += c.typeName();
                out += "(nil)";
                return;
            }
            if (f_.sharpV) {
                out += c.typeName();
                out.push_back('{');
            } else {
                out.push_back('[');
            }
            const size_t n = c.size();
            for (size_t i = 0; i < n; ++i) {
                if (i > 0) out += sep;
                printValue(c.at(i), verb, depth + 1);
            }
            out.push_back(f_.sharpV ? '}' : ']');
            return;
        }
        case Kind::Map: {
            if (f_.sharpV) {
                out += c.typeName();
                out.push_back('{');
            } else {
                out += "map[";
            }
            // Keys come in the order c.keys() returns; a key whose lookup yields nothing has its
            // value printed as an Invalid element, "<nil>" under %v.
            const auto keys = c.keys();
            for (size_t i = 0; i < keys.size(); ++i) {
                if (i > 0) out += sep;
                printValue(Value::view(keys[i]), verb, depth + 1);
                out.push_back(':');
                printValue(c.get(keys[i]).value_or(Value()), verb, depth + 1);
            }
            out.push_back(f_.sharpV ? '}' : ']');
            return;
        }
        default: {
            if (f_.sharpV) out += c.typeName();
            out.push_back('{');
            const auto& names = c.fieldNames();
            for (size_t i = 0; i < names.size(); ++i) {
                if (i > 0) out += sep;
                // Field names appear only under %+v and %#v: "{1 2}" versus "{a:1 b:2}".
                if (f_.plusV || f_.sharpV) {
                    out += names[i];
                    out.push_back(':');
                }
                printValue(c.fieldAt(i), verb, depth + 1);
            }
            out.push_back('}');
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Format parsing.

struct Number {
    int value = 0;
    bool present = false;
};

// Decimal digits at format[i...]; i moves past them. An absurdly long
// number swallows the rest of the format.
Number parseNumber(std::string_view format, size_t& i) {
    Number n;
    if (i >= format.size()) return n;
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) {
        // The limit is checked before each digit is added, so "%1234567d" is accepted while
        // "%12345678d" swallows the rest of the format and ends in NOVERB.
        if (tooLarge(n.value)) {
            i = format.size();
            return {};
        }
        n.value = n.value * 10 + (format[i] - '0');
        n.present = true;
    }
    return n;
}

// A width or precision taken from an argument.
Number numberFromArg(const std::vector<Value>& args, int& argNum) {
    Number n;
    // With no operand left, argNum is not advanced and the number is absent, which printf reports
    // as BADWIDTH or BADPREC.
    if (argNum >= static_cast<int>(args.size())) return n;
    const Value& a = args[static_cast<size_t>(argNum)];
    if (a.kind() == Kind::Int) {
        if (!tooLarge(a.asInt())) n = {static_cast<int>(a.asInt()), true};
    } else if (a.kind() == Kind::Uint) {
        if (a.asUint() <= static_cast<uint64_t>(kNumberLimit)) n = {static_cast<int>(a.asUint()), true};
    }
    // An operand of any other kind, a string say, is consumed but yields no number.
    ++argNum;
    return n;
}

// An explicit argument index "[n]" at format[i...]. Returns the argument
// to use next; i moves past the index.
int Printer::argNumber(int argNum, std::string_view format, size_t& i, size_t numArgs, bool& afterIndex) {
    afterIndex = false;
    if (i >= format.size() || format[i] != '[') return argNum;
    // Any bracket, even a malformed one, marks the call as reordered, which turns off the EXTRA
    // report.
    reordered_ = true;
    const std::string_view rest = format.substr(i);
    // Fewer than three characters cannot hold "[n]", so they count as unclosed.
    size_t close = rest.size() >= 3 ? rest.find(']', 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
        // No closing bracket: skip the '[' only.
        goodArgNum_ = false;
        i += 1;
        return argNum;
    }
    size_t j = 1;
    const Number n = parseNumber(rest.substr(0, close), j);
    i += close + 1;
    // An empty or non-numeric index such as "[x]" marks the directive bad; i still moves past the
    // ']'.
    if (!n.present || j != close) {
        goodArgNum_ = false;
        return argNum;
    }
    // Indexes are 1-based: "%[2]d" selects args[1]; [0] or an index past the operands is bad.
    const int index = n.value - 1;
    afterIndex = true;
    if (index >= 0 && static_cast<size_t>(index) < numArgs) return index;
    goodArgNum_ = false;
    return argNum;
}

void Printer::printf(std::string_view format, const std::vector<Value>& args) {
    const size_t end = format.size();
    const size_t numArgs = args.size();
    int argNum = 0;
    bool afterIndex = false;
    reordered_ = false;
    size_t i = 0;
    while (i < end) {
        // goodArgNum_ is judged per directive, while reordered_ holds for the whole call.
        goodArgNum_ = true;
        const size_t plain = format.find('%', i);
        if (plain == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        out += format.substr(i, plain - i);
        i = plain + 1;
        f_ = Flags{};

        for (bool flags = true; flags && i < end; ) {
            switch (format[i]) {
                case '#': f_.sharp = true; ++i; break;
                case '0': f_.zero = !f_.minus; ++i; break;  // zeros pad on the left only
                case '+': f_.plus = true; ++i; break;
                case '-': f_.minus = true; f_.zero = false; ++i; break;
                case ' ': f_.space = true; ++i; break;
                default: flags = false; break;
            }
        }

        // An index before the width, as in "%[2]*d", selects the operand that supplies the width.
        argNum = argNumber(argNum, format, i, numArgs, afterIndex);

        // Width.
        if (i < end && format[i] == '*') {
            ++i;
            const Number w = numberFromArg(args, argNum);
            f_.wid = w.value;
            f_.widPresent = w.present;
            // A missing or non-integer * operand writes BADWIDTH, and formatting continues with no
            // width.
            if (!w.present) out += "%!(BADWIDTH)";
            if (f_.wid < 0) {
                // A negative width pads on the right.
                f_.wid = -f_.wid;
                f_.minus = true;
                f_.zero = false;
            }
            // Clearing afterIndex lets a later index pick the value: "%[2]*[1]d" takes the width
            // from args[1] and the value from args[0].
            afterIndex = false;
        } else {
            const Number w = parseNumber(format, i);
            f_.wid = w.value;
            f_.widPresent = w.present;
            if (afterIndex && w.present) goodArgNum_ = false;  // "%[3]2d"
        }

        // Precision.
        if (i + 1 < end && format[i] == '.') {
            ++i;
            if (afterIndex) goodArgNum_ = false;  // "%[3].2d"
            argNum = argNumber(argNum, format, i, numArgs, afterIndex);
            if (i < end && format[i] == '*') {
                ++i;
                const Number p = numberFromArg(args, argNum);
                f_.prec = p.value;
                f_.precPresent = p.present;
                // A negative * precision counts as absent and reports BADPREC.
                if (f_.prec < 0) {
                    f_.prec = 0;
                    f_.precPresent = false;
                }
                if (!f_.precPresent) out += "%!(BADPREC)";
                afterIndex = false;
            } else {
                const Number p = parseNumber(format, i);
                // "%.d" means precision 0.
                f_.prec = p.value;
                f_.precPresent = true;
            }
        }

        // An index just before the verb, as in "%[2]d", is read here unless one already came after
        // the width or precision.
        if (!afterIndex) argNum = argNumber(argNum, format, i, numArgs, afterIndex);

        if (i >= end) {
            out += "%!(NOVERB)";
            break;
        }

        // The verb may be any rune; multi-byte ones are decoded so that markers can echo them.
        char32_t verb = static_cast<unsigned char>(format[i]);
        size_t size = 1;
        if (verb >= 0x80) {
            const auto d = utf8::decode(format.substr(i));
            verb = d.rune;
            size = d.width;
        }
        i += size;

        if (verb == '%') {
            out.push_back('%');  // takes no operand, ignores width and precision
        } else if (!goodArgNum_) {
            out += "%!";
            writeRune(verb);
            out += "(BADINDEX)";
        } else if (argNum >= static_cast<int>(numArgs)) {
            out += "%!";
            writeRune(verb);
            out += "(MISSING)";
        } else {
            // Under %v, # and + change meaning to Go syntax and field names, and are cleared so
            // the number and string handlers do not apply them as well.
            if (verb == 'v') {
                f_.sharpV = f_.sharp;
                f_.sharp = false;
                f_.plusV = f_.plus;
                f_.plus = false;
            }
            printArg(args[static_cast<size_t>(argNum)], verb);
            ++argNum;
        }
    }

    // Unused operands are reported, unless indexes made the order unclear.
    if (!reordered_ && argNum < static_cast<int>(numArgs)) {
        f_ = Flags{};
        out += "%!(EXTRA ";
        std::string scratch;
        for (size_t k = static_cast<size_t>(argNum); k < numArgs; ++k) {
            if (k > static_cast<size_t>(argNum)) out += ", ";
            const Value& a = args[k];
            if (a.kind() == Kind::Nil) {
                out += kNilAngle;
            } else {
                out += typeName(a, scratch);
                out.push_back('=');
                printArg(a, 'v');
            }
        }
        out.push_back(')');
    }
}

void Printer::print(const std::vector<Value>& args, bool line) {
    bool prevString = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const bool isString = args[k].kind() == Kind::String;
        // Sprintln puts a blank between every pair; Sprint only when neither neighbour is a
        // string: 1, 2, "a", 3 gives "1 2a3".
        if (k > 0 && (line || (!isString && !prevString))) out.push_back(' ');
        f_ = Flags{};
        printArg(args[k], 'v');
        prevString = isString;
    }
    if (line) out.push_back('\n');
}

}  // namespace

std::string Sprintf(std::string_view format, const std::vector<Value>& args) {
    Printer p;
    // The reservation is only a size guess; out grows as needed.
    p.out.reserve(format.size() + 16 * args.size());
    p.printf(format, args);
    return std::move(p.out);
}

std::string Sprint(const std::vector<Value>& args) {
    Printer p;
    p.print(args, false);
    return std::move(p.out);
}

std::string Sprintln(const std::vector<Value>& args) {
    Printer p;
    p.print(args, true);
    return std::move(p.out);
}

std::string Quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    // Without the + flag, only non-printable runes are escaped; printable non-ASCII text stays as
    // is.
    appendQuoted(out, s, false);
    return out;
}

}  // namespace util
