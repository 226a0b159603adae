/*
 * Tests emit::Tables, the lookup tables that map Go type names to Java types, getter and setter
 * names, protobuf types and Go and Java format specifiers, and that collect types a template
 * declares invalid. A lookup whose key has no entry returns the key unchanged. Each Put writes one
 * table and returns an empty string, and reset restores every table's initial entries and empties
 * the invalid-type map. translatePbNullTypeName and its unescaped form are free functions that
 * need no Tables.
 */
#include "emit/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using emit::Tables;

// Java type, getter and setter are three tables with the same initial keys. The sql. prefix is
// optional for the Null types, and keys match exactly, so "Int64" or "*int64" come back as given.
TEST(Translate, JavaTablesInitialEntries) {
    struct {
        const char* goType;
        const char* javaType;
        const char* getter;
        const char* setter;
    } rows[] = {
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
        {"float32", "Float", "getFloat", "setFloat"},
        {"sql.NullFloat64", "Double", "getDouble", "setDouble"},
        {"NullFloat64", "Double", "getDouble", "setDouble"},
        {"time.Time", "java.sql.Date", "getDate", "setDate"},
        {"sql.NullTime", "java.sql.Date", "getDate", "setDate"},
        {"template.HTML", "String", "getString", "setString"},
        {"NullTime", "java.sql.Date", "getDate", "setDate"},
        // Unknown keys, compared exactly, come back unchanged.
        {"uuid.UUID", "uuid.UUID", "uuid.UUID", "uuid.UUID"},
        {"*int64", "*int64", "*int64", "*int64"},
        {"[]string", "[]string", "[]string", "[]string"},
        {"Int64", "Int64", "Int64", "Int64"},
        {"", "", "", ""},
    };
    // A default-constructed Tables already holds the initial entries, and a const one is enough
    // because lookups change nothing.
    const Tables t;
    for (const auto& r : rows) {
        EXPECT_EQ(t.translateJavaType(r.goType), r.javaType) << r.goType;
        EXPECT_EQ(t.translateJavaTypeGetter(r.goType), r.getter) << r.goType;
        EXPECT_EQ(t.translateJavaTypeSetter(r.goType), r.setter) << r.goType;
    }
}

// The int types map to fixed-width signed protobuf types. For time.Time and sql.NullInt64 the
// protobuf lookup passes the name through, and the two format tables part, Go giving "%v" and Java
// "%s".
TEST(Translate, PbAndFormatTablesInitialEntries) {
    struct {
        const char* goType;
        const char* pb;
        const char* format;
        const char* javaFormat;
    } rows[] = {
        {"bool", "boolean", "%d", "%d"},
        {"int", "sfixed32", "%d", "%d"},
        {"int32", "sfixed32", "%d", "%d"},
        {"int64", "sfixed64", "%d", "%d"},
        {"float32", "float", "%9.2f", "%9.2f"},
        {"float64", "double", "%9.2f", "%9.2f"},
        {"string", "string", "%s", "%s"},
        {"time.Time", "time.Time", "%v", "%s"},
        {"sql.NullInt64", "sql.NullInt64", "%v", "%s"},
    };
    const Tables t;
    for (const auto& r : rows) {
        EXPECT_EQ(t.translatePbType(r.goType), r.pb) << r.goType;
        EXPECT_EQ(t.translateFormatSpec(r.goType), r.format) << r.goType;
        EXPECT_EQ(t.translateJavaFormatSpec(r.goType), r.javaFormat) << r.goType;
    }
}

// A Put changes only its own table, replaces an existing entry, prints
// nothing, and is gone after reset.
TEST(Translate, PutChangesOneTableUntilReset) {
    Tables t;
    EXPECT_EQ(t.translateJavaType("uuid.UUID"), "uuid.UUID");
    EXPECT_EQ(t.translateJavaTypePut("uuid.UUID", "String"), "");
    EXPECT_EQ(t.translateJavaType("uuid.UUID"), "String");

    // The Put replaces only the Java type; int64's getter and setter still come from their own
    // tables.
    EXPECT_EQ(t.translateJavaTypePut("int64", "long"), "");
    EXPECT_EQ(t.translateJavaType("int64"), "long");
    EXPECT_EQ(t.translateJavaTypeGetter("int64"), "getLong");
    EXPECT_EQ(t.translateJavaTypeSetter("int64"), "setLong");

    // A key may be added to the getter and setter tables alone, and its Java type then still falls
    // back to the key itself.
    EXPECT_EQ(t.translateJavaTypeGetterPut("yourGoType", "getYourJavaType"), "");
    EXPECT_EQ(t.translateJavaTypeSetterPut("yourGoType", "setYourJavaType"), "");
    EXPECT_EQ(t.translateJavaTypeGetter("yourGoType"), "getYourJavaType");
    EXPECT_EQ(t.translateJavaTypeSetter("yourGoType"), "setYourJavaType");
    EXPECT_EQ(t.translateJavaType("yourGoType"), "yourGoType");

    EXPECT_EQ(t.translatePbTypePut("time", "google.protobuf.Timestamp"), "");
    EXPECT_EQ(t.translatePbType("time"), "google.protobuf.Timestamp");
    // NullTime resolves through the protobuf entry for "time", so the Put on "time" changes it
    // too; after reset it gives "time" again.
    EXPECT_EQ(t.translatePbNullTypeType("NullTime"), "google.protobuf.Timestamp");

    // The Go and Java format tables are separate. A Go Put on time.Time finds Java already at
    // "%s", and a Java Put on bool leaves Go at "%d".
    EXPECT_EQ(t.translateFormatSpecPut("time.Time", "%s"), "");
    EXPECT_EQ(t.translateFormatSpec("time.Time"), "%s");
    EXPECT_EQ(t.translateJavaFormatSpec("time.Time"), "%s");
    EXPECT_EQ(t.translateJavaFormatSpecPut("bool", "%b"), "");
    EXPECT_EQ(t.translateJavaFormatSpec("bool"), "%b");
    EXPECT_EQ(t.translateFormatSpec("bool"), "%d");

    // reset drops every Put, restoring replaced entries and removing added keys such as
    // "yourGoType".
    t.reset();
    EXPECT_EQ(t.translateJavaType("uuid.UUID"), "uuid.UUID");
    EXPECT_EQ(t.translateJavaType("int64"), "Long");
    EXPECT_EQ(t.translateJavaTypeSetter("yourGoType"), "yourGoType");
    EXPECT_EQ(t.translatePbNullTypeType("NullTime"), "time");
    EXPECT_EQ(t.translateFormatSpec("time.Time"), "%v");
    EXPECT_EQ(t.translateJavaFormatSpec("bool"), "%d");
}

TEST(Translate, InvalidTypesCollectedUntilReset) {
    Tables t;
    EXPECT_TRUE(t.invalidTypeMap().empty());
    EXPECT_EQ(t.invalidTypePut("time.Time", "no dates"), "");
    // A second Put for the same type replaces its reason, so the map keeps one entry per type,
    // ordered by key.
    EXPECT_EQ(t.invalidTypePut("time.Time", "no dates in this template"), "");
    EXPECT_EQ(t.invalidTypePut("uuid.UUID", "no uuids"), "");
    EXPECT_EQ(t.invalidTypeMap(), (Tables::InvalidTypeMap{{"time.Time", "no dates in this template"},
                                                          {"uuid.UUID", "no uuids"}}));
    // Declaring a type invalid does not change its translations.
    EXPECT_EQ(t.translateJavaType("time.Time"), "java.sql.Date");
    // reset also forgets every invalid type, so each fresh run starts with an empty map.
    t.reset();
    EXPECT_TRUE(t.invalidTypeMap().empty());
}

TEST(Translate, NullTypes) {
    struct {
        const char* in;
        const char* type;
        const char* name;
        const char* unescaped;
    } rows[] = {
        {"NullInt64", "sfixed64", "Int64", "Int64"},
        {"NullInt32", "sfixed32", "Int32", "Int32"},
        {"NullString", "string", "String_", "String"},
        {"NullBool", "boolean", "Bool", "Bool"},
        {"NullFloat64", "double", "Float64", "Float64"},
        {"NullTime", "time", "Time", "Time"},
        {"sql.NullString", "sql.NullString", "sql.NullString", "sql.NullString"},
        {"sql.NullInt64", "sql.NullInt64", "sql.NullInt64", "sql.NullInt64"},
        {"Null", "", "", ""},
        {"int64", "int64", "int64", "int64"},
        {"nullString", "nullString", "nullString", "nullString"},
    };
    const Tables t;
    // Only a leading "Null" with a capital N is stripped: "nullString" and "sql.NullString" stay
    // as they are, and "Null" alone gives "". The type comes from the protobuf table for the rest
    // with its first letter lowered, so "NullInt64" looks up "int64" and gets "sfixed64". The
    // escaped name turns "String" into "String_", while the unescaped one leaves it.
    for (const auto& r : rows) {
        EXPECT_EQ(t.translatePbNullTypeType(r.in), r.type) << r.in;
        EXPECT_EQ(emit::translatePbNullTypeName(r.in), r.name) << r.in;
        EXPECT_EQ(emit::translatePbNullTypeNameUnescaped(r.in), r.unescaped) << r.in;
    }
}

}  // namespace
