/*
 * Implements the engine's built-in template functions: comparison, indexing and slicing, length,
 * printing and escaping. Each builtin takes a span of evaluated Values and returns a Result
 * holding either a Value or an Error built by fail. findBuiltin looks a name up in kBuiltins,
 * whose entries pair a function with a Signature of argument kinds; and and or carry a
 * ShortCircuit tag in place of a function. indirect turns Nil into the invalid Value first, so
 * most builtins treat nil and missing alike.
 */
#include "engine/builtins.h"

#include <charconv>
#include <memory>

#include "util/format.h"
#include "util/utf8.h"

namespace engine::detail {

namespace {

using util::Error;
using util::Kind;
using util::Result;
using util::Value;

// A nil value behaves like no value once looked into.
Value indirect(const Value& v) { return v.kind() == Kind::Nil ? Value() : v; }

// Every failing builtin returns through this; the return statements rely on Result converting from
// Error.
Error fail(std::string message) { return Error{std::move(message)}; }

// ---- Comparison --------------------------------------------------------

enum class Basic { None, Bool, Int, Uint, Float, String };

// Lists, maps, records, byte slices, nil and missing values all give None, which sends eq to its
// composite or nil branches and makes less fail.
Basic basicKind(const Value& v) {
    switch (v.kind()) {
        case Kind::Bool: return Basic::Bool;
        case Kind::Int: return Basic::Int;
        case Kind::Uint: return Basic::Uint;
        case Kind::Float: return Basic::Float;
        case Kind::String: return Basic::String;
        default: return Basic::None;
    }
}

constexpr std::string_view kIncompatible = "incompatible types for comparison";
constexpr std::string_view kBadType = "invalid type for comparison";

// Equality of two values of one basic kind.
bool basicEqual(Basic k, const Value& a, const Value& b) {
    switch (k) {
        case Basic::Bool: return a.asBool() == b.asBool();
        case Basic::Int: return a.asInt() == b.asInt();
        case Basic::Uint: return a.asUint() == b.asUint();
        case Basic::Float: return a.asFloat() == b.asFloat();
        case Basic::String: return a.asString() == b.asString();
        case Basic::None: break;
    }
    return false;
}

// Values of these kinds are never comparable to each other; only the nil-list case in
// compositeEqual lets them compare.
bool nilable(const Value& v) {
    return v.kind() == Kind::List || v.kind() == Kind::Map || v.kind() == Kind::Bytes;
}

// Whether values of a record's type can be compared: all its fields can.
bool comparable(const Value& v) {
    // Recursion reaches nested records, so one list or map field anywhere inside makes the whole
    // record non-comparable.
    if (nilable(v)) return false;
    if (v.kind() != Kind::Record) return true;
    const auto& c = v.asComposite();
    for (size_t i = 0; i < c.fieldNames().size(); ++i)
        if (!comparable(c.fieldAt(i))) return false;
    return true;
}

// Equality of two comparable values of one type.
bool sameValue(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    Basic k = basicKind(a);
    if (k != Basic::None) return basicEqual(k, a, b);
    // Reached for equal kinds that are neither basic nor records; only invalid or Nil values count
    // as equal here.
    if (a.kind() != Kind::Record) return !a.valid() || a.kind() == Kind::Nil;
    const auto& ca = a.asComposite();
    const auto& cb = b.asComposite();
    if (ca.typeName() != cb.typeName()) return false;
    for (size_t i = 0; i < ca.fieldNames().size(); ++i)
        if (!sameValue(ca.fieldAt(i), cb.fieldAt(i))) return false;
    return true;
}

// A list that is the nil of its type, as opposed to an empty one.
bool isNilList(const Value& v) { return v.kind() == Kind::List && v.asComposite().isNil(); }

// Equality of two values that are neither basic nor missing, like Go's ==
// on interface values: records of one type compare field by field, values
// of different types are unequal, and lists, maps and byte slices cannot
// be compared at all, except against a nil list of their own type.
Result<bool> compositeEqual(const Value& a, const Value& b) {
    // A list, map or byte slice against a value of another type fails outright, e.g. a []string
    // against an int.
    if ((nilable(a) || nilable(b)) && typeName(a) != typeName(b))
        return fail(util::format("non-comparable types %s and %s", typeName(a), typeName(b)));
    // With the types equal, a nil list decides without an error: two nil lists are equal, a nil
    // and a non-nil list are not.
    if (isNilList(a) || isNilList(b)) return isNilList(a) == isNilList(b);
    if (!comparable(b)) return fail(util::format("non-comparable type %s", typeName(b)));
    return typeName(a) == typeName(b) && sameValue(a, b);
}

// eq a b c...: whether a equals any of the others.
Result<Value> eq(std::span<const Value> args) {
    if (args.size() < 2) return fail("missing argument for comparison");
    Value a = indirect(args[0]);
    Basic k1 = basicKind(a);
    for (const auto& arg : args.subspan(1)) {
        Value b = indirect(arg);
        Basic k2 = basicKind(b);
        bool truth = false;
        // Mixed basic kinds: int and uint compare by value. Any other mix of two present values
        // fails, while a missing value against a present one simply counts as unequal.
        if (k1 != k2) {
            if (k1 == Basic::Int && k2 == Basic::Uint) {
                // A negative int never equals a uint, although its cast would give 2^64-1 for -1.
                truth = a.asInt() >= 0 && static_cast<uint64_t>(a.asInt()) == b.asUint();
            } else if (k1 == Basic::Uint && k2 == Basic::Int) {
                truth = b.asInt() >= 0 && a.asUint() == static_cast<uint64_t>(b.asInt());
            } else if (a.valid() && b.valid()) {
                return fail(std::string(kIncompatible));
            }
        } else if (k1 != Basic::None) {
            truth = basicEqual(k1, a, b);
        } else if (!a.valid() || !b.valid()) {
            // nil equals nil and a nil list.
            truth = (!a.valid() || isNilList(a)) && (!b.valid() || isNilList(b));
        } else {
            auto r = compositeEqual(a, b);
            if (!r) return r.error();
            truth = *r;
        }
        if (truth) return Value::boolean(true);
    }
    return Value::boolean(false);
}

// Only basic kinds are ordered. Bools pass the None check but reach the default case and fail.
Result<bool> less(const Value& x, const Value& y) {
    Value a = indirect(x);
    Value b = indirect(y);
    Basic k1 = basicKind(a);
    Basic k2 = basicKind(b);
    if (k1 == Basic::None || k2 == Basic::None) return fail(std::string(kBadType));
    if (k1 != k2) {
        // A negative int is less than every uint; otherwise both compare as unsigned, so lt -1 0u
        // is true.
        if (k1 == Basic::Int && k2 == Basic::Uint) return a.asInt() < 0 || static_cast<uint64_t>(a.asInt()) < b.asUint();
        // A uint is never less than a negative int.
        if (k1 == Basic::Uint && k2 == Basic::Int) return b.asInt() >= 0 && a.asUint() < static_cast<uint64_t>(b.asInt());
        return fail(std::string(kIncompatible));
    }
    switch (k1) {
        case Basic::Int: return a.asInt() < b.asInt();
        case Basic::Uint: return a.asUint() < b.asUint();
        case Basic::Float: return a.asFloat() < b.asFloat();
        case Basic::String: return a.asString() < b.asString();
        default: return fail(std::string(kBadType));
    }
}

// A type error from less is passed on before eq runs. Since less only succeeds for basic kinds, eq
// here compares two basic values.
Result<bool> lessOrEqual(const Value& a, const Value& b) {
    auto lt = less(a, b);
    if (!lt || *lt) return lt;
    Value pair[] = {a, b};
    auto e = eq(pair);
    if (!e) return e.error();
    return e->asBool();
}

// ---- Lists, maps and texts ---------------------------------------------

// The elements [offset, offset+count) of a list, sharing the list; it may
// be re-sliced up to `cap` elements from its start.
class SliceView final : public util::Composite {
public:
    // Holds the base list through a shared_ptr, so the view keeps it alive and reads its elements
    // in place. cap_ bounds how far slice may extend the view.
    SliceView(std::shared_ptr<const util::Composite> base, size_t offset, size_t count, size_t cap)
        : base_(std::move(base)), offset_(offset), count_(count), cap_(cap) {}
    // A slice of `list`: a slice of a slice refers to the first list.
    static Value of(const Value& list, size_t from, size_t to, size_t cap) {
        // Re-slicing a view adds its offset and keeps its base, so chains of slices stay one level
        // deep: [2:5] of a view at offset 1 gives offset 3 over the first list, with cap - from as
        // the new capacity.
        if (const auto* s = dynamic_cast<const SliceView*>(&list.asComposite()))
            return Value::composite(std::make_shared<SliceView>(s->base_, s->offset_ + from, to - from, cap - from));
        return Value::composite(std::make_shared<SliceView>(list.compositePtr(), from, to - from, cap - from));
    }
    Kind kind() const override { return Kind::List; }
    std::string typeName() const override { return base_->typeName(); }
    size_t size() const override { return count_; }
    size_t capacity() const override { return cap_; }
    // Nil-ness comes from the underlying list, so a slice of a nil list still reports nil.
    bool isNil() const override { return base_->isNil(); }
    Value at(size_t i) const override { return base_->at(offset_ + i); }

private:
    std::shared_ptr<const util::Composite> base_;
    size_t offset_;
    size_t count_;
    size_t cap_;
};

// Accepts any int or uint from 0 up to and including cap. The bound is inclusive because a slice
// bound may equal the length; index adds its own x < n check.
Result<size_t> indexArg(const Value& v, size_t cap) {
    int64_t x = 0;
    switch (v.kind()) {
        case Kind::Int: x = v.asInt(); break;
        case Kind::Uint:
            // A uint above INT64_MAX is refused here because the cast would turn it negative.
            if (v.asUint() > static_cast<uint64_t>(INT64_MAX)) return fail(util::format("index out of range: %v", v));
            x = static_cast<int64_t>(v.asUint());
            break;
        case Kind::Invalid:
        case Kind::Nil: return fail("cannot index slice/array with nil");
        default: return fail(util::format("cannot index slice/array with type %s", typeName(v)));
    }
    if (x < 0 || static_cast<uint64_t>(x) > cap) return fail(util::format("index out of range: %d", x));
    return static_cast<size_t>(x);
}

bool isSequence(const Value& v) {
    return v.kind() == Kind::List || v.kind() == Kind::String || v.kind() == Kind::Bytes;
}

// Texts and byte slices count bytes, not characters.
size_t sequenceSize(const Value& v) {
    return v.kind() == Kind::List ? v.asComposite().size() : v.asString().size();
}

// Each further argument descends one level: sequences take an integer position, maps a text key.
Result<Value> index(std::span<const Value> args) {
    Value item = indirect(args[0]);
    if (!item.valid()) return fail("index of untyped nil");
    for (const auto& raw : args.subspan(1)) {
        Value idx = indirect(raw);
        // A nil element found by the previous step became invalid through indirect, so the next
        // index fails here.
        if (!item.valid()) return fail("index of nil pointer");
        if (isSequence(item)) {
            size_t n = sequenceSize(item);
            auto x = indexArg(idx, n);
            if (!x) return x.error();
            if (*x >= n) return fail(util::format("index out of range: %d", static_cast<int64_t>(*x)));
            // A text yields one byte as a uint8 value, not a character: index "héllo" 1 gives
            // 0xC3, the first byte of é.
            item = item.kind() == Kind::List ? item.asComposite().at(*x)
                                             : Value::byte(static_cast<uint8_t>(item.asString()[*x]));
        } else if (item.kind() == Kind::Map) {
            if (!idx.valid()) return fail("value is nil; should be of type string");
            if (idx.kind() != Kind::String) return fail(util::format("value has type %s; should be string", typeName(idx)));
            const auto& m = item.asComposite();
            auto found = m.get(idx.asString());
            // A missing key gives the map's zero value rather than an error.
            item = found ? *found : m.zero();
        } else {
            return fail(util::format("can't index item of type %s", typeName(item)));
        }
        item = indirect(item);
    }
    return item;
}

Result<Value> slice(std::span<const Value> args) {
    Value item = indirect(args[0]);
    if (!item.valid()) return fail("slice of untyped nil");
    auto indexes = args.subspan(1);
    if (indexes.size() > 3) return fail(util::format("too many slice indexes: %d", static_cast<int64_t>(indexes.size())));
    if (!isSequence(item)) return fail(util::format("can't slice item of type %s", typeName(item)));
    if (item.kind() == Kind::String && indexes.size() == 3) return fail("cannot 3-index slice a string");
    // A list may be re-sliced beyond its length, up to its capacity.
    size_t n = sequenceSize(item);
    // Defaults are [0:n:cap]; each given index replaces one of them in order and is checked
    // against cap, not n. For a list of 3 with capacity 5, slice x 1 4 passes because 4 ≤ 5, while
    // texts have cap = n.
    size_t cap = item.kind() == Kind::List ? item.asComposite().capacity() : n;
    size_t idx[3] = {0, n, cap};
    for (size_t i = 0; i < indexes.size(); ++i) {
        auto x = indexArg(indirect(indexes[i]), cap);
        if (!x) return x.error();
        idx[i] = *x;
    }
    // idx[1] ≤ cap already holds through indexArg, so with fewer than three indexes only the first
    // two need comparing.
    if (idx[0] > idx[1]) return fail(util::format("invalid slice index: %d > %d", idx[0], idx[1]));
    if (indexes.size() == 3 && idx[1] > idx[2]) return fail(util::format("invalid slice index: %d > %d", idx[1], idx[2]));
    size_t count = idx[1] - idx[0];
    switch (item.kind()) {
        case Kind::String: return Value::text(std::string(item.asString().substr(idx[0], count)));
        case Kind::Bytes: return Value::bytes(std::string(item.asString().substr(idx[0], count)));
        // With fewer than three indexes the new view keeps the old capacity, so a later slice can
        // extend it again.
        default: return SliceView::of(item, idx[0], idx[1], indexes.size() == 3 ? idx[2] : cap);
    }
}

Result<Value> length(const Value& raw) {
    // Nil is checked before validity so that a nil value reports "nil pointer" and a missing one
    // "untyped nil"; records and numbers fail below.
    if (raw.kind() == Kind::Nil) return fail("len of nil pointer");
    if (!raw.valid()) return fail("len of untyped nil");
    switch (raw.kind()) {
        case Kind::String:
        case Kind::Bytes: return Value::integer(static_cast<int64_t>(raw.asString().size()));
        case Kind::List:
        case Kind::Map: return Value::integer(static_cast<int64_t>(raw.asComposite().size()));
        default: return fail(util::format("len of type %s", typeName(raw)));
    }
}

// ---- Printing and escaping ---------------------------------------------

std::vector<Value> printable(std::span<const Value> args) {
    // Missing values become Nil, so the Sprint functions receive a nil value rather than an
    // invalid one.
    std::vector<Value> v(args.begin(), args.end());
    for (auto& a : v)
        if (!a.valid()) a = Value::nil();
    return v;
}

// The text an escaping function works on: its one text argument, or all
// arguments printed, with "<no value>" for nil.
std::string escapeInput(std::span<const Value> args) {
    // A lone text argument is used as it is; any other arguments, even one number, go through
    // Sprint first.
    if (args.size() == 1 && args[0].kind() == Kind::String) return std::string(args[0].asString());
    std::vector<Value> v(args.begin(), args.end());
    for (auto& a : v)
        if (!a.valid() || a.kind() == Kind::Nil) a = Value::view("<no value>");
    return util::Sprint(v);
}

std::string htmlEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '"': out += "&#34;"; break;
            case '\'': out += "&#39;"; break;
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // A NUL byte becomes the UTF-8 bytes of U+FFFD; every other byte, non-ASCII ones
            // included, passes through unchanged.
            case '\0': out += "\xEF\xBF\xBD"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

void appendHexEscape(std::string& out, char32_t r) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<uint32_t>(r), 16);
    out += "\\u";
    for (auto n = end - buf; n < 4; ++n) out.push_back('0');
    for (char* p = buf; p != end; ++p) out.push_back(*p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p);
}

std::string jsEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '\\': out += "\\\\"; break;
                case '\'': out += "\\'"; break;
                case '"': out += "\\\""; break;
                case '<': out += "\\u003C"; break;
                case '>': out += "\\u003E"; break;
                case '&': out += "\\u0026"; break;
                case '=': out += "\\u003D"; break;
                default:
                    if (c < ' ') {
                        appendHexEscape(out, c);
                    } else {
                        out.push_back(static_cast<char>(c));
                    }
            }
            ++i;
            continue;
        }
        // Beyond ASCII, one decoded character is consumed per step; printable ones keep their
        // original bytes, the rest are escaped by rune.
        auto d = util::utf8::decode(s.substr(i));
        if (util::utf8::isPrint(d.rune)) {
            out += s.substr(i, d.width);
        } else {
            appendHexEscape(out, d.rune);
        }
        i += d.width;
    }
    return out;
}

// Letters, digits and -_.~ stay, a space becomes +, and every other byte becomes %XX in upper
// case, so "a b/c" gives "a+b%2Fc".
std::string queryEscape(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

// Zero numbers, empty texts and byte slices, empty lists and maps, nil and missing values are
// false; every record is true.
bool isTrue(const Value& v) {
    switch (v.kind()) {
        case Kind::Invalid:
        case Kind::Nil: return false;
        case Kind::Bool: return v.asBool();
        case Kind::Int: return v.asInt() != 0;
        case Kind::Uint: return v.asUint() != 0;
        case Kind::Float: return v.asFloat() != 0;
        case Kind::String:
        case Kind::Bytes: return !v.asString().empty();
        case Kind::List:
        case Kind::Map: return v.asComposite().size() > 0;
        case Kind::Record: return true;
    }
    return false;
}

// Names values in Go spelling for the error messages above: a byte taken by index is "uint8",
// other uints "uint"; lists, maps and records give their composite's own type name.
std::string typeName(const Value& v) {
    switch (v.kind()) {
        case Kind::Invalid:
        case Kind::Nil: return "<nil>";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::Uint: return v.isByte() ? "uint8" : "uint";
        case Kind::Float: return "float64";
        case Kind::String: return "string";
        case Kind::Bytes: return "[]uint8";
        default: return v.asComposite().typeName();
    }
}

namespace {

// eq's errors pass through unchanged; ne is registered with two arguments, while eq accepts more.
Result<Value> ne(std::span<const Value> args) {
    auto e = eq(args);
    if (!e) return e;
    return Value::boolean(!e->asBool());
}

// lt, le, gt and ge: `compare` is less or lessOrEqual, `negate` turns its answer around.
template <Result<bool> (*compare)(const Value&, const Value&), bool negate>
Result<Value> ordered(std::span<const Value> args) {
    // gt is not (a <= b) and ge is not (a < b): gt 3 2 computes le 3 2 = false and returns true.
    auto r = compare(args[0], args[1]);
    if (!r) return r.error();
    return Value::boolean(*r != negate);
}

Result<Value> call(std::span<const Value> args) {
    // Functions are not values here, so every call fails like a call of a non-function.
    Value fn = indirect(args[0]);
    if (!fn.valid()) return fail("call of nil");
    return fail(util::format("non-function of type %s", typeName(fn)));
}

const Signature kValues{{ArgKind::Value, ArgKind::Value}, true};  // at least one
const Signature kOne{{ArgKind::Value}, false};
const Signature kTwo{{ArgKind::Value, ArgKind::Value}, false};
const Signature kPrinting{{ArgKind::Interface}, true};
const Signature kFormat{{ArgKind::Text, ArgKind::Interface}, true};

// and and or carry no function, only a ShortCircuit tag; gt and ge reuse the le and lt comparisons
// with the answer negated.
const FunctionDef kBuiltins[] = {
    {"and", kValues, nullptr, ShortCircuit::And},
    {"or", kValues, nullptr, ShortCircuit::Or},
    {"not", kOne, [](std::span<const Value> a) -> Result<Value> { return Value::boolean(!isTrue(a[0])); }},
    {"len", kOne, [](std::span<const Value> a) { return length(a[0]); }},
    {"index", kValues, index},
    {"slice", kValues, slice},
    {"print", kPrinting, [](std::span<const Value> a) -> Result<Value> { return Value::text(util::Sprint(printable(a))); }},
    {"printf", kFormat,
     [](std::span<const Value> a) -> Result<Value> {
         // The format text is the first argument, read as a string; only the remaining arguments
         // are made printable.
         return Value::text(util::Sprintf(a[0].asString(), printable(a.subspan(1))));
     }},
    {"println", kPrinting,
     [](std::span<const Value> a) -> Result<Value> { return Value::text(util::Sprintln(printable(a))); }},
    {"html", kPrinting, [](std::span<const Value> a) -> Result<Value> { return Value::text(htmlEscape(escapeInput(a))); }},
    {"js", kPrinting, [](std::span<const Value> a) -> Result<Value> { return Value::text(jsEscape(escapeInput(a))); }},
    {"urlquery", kPrinting,
     [](std::span<const Value> a) -> Result<Value> { return Value::text(queryEscape(escapeInput(a))); }},
    {"call", kValues, call},
    {"eq", kValues, eq},
    {"ne", kTwo, ne},
    {"lt", kTwo, ordered<less, false>},
    {"le", kTwo, ordered<lessOrEqual, false>},
    {"gt", kTwo, ordered<lessOrEqual, true>},
    {"ge", kTwo, ordered<less, true>},
};

}  // namespace

// Linear search over the fixed table; an unknown name gives nullptr.
const FunctionDef* findBuiltin(std::string_view name) {
    for (const auto& f : kBuiltins)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace engine::detail
