/*
 * Builds and serves the translation tables of Tables. reset() fills the three Java maps from one
 * row table, so each Go type listed there gets a type, a getter and a setter together. It copies
 * the protocol-buffer and format rows into their maps, and the Java format map starts as a copy of
 * the Go one. Lookups fall back to the key itself or to a default verb, and each Put replaces an
 * entry in place. The Null-type helpers strip a leading "Null" before their own mapping.
 */
#include "emit/translate.h"

#include <iterator>
#include <utility>

namespace emit {
namespace {

// One row per Go type; reset() splits each row across the Java type, getter and setter maps.
struct JavaRow {
    const char* goType;
    const char* javaType;
    const char* getter;
    const char* setter;
};

// Java type, ResultSet getter and PreparedStatement setter per Go type.
constexpr JavaRow kJavaRows[] = {
    {"bool", "Boolean", "getBoolean", "setBoolean"},
    {"sql.NullBool", "Boolean", "getBoolean", "setBoolean"},
    {"NullBool", "Boolean", "getBoolean", "setBoolean"},
    {"int", "Integer", "getInt", "setInt"},
    {"int32", "Integer", "getInt", "setInt"},
    {"int64", "Long", "getLong", "setLong"},
    {"sql.NullInt32", "Integer", "getInt", "setInt"},
    {"NullInt32", "Integer", "getInt", "setInt"},
    {"sql.NullInt64", "Long", "getLong", "setLong"},
    {"NullInt64", "Long", "getLong", "setLong"},
    {"string", "String", "getString", "setString"},
    {"sql.NullString", "String", "getString", "setString"},
    {"NullString", "String", "getString", "setString"},
    {"float64", "Double", "getDouble", "setDouble"},
    // float32 gets the setter that matches its getter, so that generated
    // batch code binds it with PreparedStatement.setFloat.
    {"float32", "Float", "getFloat", "setFloat"},
    {"sql.NullFloat64", "Double", "getDouble", "setDouble"},
    {"NullFloat64", "Double", "getDouble", "setDouble"},
    {"time.Time", "java.sql.Date", "getDate", "setDate"},
    {"sql.NullTime", "java.sql.Date", "getDate", "setDate"},
    {"template.HTML", "String", "getString", "setString"},
    {"NullTime", "java.sql.Date", "getDate", "setDate"},
};

constexpr std::pair<const char*, const char*> kPbRows[] = {
    {"bool", "boolean"},   {"int", "sfixed32"},  {"int32", "sfixed32"}, {"int64", "sfixed64"},
    {"float32", "float"}, {"float64", "double"}, {"string", "string"},
};

constexpr std::pair<const char*, const char*> kFormatRows[] = {
    {"bool", "%d"},      {"int", "%d"},       {"int32", "%d"},   {"int64", "%d"},
    {"string", "%s"},    {"float32", "%9.2f"}, {"float64", "%9.2f"},
};

constexpr std::string_view kNull = "Null";

// find takes the string_view directly, which the transparent std::less<> comparator of Map allows;
// the fallback text is copied only when the key is absent.
template <class Map>
std::string lookup(const Map& m, std::string_view key, std::string_view otherwise) {
    auto it = m.find(key);
    return std::string(it != m.end() ? std::string_view(it->second) : otherwise);
}

template <class Map>
std::string put(Map& m, std::string_view key, std::string_view value) {
    // insert_or_assign overwrites an existing entry, so a later Put for the same type replaces an
    // earlier one.
    m.insert_or_assign(std::string(key), std::string(value));
    return "";
}

}  // namespace

void Tables::reset() {
    // The clears are needed because emplace below keeps an existing entry, so a value set by a Put
    // would otherwise survive reset.
    javaTypeMap_.clear();
    javaTypeGetterMap_.clear();
    javaTypeSetterMap_.clear();
    for (const JavaRow& r : kJavaRows) {
        javaTypeMap_.emplace(r.goType, r.javaType);
        javaTypeGetterMap_.emplace(r.goType, r.getter);
        javaTypeSetterMap_.emplace(r.goType, r.setter);
    }
    pbTypeMap_ = Map(std::begin(kPbRows), std::end(kPbRows));
    formatSpecMap_ = Map(std::begin(kFormatRows), std::end(kFormatRows));
    // Same verbs as the Go map, but a separate copy, so a Put to one map leaves the other as it
    // was.
    javaFormatSpecMap_ = formatSpecMap_;
    invalidTypeMap_.clear();
}

std::string Tables::translateJavaType(std::string_view goType) const {
    return lookup(javaTypeMap_, goType, goType);
}
std::string Tables::translateJavaTypeGetter(std::string_view goType) const {
    return lookup(javaTypeGetterMap_, goType, goType);
}
std::string Tables::translateJavaTypeSetter(std::string_view goType) const {
    return lookup(javaTypeSetterMap_, goType, goType);
}
std::string Tables::translatePbType(std::string_view goType) const {
    return lookup(pbTypeMap_, goType, goType);
}
std::string Tables::translateFormatSpec(std::string_view goType) const {
    return lookup(formatSpecMap_, goType, "%v");
}
std::string Tables::translateJavaFormatSpec(std::string_view goType) const {
    return lookup(javaFormatSpecMap_, goType, "%s");
}

std::string Tables::translateJavaTypePut(std::string_view goType, std::string_view translation) {
    return put(javaTypeMap_, goType, translation);
}
std::string Tables::translateJavaTypeGetterPut(std::string_view goType, std::string_view translation) {
    return put(javaTypeGetterMap_, goType, translation);
}
std::string Tables::translateJavaTypeSetterPut(std::string_view goType, std::string_view translation) {
    return put(javaTypeSetterMap_, goType, translation);
}
std::string Tables::translatePbTypePut(std::string_view goType, std::string_view translation) {
    return put(pbTypeMap_, goType, translation);
}
std::string Tables::translateFormatSpecPut(std::string_view goType, std::string_view translation) {
    return put(formatSpecMap_, goType, translation);
}
std::string Tables::translateJavaFormatSpecPut(std::string_view goType, std::string_view translation) {
    return put(javaFormatSpecMap_, goType, translation);
}
std::string Tables::invalidTypePut(std::string_view goType, std::string_view errorMessage) {
    return put(invalidTypeMap_, goType, errorMessage);
}

std::string Tables::translatePbNullTypeType(std::string_view nulltype) const {
    // Example: "NullInt64" gives rest "int64", which kPbRows maps to "sfixed64" unless a Put
    // changed it; "NullFoo" gives "foo", which has no entry and comes back lower-cased.
    if (!nulltype.starts_with(kNull)) return std::string(nulltype);
    std::string rest(nulltype.substr(kNull.size()));
    for (char& c : rest) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lookup(pbTypeMap_, rest, rest);
}

std::string translatePbNullTypeName(std::string_view nulltype) {
    // Only the exact text "NullString" gets the trailing underscore; every other NullX goes
    // through the unescaped form.
    if (nulltype == "NullString") return "String_";
    return translatePbNullTypeNameUnescaped(nulltype);
}

std::string translatePbNullTypeNameUnescaped(std::string_view nulltype) {
    // The text "Null" alone gives the empty text.
    if (!nulltype.starts_with(kNull)) return std::string(nulltype);
    return std::string(nulltype.substr(kNull.size()));
}

}  // namespace emit
