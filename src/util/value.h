// A dynamically typed, non-copying view of data. The template engine reads
// data only through Value, and the formatting module prints Values, so
// neither needs to know the model: the model (and tests) adapt their own
// records with the helpers in value_adapters.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util {

enum class Kind {
    Invalid,  // no value at all (Go's invalid reflect.Value, printed "<no value>")
    Nil,      // the nil constant
    Bool,
    Int,
    Uint,
    Float,
    String,
    Bytes,    // a byte slice: printed as numbers by %v, as text by %s and %q
    List,
    Map,
    Record,
};

class Composite;

// A small handle: scalars are held inline, texts are either views of data
// that outlives the handle or owned, composites are shared views.
class Value {
public:
    Value() = default;  // Invalid

    static Value nil() { Value v; v.kind_ = Kind::Nil; return v; }
    static Value boolean(bool b) { Value v; v.kind_ = Kind::Bool; v.n_.b = b; return v; }
    static Value integer(int64_t i) { Value v; v.kind_ = Kind::Int; v.n_.i = i; return v; }
    static Value unsignedInteger(uint64_t u) { Value v; v.kind_ = Kind::Uint; v.n_.u = u; return v; }
    // A byte taken from a text: an unsigned integer whose type is uint8.
    static Value byte(uint8_t b) { Value v = unsignedInteger(b); v.byte_ = true; return v; }
    static Value floating(double f) { Value v; v.kind_ = Kind::Float; v.n_.f = f; return v; }
    // Refers to text that must outlive every copy of the handle.
    static Value view(std::string_view s) { Value v; v.kind_ = Kind::String; v.s_ = s; return v; }
    // Holds its own text.
    static Value text(std::string s) { return owning(Kind::String, std::move(s)); }
    static Value bytes(std::string b) { return owning(Kind::Bytes, std::move(b)); }
    static Value composite(std::shared_ptr<const Composite> c);

    Kind kind() const { return kind_; }
    bool valid() const { return kind_ != Kind::Invalid; }
    bool isByte() const { return byte_; }

    bool asBool() const { return n_.b; }
    int64_t asInt() const { return n_.i; }
    uint64_t asUint() const { return n_.u; }
    double asFloat() const { return n_.f; }
    std::string_view asString() const { return s_; }        // String and Bytes
    const Composite& asComposite() const { return *comp_; }  // List, Map and Record
    const std::shared_ptr<const Composite>& compositePtr() const { return comp_; }

private:
    static Value owning(Kind k, std::string s) {
        Value v;
        v.kind_ = k;
        v.own_ = std::make_shared<const std::string>(std::move(s));
        v.s_ = *v.own_;
        return v;
    }

    Kind kind_ = Kind::Invalid;
    bool byte_ = false;
    union {
        bool b;
        int64_t i;
        uint64_t u;
        double f;
    } n_{};
    std::string_view s_;
    std::shared_ptr<const std::string> own_;
    std::shared_ptr<const Composite> comp_;
};

// Lists, maps with text keys, and records. Only the operations of the
// composite's kind are meaningful; the others keep their defaults.
class Composite {
public:
    virtual ~Composite() = default;
    virtual Kind kind() const = 0;  // List, Map or Record
    // Go-style type name for messages and %T, e.g. "[]string", "map[string]int", "model.Func".
    virtual std::string typeName() const = 0;

    // Lists and maps.
    virtual size_t size() const { return 0; }
    // Lists: how far the list may be re-sliced (a sub-list keeps the rest of
    // the list it was cut from), and whether it is a nil list (the zero value
    // of a list type: empty, but unequal to an empty list).
    virtual size_t capacity() const { return size(); }
    virtual bool isNil() const { return false; }
    virtual Value at(size_t) const { return {}; }
    // Maps: keys in ascending byte order; an entry by key; the zero value of
    // the element type (what a missing key yields under "missingkey=zero").
    virtual std::vector<std::string_view> keys() const { return {}; }
    virtual std::optional<Value> get(std::string_view) const { return std::nullopt; }
    virtual Value zero() const { return {}; }

    // Records: field names in declaration order, a field by position, and a
    // field or argument-less method by name (nullopt: the record has no such name).
    virtual const std::vector<std::string_view>& fieldNames() const;
    virtual Value fieldAt(size_t) const { return {}; }
    virtual std::optional<Value> field(std::string_view) const { return std::nullopt; }

    // The record's own text form (like a String method), used when it is printed.
    virtual std::optional<std::string> text() const { return std::nullopt; }
};

inline Value Value::composite(std::shared_ptr<const Composite> c) {
    Value v;
    v.kind_ = c->kind();
    v.comp_ = std::move(c);
    return v;
}

inline const std::vector<std::string_view>& Composite::fieldNames() const {
    static const std::vector<std::string_view> none;
    return none;
}

}  // namespace util
