// Formatting checked against the output of Go's fmt for the same operands:
// the expected strings were produced once by Go and are kept here, so the
// tests need nothing but this file. Non-ASCII bytes are written as octal
// escapes to keep invalid UTF-8 exact.
#include "util/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace std::string_view_literals;
using util::Composite;
using util::Kind;
using util::Value;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Composites built from Values, standing in for the model's lists, maps and records.
class TestList final : public Composite {
public:
    TestList(std::string type, std::vector<Value> items) : type_(std::move(type)), items_(std::move(items)) {}
    Kind kind() const override { return Kind::List; }
    std::string typeName() const override { return type_; }
    // size() is what the formatter can use to bound the indexes it passes to at(); each entry in
    // the tables is a fixed element list, so a list's length never changes after construction.
    size_t size() const override { return items_.size(); }
    // Returns the stored element by value, so formatting a nested list or record reads it through
    // the same Composite interface; i must be below size().
    Value at(size_t i) const override { return items_[i]; }

private:
    std::string type_;
    std::vector<Value> items_;
};

class TestMap final : public Composite {
public:
    TestMap(std::string type, std::map<std::string, Value, std::less<>> entries)
        : type_(std::move(type)), entries_(std::move(entries)) {}
    Kind kind() const override { return Kind::Map; }
    std::string typeName() const override { return type_; }
    size_t size() const override { return entries_.size(); }
    // The returned views point into the keys owned by entries_, so they are valid only while this
    // TestMap is alive.
    std::vector<std::string_view> keys() const override {
        std::vector<std::string_view> k;
        for (const auto& e : entries_) k.push_back(e.first);
        return k;
    }
    // An absent key gives std::nullopt rather than a nil Value, which keeps "no entry" apart from
    // an entry whose value is N(), such as the "n" key in the interface-map cases.
    std::optional<Value> get(std::string_view key) const override {
        auto it = entries_.find(key);
        if (it == entries_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::string type_;
    std::map<std::string, Value, std::less<>> entries_;
};

class TestRecord final : public Composite {
public:
    TestRecord(std::string type, std::vector<std::string_view> names, std::vector<Value> fields,
               std::optional<std::string> text)
        : type_(std::move(type)), names_(std::move(names)), fields_(std::move(fields)), text_(std::move(text)) {}
    Kind kind() const override { return Kind::Record; }
    std::string typeName() const override { return type_; }
    // Returned by reference to the member; the names are views, so the strings they view must
    // outlive the record, which the literal names passed to R() do.
    const std::vector<std::string_view>& fieldNames() const override { return names_; }
    Value fieldAt(size_t i) const override { return fields_[i]; }
    // The text form is also what %x encodes: main.Imp with text "fmt" in quotes prints as
    // 22666d7422, the hex of those five bytes including both quote characters.
    std::optional<std::string> text() const override { return text_; }

private:
    std::string type_;
    std::vector<std::string_view> names_;
    std::vector<Value> fields_;
    std::optional<std::string> text_;
};

// Builds the Value with Value::view from a string_view; every table entry passes a literal, which
// lives for the whole program.
Value S(std::string_view s) { return Value::view(s); }
// Byte operands are copied into an owned std::string first. The tables show them printing as
// number lists under %v and %d ([97 98]) but as text under %s and %q.
Value Y(std::string_view b) { return Value::bytes(std::string(b)); }
// Signed and unsigned integers are kept apart because output differs: %#v prints U(7) as 0x7 but
// I(7) as 7, and error forms name the type as int or uint.
Value I(int64_t i) { return Value::integer(i); }
Value U(uint64_t u) { return Value::unsignedInteger(u); }
Value F(double f) { return Value::floating(f); }
Value B(bool b) { return Value::boolean(b); }
// Nil operand; the tables expect <nil> from %v and %T, and %!d(<nil>) from a verb that needs a
// value.
Value N() { return Value::nil(); }
// Default-constructed Value, which the tables expect to print as <invalid reflect.Value> under
// every verb they try, with %T giving reflect.Value.
Value V() { return Value(); }
// The type string is printed verbatim by %T and used as the %#v prefix, for example "[]int" gives
// []int{1, 2}; items may themselves be lists, maps or records.
Value L(std::string type, std::vector<Value> items) {
    return Value::composite(std::make_shared<TestList>(std::move(type), std::move(items)));
}
// Keys are copied into std::string because the pairs only hold views; emplace ignores a repeated
// key, so the first value given for a key wins.
Value M(std::string type, std::initializer_list<std::pair<std::string_view, Value>> entries) {
    std::map<std::string, Value, std::less<>> m;
    for (const auto& [k, v] : entries) m.emplace(std::string(k), v);
    return Value::composite(std::make_shared<TestMap>(std::move(type), std::move(m)));
}
// Record with no text form, so every verb prints the braced field list.
Value R(std::string type, std::vector<std::string_view> names, std::vector<Value> fields) {
    return Value::composite(std::make_shared<TestRecord>(std::move(type), std::move(names), std::move(fields), std::nullopt));
}
// Record with a text form; the std::string copy of text is what TestRecord keeps.
Value R(std::string type, std::vector<std::string_view> names, std::vector<Value> fields, std::string_view text) {
    return Value::composite(
        std::make_shared<TestRecord>(std::move(type), std::move(names), std::move(fields), std::string(text)));
}

// One Sprintf check: format and want are views of literals, and args are passed to Sprintf in
// order.
struct PrintfCase {
    std::string_view format;
    std::vector<Value> args;
    std::string_view want;
};

// One Sprint or Sprintln check; there is no format, so spacing depends only on the operands.
struct PrintCase {
    std::vector<Value> args;
    std::string_view want;
};

// One Quote check pairing raw input bytes with the expected quoted form.
struct QuoteCase {
    std::string_view in;
    std::string_view want;
};

// Records in the tables: main.W {W S string}, main.NT {N T string; P bool;
// I int}, main.Imp {Name string; IsBlank bool} with a text form, and
// main.Outer {Name string; Inner W; List []string; Any any; Num uint}.

const PrintfCase kTextCases[] = {
    {"%s|%v"sv, {S("h\303\251llo"sv), S("\346\227\245\346\234\254"sv)}, "h\303\251llo|\346\227\245\346\234\254"sv},
    {"%q"sv, {S("a\"b\\c\012\011\007\010\014\015\013\000\033\177"sv)}, "\"a\\\"b\\\\c\\n\\t\\a\\b\\f\\r\\v\\x00\\x1b\\x7f\""sv},
    {"%q"sv, {S("h\303\251llo w\303\266rld \342\234\223 \346\227\245\346\234\254 \360\237\230\200"sv)}, "\"h\303\251llo w\303\266rld \342\234\223 \346\227\245\346\234\254 \360\237\230\200\""sv},
    {"%q"sv, {S("bad \377\376 bytes \342\202 cut \300\257 overlong \355\240\200 surrogate"sv)}, "\"bad \\xff\\xfe bytes \\xe2\\x82 cut \\xc0\\xaf overlong \\xed\\xa0\\x80 surrogate\""sv},
    {"%q"sv, {S("soft\302\255hyphen line\342\200\250sep nbsp\302\240 zw\342\200\213 bom\357\273\277 tag\363\240\200\201 unassigned\315\270 private\356\200\200 max\364\217\277\277"sv)}, "\"soft\\u00adhyphen line\\u2028sep nbsp\\u00a0 zw\\u200b bom\\ufeff tag\\U000e0001 unassigned\\u0378 private\\ue000 max\\U0010ffff\""sv},
    {"%q"sv, {S("real \357\277\275 replacement"sv)}, "\"real \357\277\275 replacement\""sv},
    {"%+q"sv, {S("h\303\251llo \342\234\223 \360\237\230\200 \377"sv)}, "\"h\\u00e9llo \\u2713 \\U0001f600 \\xff\""sv},
    {"%#q"sv, {S("plain text"sv)}, "`plain text`"sv},
    {"%#q"sv, {S("tab\011inside"sv)}, "`tab\011inside`"sv},
    {"%#q"sv, {S("back`tick"sv)}, "\"back`tick\""sv},
    {"%#q"sv, {S("new\012line"sv)}, "\"new\\nline\""sv},
    {"%#q"sv, {S("bom\357\273\277"sv)}, "\"bom\\ufeff\""sv},
    {"%#q"sv, {S("bad\377"sv)}, "\"bad\\xff\""sv},
    {"%#+q"sv, {S("\303\274`"sv)}, "\"\\u00fc`\""sv},
    {"%.80q"sv, {S("\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\012"sv)}, "\"\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244bbbbbbbbbbbbbbbbbbbb\""sv},
    {"%.80q..."sv, {S("\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"sv)}, "\"\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244bbbbbbbbbbbbbbbbbbbb\"..."sv},
    {"%.3q"sv, {S("\346\227\245\346\234\254\350\252\236\343\201\247\343\201\231"sv)}, "\"\346\227\245\346\234\254\350\252\236\""sv},
    {"%.0q"sv, {S("abc"sv)}, "\"\""sv},
    {"%.2s|"sv, {S("\377\376abc"sv)}, "\377\376|"sv},
    {"%.4s|"sv, {S("a\303\244\342\202b"sv)}, "a\303\244\342\202|"sv},
    {"%.50s"sv, {S("\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\012"sv)}, "\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244\303\244"sv},
    {"%.72s"sv, {S("--- Envelope.Lookup --------------------------------------------------------------"sv)}, "--- Envelope.Lookup ----------------------------------------------------"sv},
    {"%-24s|"sv, {S("\303\244\303\266\303\274"sv)}, "\303\244\303\266\303\274                     |"sv},
    {"%7s : %s"sv, {S("se.tpl"sv), S("regular"sv)}, " se.tpl : regular"sv},
    {"%2q|%2q|%2q"sv, {S(""sv), S("a"sv), S("\303\244b"sv)}, "\"\"|\"a\"|\"\303\244b\""sv},
    {"%-10s|%10s|"sv, {S("longer than ten"sv), S("\346\227\245\346\234\254"sv)}, "longer than ten|        \346\227\245\346\234\254|"sv},
    {"%-5v|%5v|"sv, {S("ab"sv), S("ab"sv)}, "ab   |   ab|"sv},
    {"%05s|%-05s|%0-5s|"sv, {S("ab"sv), S("ab"sv), S("ab"sv)}, "000ab|ab   |ab   |"sv},
    {"%8.3s|%-8.3q|"sv, {S("abcdef"sv), S("abcdef"sv)}, "     abc|\"abc\"   |"sv},
    {"%x|%X"sv, {S("h\303\251llo"sv), S("h\303\251llo"sv)}, "68c3a96c6c6f|68C3A96C6C6F"sv},
    {"% x|%#x|%# X"sv, {S("abc"sv), S("abc"sv), S("abc"sv)}, "61 62 63|0x616263|0X61 0X62 0X63"sv},
    {"%.2x|%8x|%-8x|%08x"sv, {S("abcdef"sv), S("ab"sv), S("ab"sv), S("ab"sv)}, "6162|    6162|6162    |00006162"sv},
    {"%4x|%x|"sv, {S(""sv), S(""sv)}, "    ||"sv},
    {"%v|%10v|%#v"sv, {S(""sv), S(""sv), S("a\"b"sv)}, "|          |\"a\\\"b\""sv},
    {"%s|%q|%x|%X|% x"sv, {Y("a\000\303\274"sv), Y("a\000\303\274"sv), Y("ab"sv), Y("ab"sv), Y("ab"sv)}, "a\000\303\274|\"a\\x00\303\274\"|6162|6162|61 62"sv},
    {"%v|%d|%#v|%o|%c|%5v"sv, {Y("ab"sv), Y("ab"sv), Y("ab"sv), Y("\010\011"sv), Y("ab"sv), Y("ab"sv)}, "[97 98]|[97 98]|[]byte{0x61, 0x62}|[10 11]|[a b]|[   97    98]"sv},
    {"%.1s|%.1q|%T"sv, {Y("ab"sv), Y("ab"sv), Y("ab"sv)}, "a|\"a\"|[]uint8"sv},
    {"%T|%5T|%.3T"sv, {S("x"sv), S("x"sv), S("string"sv)}, "string|string|str"sv},
};

// Integer verbs. A precision turns off zero padding, so %08.3d of 7 gives "     007" and not
// zeros. %.0d of 0 prints nothing at all, while %x of 0 prints 0. %U of -1 prints the 64-bit
// two's-complement pattern, U+FFFFFFFFFFFFFFFF. %c of -1, of 55296 and of 1114112 all give the
// same three bytes.
const PrintfCase kIntegerCases[] = {
    {"%d|%v|%5d|%-5d|%05d"sv, {I(42), I(42), I(42), I(42), I(42)}, "42|42|   42|42   |00042"sv},
    {"%+d|% d|%+d|% d"sv, {I(42), I(42), I(-42), I(-42)}, "+42| 42|-42|-42"sv},
    {"%08d|%+08d|% 08d|%-+8d|"sv, {I(-42), I(42), I(42), I(42)}, "-0000042|+0000042| 0000042|+42     |"sv},
    {"%x|%X|%#x|%#X|%x"sv, {I(255), I(255), I(255), I(255), I(-255)}, "ff|FF|0xff|0XFF|-ff"sv},
    {"%o|%#o|%O|%#o|%b|%#b"sv, {I(8), I(8), I(8), I(0), I(5), I(5)}, "10|010|0o10|0|101|0b101"sv},
    {"%#08x|%08b"sv, {I(255), I(5)}, "0x000000ff|00000101"sv},
    {"%.3d|%8.3d|%-8.3d|%08.3d|"sv, {I(7), I(7), I(-7), I(7)}, "007|     007|-007    |     007|"sv},
    {"%.0d|%.d|%5.0d|%x"sv, {I(0), I(0), I(0), I(0)}, "||     |0"sv},
    {"%d|%x"sv, {I(std::numeric_limits<int64_t>::min()), I(std::numeric_limits<int64_t>::min())}, "-9223372036854775808|-8000000000000000"sv},
    {"%d|%x|%v|%#v|%#v"sv, {U(18446744073709551615ull), U(18446744073709551615ull), U(7ull), U(7ull), I(7)}, "18446744073709551615|ffffffffffffffff|7|0x7|7"sv},
    {"%c|%c|%c|%c|%c"sv, {I(233), I(128512), I(-1), I(55296), I(1114112)}, "\303\251|\360\237\230\200|\357\277\275|\357\277\275|\357\277\275"sv},
    {"%q|%q|%q|%q|%q|%q"sv, {I(120), I(39), I(34), I(10), I(8232), I(888)}, "'x'|'\\''|'\"'|'\\n'|'\\u2028'|'\\u0378'"sv},
    {"%+q|%#q|%q|%q|%5q|"sv, {I(233), I(120), I(-1), I(57343), I(97)}, "'\\u00e9'|'x'|'\357\277\275'|'\357\277\275'|  'a'|"sv},
    {"%U|%#U|%#U|%#U|%.6U|%U"sv, {I(128512), I(120), I(8232), I(10), I(120), I(-1)}, "U+1F600|U+0078 'x'|U+2028|U+000A|U+000078|U+FFFFFFFFFFFFFFFF"sv},
    {"%-8U|%08U|%#-10U|"sv, {I(120), I(120), I(233)}, "U+0078  |  U+0078|U+00E9 '\303\251'|"sv},
    {"%t|%s|%e|%z"sv, {I(1), I(1), I(1), I(1)}, "%!t(int=1)|%!s(int=1)|%!e(int=1)|%!z(int=1)"sv},
};

// Float verbs. %.0f rounds the exact halves 0.5, 2.5 and 3.5 to even: 0, 2 and 4. %.2f of the
// double written as 1.005 gives 1.00, because the stored value lies just below that. The 0 flag
// pads NaN and Inf with spaces, so %05v of -Inf is "  -Inf". %b of 1.0 gives 4503599627370496p-52,
// that is 2^52 times 2^-52.
const PrintfCase kFloatCases[] = {
    {"%v %v %v %v %v"sv, {F(0x1.e848p+19), F(0x1.91eb851eb851fp+01), F(0x1.4f8b588e368f1p-17), F(0x1.a36e2eb1c432dp-14), F(0x1.e24p+16)}, "1e+06 3.14 1e-05 0.0001 123456"sv},
    {"%v %v %v %v %v"sv, {F(0x1.2d687p+20), F(0x1.b1ae4d6e2ef5p+69), F(0x1.5af1d78b58c4p+66), F(0x1.9p+06), F(0x1.3333333333333p-02)}, "1.234567e+06 1e+21 1e+20 100 0.3"sv},
    {"%v %v %v %v"sv, {F(-0x0p+00), F(0x1p-1074), F(0x1.fffffffffffffp+1023), F(0x1.1fa182c40c60dp-1022)}, "-0 5e-324 1.7976931348623157e+308 2.5e-308"sv},
    {"%v %v %v %5.1f| %05v| %+v % v"sv, {F(kNaN), F(kInf), F(-kInf), F(kNaN), F(-kInf), F(kInf), F(kNaN)}, "NaN +Inf -Inf   NaN|  -Inf| +Inf  NaN"sv},
    {"%e|%E|%f|%F|%g|%G"sv, {F(0x1.34a456d5cfaadp+10), F(0x1.34a456d5cfaadp+10), F(0x1.34a456d5cfaadp+10), F(0x1.34a456d5cfaadp+10), F(0x1.34a456d5cfaadp+10), F(0x1.ad7f29abcaf48p-24)}, "1.234568e+03|1.234568E+03|1234.567800|1234.567800|1234.5678|1E-07"sv},
    {"%.2f|%8.3f|%-8.3f|%08.3f|%+.1e|% f"sv, {F(0x1.921f9f01b866ep+01), F(0x1.921f9f01b866ep+01), F(0x1.921f9f01b866ep+01), F(-0x1.921f9f01b866ep+01), F(0x1.eadf99999999ap+14), F(0x1p+01)}, "3.14|   3.142|3.142   |-003.142|+3.1e+04| 2.000000"sv},
    {"%.0f %.0f %.0f %.1f %.1f %.2f"sv, {F(0x1p-01), F(0x1.4p+01), F(0x1.cp+01), F(0x1p-02), F(0x1.6666666666666p-02), F(0x1.0147ae147ae14p+00)}, "0 2 4 0.2 0.3 1.00"sv},
    {"%.3g|%.3g|%.2g|%.10g|%.1g|%.0g"sv, {F(0x1p+00), F(0x1.9p+06), F(0x1.9p+06), F(0x1.5555555555555p-02), F(0x1.3333333333333p-03), F(0x1.ecccccccccccdp+02)}, "1|100|1e+02|0.3333333333|0.1|8"sv},
    {"%.3e|%.0e|%e|%.3f|%g"sv, {F(0x0p+00), F(0x1.6p+02), F(0x0p+00), F(0x0p+00), F(0x0p+00)}, "0.000e+00|6e+00|0.000000e+00|0.000|0"sv},
    {"%#g|%#.3g|%#.0f|%#.0e|%#v|%#.4g"sv, {F(0x1p+00), F(0x0p+00), F(0x1p+00), F(0x1p+00), F(0x1p+00), F(0x1.e24p+16)}, "1.00000|0.00|1.|1.e+00|1|1.235e+05"sv},
    {"%.30g|%.20e|%.25f"sv, {F(0x1.999999999999ap-04), F(0x1.5555555555555p-02), F(0x1.5555555555555p-01)}, "0.100000000000000005551115123126|3.33333333333333314830e-01|0.6666666666666666296592325"sv},
    {"%x|%X|%.2x|%.0x|%#x|%x"sv, {F(0x1.cp+01), F(-0x1.cp+01), F(0x1.fff972474538fp+00), F(0x1.8p+00), F(0x1p+00), F(0x1p-1074)}, "0x1.cp+01|-0X1.CP+01|0x1.00p+01|0x1p+01|0x1.0000p+00|0x1p-1074"sv},
    {"%b|%b|%b"sv, {F(0x1p+00), F(0x0p+00), F(0x1p-1074)}, "4503599627370496p-52|0p-1074|1p-1074"sv},
    {"%08v|%-8v|%+08.2f|% 08.2f"sv, {F(-0x1p+00), F(-0x1p+00), F(0x1p+00), F(0x1p+00)}, "-0000001|-1      |+0001.00| 0001.00"sv},
    {"%v %.3v %10.4v|"sv, {L("[]float64", {F(0x1p-01), F(0x1.312dp+23)}), F(0x1.921f9f01b866ep+01), F(0x1.5555555555555p-01)}, "[0.5 1e+07] 3.14     0.6667|"sv},
    {"%d|%s|%t|%c"sv, {F(0x1.8p+00), F(0x1.8p+00), F(0x1.8p+00), F(0x1.8p+00)}, "%!d(float64=1.5)|%!s(float64=1.5)|%!t(float64=1.5)|%!c(float64=1.5)"sv},
    {"%T|%T|%T"sv, {F(0x1.8p+00), I(7), B(true)}, "float64|int|bool"sv},
    {"%v|%t|%5t|%-6v|%d"sv, {B(true), B(false), B(true), B(false), B(true)}, "true|false| true|false |%!d(bool=true)"sv},
};

// Composite verbs. A verb and its flags apply to each element, not to the whole list: %5v of [a
// bb] gives "[    a    bb]". A verb that does not fit one element is reported for that element
// only, and the rest still print. %q of an integer map value gives a character literal, so 1
// prints as '\x01'.
const PrintfCase kCompositeCases[] = {
    {"%v|%s|%q|%x|%d"sv, {L("[]string", {S("a"sv), S("b"sv)}), L("[]string", {S("a"sv), S("b"sv)}), L("[]string", {S("a"sv), S("b c"sv)}), L("[]string", {S("ab"sv), S("cd"sv)}), L("[]string", {S("a"sv)})}, "[a b]|[a b]|[\"a\" \"b c\"]|[6162 6364]|[%!d(string=a)]"sv},
    {"%5v|%-5v|%.1s|"sv, {L("[]string", {S("a"sv), S("bb"sv)}), L("[]int", {I(1), I(22)}), L("[]string", {S("\303\244b"sv), S("cd"sv)})}, "[    a    bb]|[1     22   ]|[\303\244 c]|"sv},
    {"%v|%v|%#v|%#v"sv, {L("[]string", {}), M("map[string]int", {}), L("[]string", {}), M("map[string]int", {})}, "[]|map[]|[]string{}|map[string]int{}"sv},
    {"%v|%d|%x|%03d|%#v"sv, {L("[]int", {I(1), I(-2), I(30)}), L("[]int", {I(1), I(-2), I(30)}), L("[]int", {I(10), I(255)}), L("[]int", {I(1), I(2)}), L("[]int", {I(1), I(2)})}, "[1 -2 30]|[1 -2 30]|[a ff]|[001 002]|[]int{1, 2}"sv},
    {"%v|%q"sv, {L("[][]string", {L("[]string", {S("a"sv)}), L("[]string", {}), L("[]string", {S("b"sv), S("c"sv)})}), L("[][]string", {L("[]string", {S("a"sv)}), L("[]string", {S("b"sv), S("c"sv)})})}, "[[a] [] [b c]]|[[\"a\"] [\"b\" \"c\"]]"sv},
    {"%v|%q|%d|%5v|%#v"sv, {M("map[string]int", {{"a"sv, I(1)}, {"b"sv, I(2)}, {"\303\244"sv, I(3)}}), M("map[string]int", {{"a"sv, I(1)}, {"b"sv, I(2)}}), M("map[string]int", {{"a"sv, I(1)}}), M("map[string]int", {{"a"sv, I(1)}}), M("map[string]int", {{"a"sv, I(1)}, {"b"sv, I(2)}})}, "map[a:1 b:2 \303\244:3]|map[\"a\":'\\x01' \"b\":'\\x02']|map[%!d(string=a):1]|map[    a:    1]|map[string]int{\"a\":1, \"b\":2}"sv},
    {"%v|%q"sv, {M("map[string][]string", {{""sv, L("[]string", {})}, {"x"sv, L("[]string", {S("1"sv), S("2"sv)})}}), M("map[string]string", {{"k"sv, S("v\012"sv)}})}, "map[:[] x:[1 2]]|map[\"k\":\"v\\n\"]"sv},
    {"%v|%+v|%q|%#v|%d"sv, {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("a"sv), S(","sv)})}, "{a ,}|{W:a S:,}|{\"a\" \",\"}|main.W{W:\"a\", S:\",\"}|{%!d(string=a) %!d(string=,)}"sv},
    {"%v|%q|%+v|%#v"sv, {L("[]main.W", {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("b"sv), S(""sv)})}), L("[]main.W", {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("b"sv), S(""sv)})}), L("[]main.W", {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("b"sv), S(""sv)})}), L("[]main.W", {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("b"sv), S(""sv)})})}, "[{a ,} {b }]|[{\"a\" \",\"} {\"b\" \"\"}]|[{W:a S:,} {W:b S:}]|[]main.W{main.W{W:\"a\", S:\",\"}, main.W{W:\"b\", S:\"\"}}"sv},
    {"%v|%+v|%q|%d|%x"sv, {R("main.NT", {"N", "T", "P", "I"}, {S("n"sv), S("int"sv), B(true), I(3)}), R("main.NT", {"N", "T", "P", "I"}, {S("n"sv), S("int"sv), B(true), I(3)}), R("main.NT", {"N", "T", "P", "I"}, {S("n"sv), S("int"sv), B(true), I(3)}), R("main.NT", {"N", "T", "P", "I"}, {S("n"sv), S("int"sv), B(true), I(3)}), R("main.NT", {"N", "T", "P", "I"}, {S("n"sv), S("int"sv), B(true), I(3)})}, "{n int true 3}|{N:n T:int P:true I:3}|{\"n\" \"int\" %!q(bool=true) '\\x03'}|{%!d(string=n) %!d(string=int) %!d(bool=true) 3}|{6e 696e74 %!x(bool=true) 3}"sv},
    {"%v|%s|%q|%x|%12v|%-12s|"sv, {R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv)}, "_ \"database/sql\"|_ \"database/sql\"|\"_ \\\"database/sql\\\"\"|22666d7422|       \"fmt\"|\"fmt\"       |"sv},
    {"%v|%+v|%d|%#v"sv, {L("[]main.Imp", {R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv)}), L("[]main.Imp", {R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv)}), L("[]main.Imp", {R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv), R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv)}), R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv)}, "[\"fmt\" _ \"database/sql\"]|[\"fmt\" _ \"database/sql\"]|[{%!d(string=fmt) %!d(bool=false)} {%!d(string=database/sql) %!d(bool=true)}]|main.Imp{Name:\"fmt\", IsBlank:false}"sv},
    {"%v|%+v"sv, {R("main.Outer", {"Name", "Inner", "List", "Any", "Num"}, {S("o"sv), R("main.W", {"W", "S"}, {S("x"sv), S("y"sv)}), L("[]string", {S("p"sv), S("q"sv)}), N(), U(3ull)}), R("main.Outer", {"Name", "Inner", "List", "Any", "Num"}, {S("o"sv), R("main.W", {"W", "S"}, {S("x"sv), S("y"sv)}), L("[]string", {}), L("[]interface {}", {I(1), S("s"sv)}), U(0ull)})}, "{o {x y} [p q] <nil> 3}|{Name:o Inner:{W:x S:y} List:[] Any:[1 s] Num:0}"sv},
    {"%d|%s|%q"sv, {R("main.Outer", {"Name", "Inner", "List", "Any", "Num"}, {S("o"sv), R("main.W", {"W", "S"}, {S("x"sv), S("y"sv)}), L("[]string", {S("p"sv), S("q"sv)}), N(), U(3ull)}), R("main.Outer", {"Name", "Inner", "List", "Any", "Num"}, {S("o"sv), R("main.W", {"W", "S"}, {S("x"sv), S("y"sv)}), L("[]string", {}), L("[]interface {}", {I(1), S("s"sv)}), U(0ull)}), R("main.Outer", {"Name", "Inner", "List", "Any", "Num"}, {S("o"sv), R("main.W", {"W", "S"}, {S("x"sv), S("y"sv)}), L("[]string", {}), L("[]interface {}", {I(1), S("s"sv)}), U(0ull)})}, "{%!d(string=o) {%!d(string=x) %!d(string=y)} [%!d(string=p) %!d(string=q)] <nil> 3}|{o {x y} [] [%!s(int=1) s] %!s(uint=0)}|{\"o\" {\"x\" \"y\"} [] ['\\x01' \"s\"] '\\x00'}"sv},
    {"%v|%d|%s|%#v"sv, {L("[]interface {}", {N(), I(1), S("a"sv), L("[]int", {I(2)}), N()}), L("[]interface {}", {N(), S("a"sv)}), L("[]interface {}", {B(true)}), L("[]interface {}", {N(), I(1), S("a"sv)})}, "[<nil> 1 a [2] <nil>]|[<nil> %!d(string=a)]|[%!s(bool=true)]|[]interface {}{interface {}(nil), 1, \"a\"}"sv},
    {"%v|%d"sv, {M("map[string]interface {}", {{"i"sv, I(1)}, {"n"sv, N()}}), M("map[string]interface {}", {{"n"sv, N()}})}, "map[i:1 n:<nil>]|map[%!d(string=n):<nil>]"sv},
    {"%T|%T|%T|%T|%T"sv, {L("[]string", {}), M("map[string]int", {}), R("main.W", {"W", "S"}, {S(""sv), S(""sv)}), L("[]main.W", {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("b"sv), S(""sv)})}), L("[]interface {}", {})}, "[]string|map[string]int|main.W|[]main.W|[]interface {}"sv},
    {"%v|%5v|%#v|%d|%T|%5T|%s"sv, {N(), N(), N(), N(), N(), N(), N()}, "<nil>|<nil>|<nil>|%!d(<nil>)|<nil>|<nil>|%!s(<nil>)"sv},
    {"%v|%d|%s|%5v|%T"sv, {V(), V(), V(), V(), V()}, "<invalid reflect.Value>|<invalid reflect.Value>|<invalid reflect.Value>|<invalid reflect.Value>|reflect.Value"sv},
    {"%v|%v|%s"sv, {L("[]interface {}", {Y("ab"sv)}), M("map[string][]uint8", {{"k"sv, Y("ab"sv)}}), L("[]interface {}", {Y("ab"sv)})}, "[[97 98]]|map[k:[97 98]]|[ab]"sv},
    {"%#v|%o|%x"sv, {L("[]interface {}", {Y("ab"sv)}), L("[]interface {}", {Y("\010"sv)}), L("[]interface {}", {Y("\010"sv)})}, "[]interface {}{[]uint8{0x61, 0x62}}|[[10]]|[08]"sv},
};

// Error forms. A width is applied inside the error parentheses ("%!d(string=        hi)").
// Operands with no verb left are listed after EXTRA, with nil shown without a type. Explicit
// indexes count from 1, so [0], an index past the operands, and [x] all give BADINDEX. After
// %[1]d, a plain %d continues with operand 2. A negative * width left-justifies, so -5 gives "3
// ".
const PrintfCase kErrorCases[] = {
    {"%d|%d"sv, {S("hi"sv), B(true)}, "%!d(string=hi)|%!d(bool=true)"sv},
    {"%10d|%-6x|"sv, {S("hi"sv), B(true)}, "%!d(string=        hi)|%!x(bool=true  )|"sv},
    {"%z"sv, {I(3)}, "%!z(int=3)"sv},
    {"%!|%\303\244|%\377"sv, {I(1), I(2), I(3)}, "%!!(int=1)|%!\303\244(int=2)|%!\357\277\275(int=3)"sv},
    {"%d %d %s"sv, {I(1)}, "1 %!d(MISSING) %!s(MISSING)"sv},
    {"%d"sv, {I(1), S("x"sv), N(), F(0x1.cp+01), L("[]string", {S("a"sv)}), R("main.Imp", {"Name", "IsBlank"}, {S("fmt"sv), B(false)}, "\"fmt\""sv), R("main.W", {"W", "S"}, {S("a"sv), S("b"sv)})}, "1%!(EXTRA string=x, <nil>, float64=3.5, []string=[a], main.Imp=\"fmt\", main.W={a b})"sv},
    {"no verbs"sv, {I(1)}, "no verbs%!(EXTRA int=1)"sv},
    {"100%"sv, {}, "100%!(NOVERB)"sv},
    {"100%"sv, {I(1)}, "100%!(NOVERB)%!(EXTRA int=1)"sv},
    {"%-"sv, {}, "%!(NOVERB)"sv},
    {"%.3"sv, {I(3)}, "%!(NOVERB)%!(EXTRA int=3)"sv},
    {"%."sv, {I(3)}, "%!.(int=3)"sv},
    {"%%|%5%|%-5%|%d%%"sv, {I(7)}, "%|%|%|7%"sv},
    {"%w|%w"sv, {I(1), L("[]main.W", {R("main.W", {"W", "S"}, {S("a"sv), S(","sv)}), R("main.W", {"W", "S"}, {S("b"sv), S(""sv)})})}, "%!w(int=1)|%!w([]main.W=[{a ,} {b }])"sv},
    {"%[2]d %[1]d"sv, {I(1), I(2)}, "2 1"sv},
    {"%[2]*[1]d|%[3]d|%[0]d|%[x]d"sv, {I(4), I(2)}, " 4|%!d(BADINDEX)|%!d(BADINDEX)|%!d(BADINDEX)"sv},
    {"%[1]d %d %d"sv, {I(1), I(2), I(3)}, "1 2 3"sv},
    {"%[1]"sv, {I(1)}, "%!(NOVERB)"sv},
    {"%[1"sv, {I(1)}, "%!(NOVERB)"sv},
    {"%[]d"sv, {I(1)}, "%!d(BADINDEX)"sv},
    {"%[1]5d|%[1].2f"sv, {I(1)}, "%!d(BADINDEX)|%!f(BADINDEX)"sv},
    {"%*d|%-*d|%*d|"sv, {I(5), I(1), I(5), I(2), I(-5), I(3)}, "    1|2    |3    |"sv},
    {"%.*s|%.*f|%*.*f|"sv, {I(2), S("abc"sv), I(3), F(0x1.921f9f01b866ep+01), I(8), I(2), F(0x1.921f9f01b866ep+01)}, "ab|3.142|    3.14|"sv},
    {"%*d|%.*d|%.*d"sv, {S("x"sv), I(1), I(-1), I(2), S("y"sv), I(3)}, "%!(BADWIDTH)1|%!(BADPREC)2|%!(BADPREC)3"sv},
    {"%*d"sv, {I(5)}, "%!d(MISSING)"sv},
    {"%*d|%*d"sv, {I(2000000), I(1), U(7ull), I(2)}, "%!(BADWIDTH)1|      2"sv},
    {"%*s|"sv, {U(3ull), S("a"sv)}, "  a|"sv},
    {"%99999999d"sv, {I(1)}, "%!(NOVERB)%!(EXTRA int=1)"sv},
    {"%.99999999d"sv, {I(1)}, "%!(NOVERB)%!(EXTRA int=1)"sv},
    {"%s %s"sv, {R("main.W", {"W", "S"}, {S("a"sv), S("b"sv)})}, "{a b} %!s(MISSING)"sv},
    {"%p|%p|%p"sv, {I(1), S("s"sv), N()}, "%!p(int=1)|%!p(string=s)|%!p(<nil>)"sv},
    {"%p"sv, {V()}, "%!p(reflect.Value=<invalid reflect.Value>)"sv},
};

// Sprint puts a space between two adjacent operands only when neither is a string. So "a",1,2,"b"
// gives a1 2b, and byte operands count as non-strings ([97 98] [99 100]).
const PrintCase kSprintCases[] = {
    {{S("a"sv), S("b"sv)}, "ab"sv},
    {{I(1), I(2)}, "1 2"sv},
    {{S("a"sv), I(1), I(2), S("b"sv), N(), N()}, "a1 2b<nil> <nil>"sv},
    {{}, ""sv},
    {{L("[]string", {S("a"sv)}), L("[]int", {I(1)}), S("x"sv), Y("ab"sv), Y("cd"sv)}, "[a] [1]x[97 98] [99 100]"sv},
    {{F(0x1.8p+00), B(true), R("main.W", {"W", "S"}, {S("a"sv), S("b"sv)}), R("main.Imp", {"Name", "IsBlank"}, {S("database/sql"sv), B(true)}, "_ \"database/sql\""sv)}, "1.5 true {a b} _ \"database/sql\""sv},
    {{V(), S(""sv), S(""sv)}, "<invalid reflect.Value>"sv},
};

// Sprintln separates the operands in these cases with a single space, whatever their kind, and
// ends with a line feed; with no operands it returns just the line feed.
const PrintCase kSprintlnCases[] = {
    {{S("a"sv), S("b"sv)}, "a b\012"sv},
    {{I(1), S("a"sv), N()}, "1 a <nil>\012"sv},
    {{}, "\012"sv},
    {{M("map[string]int", {{"a"sv, I(1)}, {"b"sv, I(2)}})}, "map[a:1 b:2]\012"sv},
};

const QuoteCase kQuoteCases[] = {
    {""sv, "\"\""sv},
    {"plain"sv, "\"plain\""sv},
    {"a\"b\\c\012\011\007\010\014\015\013\000\033\177"sv, "\"a\\\"b\\\\c\\n\\t\\a\\b\\f\\r\\v\\x00\\x1b\\x7f\""sv},
    {"h\303\251llo \360\237\230\200"sv, "\"h\303\251llo \360\237\230\200\""sv},
    {"\377\376"sv, "\"\\xff\\xfe\""sv},
    {"\342\202"sv, "\"\\xe2\\x82\""sv},
    {"\364\220\200\200"sv, "\"\\xf4\\x90\\x80\\x80\""sv},
    {"\302\255\342\200\250\342\200\251\302\205\302\240\343\200\200"sv, "\"\\u00ad\\u2028\\u2029\\u0085\\u00a0\\u3000\""sv},
    {"\357\277\275"sv, "\"\357\277\275\""sv},
    {"\357\273\277\342\200\215\330\234"sv, "\"\\ufeff\\u200d\\u061c\""sv},
    {"\356\200\200\363\260\200\200"sv, "\"\\ue000\\U000f0000\""sv},
    {"\360\235\220\200\363\240\204\200"sv, "\"\360\235\220\200\363\240\204\200\""sv},
    {"'single' \"double\""sv, "\"'single' \\\"double\\\"\""sv},
    {"\177\200\237"sv, "\"\\x7f\\x80\\x9f\""sv},
};
// Templated on the array length so each table binds by reference without copying. EXPECT_EQ keeps
// going after a mismatch, so one run reports every failing case.
template <size_t N>
void checkPrintf(const PrintfCase (&cases)[N]) {
    for (const auto& c : cases) {
        // The format is passed through Quote in the failure message, so control or invalid bytes
        // in it appear escaped rather than garbled.
        EXPECT_EQ(util::Sprintf(c.format, c.args), c.want) << "format " << util::Quote(c.format);
    }
}

TEST(Sprintf, Texts) { checkPrintf(kTextCases); }
TEST(Sprintf, Integers) { checkPrintf(kIntegerCases); }
TEST(Sprintf, Floats) { checkPrintf(kFloatCases); }
TEST(Sprintf, Composites) { checkPrintf(kCompositeCases); }
TEST(Sprintf, ErrorForms) { checkPrintf(kErrorCases); }

// These numbers sit just under the limit: the error table expects an 8-digit width such as
// 99999999 to be rejected as NOVERB.
TEST(Sprintf, HugeWidthAndPrecision) {
    // Accepted up to the limit on numbers in a format.
    EXPECT_EQ(util::Sprintf("%999999d", {I(7)}).size(), 999999u);
    // The result is "0." plus 1000 digits, 1002 bytes in all. The double nearest 0.1 has a finite
    // binary expansion, so all its decimal digits are exact.
    const std::string exact = util::Sprintf("%.1000f", {F(0.1)});
    EXPECT_EQ(exact.size(), 1002u);
    EXPECT_EQ(exact.substr(0, 60), "0.1000000000000000055511151231257827021181583404541015625000");
    // The exact expansion has 55 digits, which sit at positions 2 to 56, so everything from
    // position 57 onward must be padding zeros.
    EXPECT_EQ(exact.find_first_not_of('0', 57), std::string::npos);
}

// Runs the kSprintCases table, which checks where Sprint does and does not insert spaces.
TEST(Sprint, SpacesBetweenNonTexts) {
    for (const auto& c : kSprintCases) {
        EXPECT_EQ(util::Sprint(c.args), c.want);
    }
}

// Runs the kSprintlnCases table.
TEST(Sprintln, SpacesBetweenAllAndLineFeed) {
    for (const auto& c : kSprintlnCases) {
        EXPECT_EQ(util::Sprintln(c.args), c.want);
    }
}

// The input is quoted in the failure message as well, so invalid bytes in it stay readable.
TEST(Quote, EscapesLikeGo) {
    for (const auto& c : kQuoteCases) {
        EXPECT_EQ(util::Quote(c.in), c.want) << "input " << util::Quote(c.in);
    }
}

// Plain C++ operands through the adapters.
struct Sep {
    // Printed through toValue below as fields named W and S, in that order.
    std::string w, s;
    static constexpr const char* kTypeName = "model.WordSeparator";
};

struct Import {
    // Printed as fields named Name and IsBlank, and it also selects the text form built in
    // toValue.
    std::string name;
    bool blank;
    static constexpr const char* kTypeName = "model.Import";
};

// The function-local static RecordType is built on the first call and shared by later calls. Each
// lambda reads one member into a Value, and the order of the list sets the field order, giving {a
// ,} for Sep{"a", ","}.
Value toValue(const Sep& s) {
    static const util::RecordType<Sep> type{
        "model.WordSeparator",
        {{"W", [](const Sep& r) { return Value::view(r.w); }}, {"S", [](const Sep& r) { return Value::view(r.s); }}}};
    return util::recordValue(s, type);
}

// The fourth argument builds the text form from the fields: a blank import gives _ "database/sql"
// and a non-blank one gives "fmt". The expectations below show %v and %s printing this text,
// including inside a list.
Value toValue(const Import& i) {
    static const util::RecordType<Import> type{
        "model.Import",
        {{"Name", [](const Import& r) { return Value::view(r.name); }},
         {"IsBlank", [](const Import& r) { return Value::boolean(r.blank); }}},
        {},
        [](const Import& r) { return std::string(r.blank ? "_ " : "") + "\"" + r.name + "\""; }};
    return util::recordValue(i, type);
}

TEST(Format, AdaptedOperands) {
    const std::vector<std::string> words{"a", "b c"};
    const std::map<std::string, int> counts{{"b", 2}, {"a", 1}};
    const std::vector<Sep> seps{{"a", ","}, {"b", ""}};
    const std::vector<Import> imports{{"fmt", false}, {"database/sql", true}};
    // words.size() is a size_t and prints under %d as 2.
    EXPECT_EQ(util::format("%v|%q|%d", words, words, words.size()), "[a b c]|[\"a\" \"b c\"]|2");
    // counts was initialised with "b" first, yet prints as map[a:1 b:2], because std::map keeps
    // its keys sorted.
    EXPECT_EQ(util::format("%v|%-5v|", counts, 7), "map[a:1 b:2]|7    |");
    // %+v on a single Sep adds the field names, while %q quotes each field of each element.
    EXPECT_EQ(util::format("%v|%q|%+v", seps, seps, seps[0]), "[{a ,} {b }]|[{\"a\" \",\"} {\"b\" \"\"}]|{W:a S:,}");
    // %T of the vector combines the list form with the record's type name, giving []model.Import.
    EXPECT_EQ(util::format("%v|%s|%T", imports, imports[1], imports), "[\"fmt\" _ \"database/sql\"]|_ \"database/sql\"|[]model.Import");
    EXPECT_EQ(util::format("%s %d %v", "x", int64_t{-3}, true), "x -3 true");
    // With no operands and no verbs, the format comes back unchanged.
    EXPECT_EQ(util::format("plain"), "plain");
}

}  // namespace
