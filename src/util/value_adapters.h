// Views that present standard containers and plain records as Values
// without copying them. A record type describes itself once, in a
// RecordType table (field names in declaration order, each with a getter);
// the template engine, the JSON encoder and the dump all read that table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/value.h"

namespace util {

inline Value toValue(const std::string& s) { return Value::view(s); }
inline Value toValue(std::string_view s) { return Value::view(s); }
inline Value toValue(const char* s) { return Value::view(s); }
inline Value toValue(const Value& v) { return v; }
inline Value toValue(bool b) { return Value::boolean(b); }
inline Value toValue(int v) { return Value::integer(v); }
inline Value toValue(int64_t v) { return Value::integer(v); }
inline Value toValue(size_t v) { return Value::integer(static_cast<int64_t>(v)); }

// Zero values of element types, for missing map keys.
template <class T> struct ZeroOf;
template <> struct ZeroOf<std::string> { static Value get() { return Value::view(""); } };
template <> struct ZeroOf<int> { static Value get() { return Value::integer(0); } };
template <> struct ZeroOf<int64_t> { static Value get() { return Value::integer(0); } };
template <> struct ZeroOf<bool> { static Value get() { return Value::boolean(false); } };

// Go-style type names of element types, for messages and %T.
template <class T> struct TypeNameOf { static std::string get() { return T::kTypeName; } };
template <> struct TypeNameOf<std::string> { static std::string get() { return "string"; } };
template <> struct TypeNameOf<int> { static std::string get() { return "int"; } };
template <> struct TypeNameOf<int64_t> { static std::string get() { return "int"; } };
template <> struct TypeNameOf<bool> { static std::string get() { return "bool"; } };

template <class T>
class ListView final : public Composite {
public:
    explicit ListView(const std::vector<T>& v, bool nil = false) : v_(v), nil_(nil) {}
    Kind kind() const override { return Kind::List; }
    bool isNil() const override { return nil_; }
    std::string typeName() const override { return "[]" + TypeNameOf<T>::get(); }
    size_t size() const override { return v_.size(); }
    Value at(size_t i) const override { return toValue(v_[i]); }

private:
    const std::vector<T>& v_;
    bool nil_;
};

template <class T>
Value toValue(const std::vector<T>& v) {
    return Value::composite(std::make_shared<ListView<T>>(v));
}

template <class T>
struct TypeNameOf<std::vector<T>> { static std::string get() { return "[]" + TypeNameOf<T>::get(); } };
// The zero value of a list type is a nil list.
template <class T>
struct ZeroOf<std::vector<T>> {
    static Value get() {
        static const std::vector<T> empty;
        return Value::composite(std::make_shared<ListView<T>>(empty, true));
    }
};

template <class T>
class MapView final : public Composite {
public:
    explicit MapView(const std::map<std::string, T>& m) : m_(m) {}
    Kind kind() const override { return Kind::Map; }
    std::string typeName() const override { return "map[string]" + TypeNameOf<T>::get(); }
    size_t size() const override { return m_.size(); }
    std::vector<std::string_view> keys() const override {
        std::vector<std::string_view> k;
        k.reserve(m_.size());
        for (const auto& e : m_) k.push_back(e.first);  // std::map is already in byte order
        return k;
    }
    std::optional<Value> get(std::string_view key) const override {
        auto it = m_.find(std::string(key));
        if (it == m_.end()) return std::nullopt;
        return toValue(it->second);
    }
    Value zero() const override { return ZeroOf<T>::get(); }

private:
    const std::map<std::string, T>& m_;
};

template <class T>
Value toValue(const std::map<std::string, T>& m) {
    return Value::composite(std::make_shared<MapView<T>>(m));
}

// The one description of a record type.
template <class R>
struct FieldDef {
    std::string_view name;
    Value (*get)(const R&);
};

template <class R>
struct RecordType {
    std::string_view typeName;
    std::vector<FieldDef<R>> fields;
    // Argument-less operations reachable by name but not printed or encoded as fields.
    std::vector<FieldDef<R>> methods = {};
    // The record's text form, or nullptr when it has none.
    std::string (*text)(const R&) = nullptr;

    std::vector<std::string_view> names() const {
        std::vector<std::string_view> n;
        for (const auto& f : fields) n.push_back(f.name);
        return n;
    }
    const FieldDef<R>* find(std::string_view name) const {
        for (const auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
};

// What a record's view needs besides the record: its type table, the
// field names in order and an index from name to field position.
template <class R>
struct RecordLayout {
    explicit RecordLayout(const RecordType<R>& type) : t(type), names(type.names()) {
        for (size_t i = 0; i < names.size(); ++i) index.emplace(names[i], i);
    }
    const RecordType<R>& t;
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, size_t> index;
};

template <class R>
class RecordView final : public Composite {
public:
    RecordView(const R& r, const RecordLayout<R>& layout) : r_(r), l_(layout) {}
    Kind kind() const override { return Kind::Record; }
    std::string typeName() const override { return std::string(l_.t.typeName); }
    const std::vector<std::string_view>& fieldNames() const override { return l_.names; }
    Value fieldAt(size_t i) const override { return l_.t.fields[i].get(r_); }
    std::optional<Value> field(std::string_view name) const override {
        if (auto it = l_.index.find(name); it != l_.index.end()) return l_.t.fields[it->second].get(r_);
        for (const auto& m : l_.t.methods)
            if (m.name == name) return m.get(r_);
        return std::nullopt;
    }
    std::optional<std::string> text() const override {
        if (l_.t.text == nullptr) return std::nullopt;
        return l_.t.text(r_);
    }

private:
    const R& r_;
    const RecordLayout<R>& l_;
};

// A record's Value, given its type table (a function-local static in the caller).
template <class R>
Value recordValue(const R& r, const RecordType<R>& t) {
    static const RecordLayout<R> layout(t);
    return Value::composite(std::make_shared<RecordView<R>>(r, layout));
}

}  // namespace util
