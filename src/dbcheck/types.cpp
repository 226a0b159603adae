/*
 * Maps PostgreSQL type OIDs and Go type names to the families the checks compare, using two fixed
 * tables searched linearly. A name or OID that is not listed gives a default value with known
 * false or family Unknown, which both fit checks accept. ColumnFitsGo judges scanning a result
 * column into a Go value, ParamFitsGo judges binding a Go value as a parameter, and MayOverflow
 * flags integer columns wider than the Go integer. NullTypeFor gives a plain Go type's nullable
 * wrapper from the same Go table.
 */
#include "dbcheck/types.h"

#include <array>

namespace dbcheck {

namespace {

// Pairs a fixed OID with what the checks know of that type.
struct ServerRow {
    TypeOid oid;
    ServerType type;
};

// The built-in types of pg_type.h, by their fixed OIDs.
constexpr std::array<ServerRow, 27> kServerTypes = {{
    {16, {Family::Bool, "boolean", 0}},
    {17, {Family::Bytes, "bytea", 0}},
    {18, {Family::Text, "\"char\"", 0}},
    {19, {Family::Text, "name", 0}},
    {20, {Family::Integer, "bigint", 64}},
    {21, {Family::Integer, "smallint", 16}},
    {23, {Family::Integer, "integer", 32}},
    {25, {Family::Text, "text", 0}},
    {26, {Family::Integer, "oid", 64}},
    {114, {Family::Other, "json", 0}},
    {142, {Family::Other, "xml", 0}},
    {650, {Family::Other, "cidr", 0}},
    {700, {Family::Float, "real", 0}},
    {701, {Family::Float, "double precision", 0}},
    {790, {Family::Other, "money", 0}},
    {829, {Family::Other, "macaddr", 0}},
    {869, {Family::Other, "inet", 0}},
    {1042, {Family::Text, "character", 0}},
    {1043, {Family::Text, "character varying", 0}},
    {1082, {Family::Time, "date", 0}},
    {1083, {Family::Other, "time without time zone", 0}},
    {1114, {Family::Time, "timestamp without time zone", 0}},
    {1184, {Family::Time, "timestamp with time zone", 0}},
    {1186, {Family::Other, "interval", 0}},
    {1266, {Family::Other, "time with time zone", 0}},
    {1700, {Family::Numeric, "numeric", 0}},
    {2950, {Family::Other, "uuid", 0}},
}};

// nullType is the wrapper that adds NULL to a plain type; it is empty for types that are already
// nullable.
struct GoRow {
    std::string_view name;
    GoType type;
    std::string_view nullType;
};

// Both the sql.Null* names and the bare Null* names are listed as nullable; bits holds the integer
// widths that MayOverflow compares.
constexpr std::array<GoRow, 28> kGoTypes = {{
    {"string", {true, false, Family::Text, 0}, "sql.NullString"},
    {"template.HTML", {true, false, Family::Text, 0}, "sql.NullString"},
    {"bool", {true, false, Family::Bool, 0}, "sql.NullBool"},
    {"int", {true, false, Family::Integer, 64}, "sql.NullInt64"},
    {"int8", {true, false, Family::Integer, 8}, "sql.NullInt32"},
    {"int16", {true, false, Family::Integer, 16}, "sql.NullInt32"},
    {"int32", {true, false, Family::Integer, 32}, "sql.NullInt32"},
    {"int64", {true, false, Family::Integer, 64}, "sql.NullInt64"},
    {"uint", {true, false, Family::Integer, 64}, "sql.NullInt64"},
    {"uint8", {true, false, Family::Integer, 8}, "sql.NullInt32"},
    {"uint16", {true, false, Family::Integer, 16}, "sql.NullInt32"},
    {"uint32", {true, false, Family::Integer, 32}, "sql.NullInt64"},
    {"uint64", {true, false, Family::Integer, 64}, "sql.NullInt64"},
    {"float32", {true, false, Family::Float, 0}, "sql.NullFloat64"},
    {"float64", {true, false, Family::Float, 0}, "sql.NullFloat64"},
    {"time.Time", {true, false, Family::Time, 0}, "sql.NullTime"},
    {"sql.NullString", {true, true, Family::Text, 0}, ""},
    {"sql.NullBool", {true, true, Family::Bool, 0}, ""},
    {"sql.NullInt32", {true, true, Family::Integer, 32}, ""},
    {"sql.NullInt64", {true, true, Family::Integer, 64}, ""},
    {"sql.NullFloat64", {true, true, Family::Float, 0}, ""},
    {"sql.NullTime", {true, true, Family::Time, 0}, ""},
    {"NullString", {true, true, Family::Text, 0}, ""},
    {"NullBool", {true, true, Family::Bool, 0}, ""},
    {"NullInt32", {true, true, Family::Integer, 32}, ""},
    {"NullInt64", {true, true, Family::Integer, 64}, ""},
    {"NullFloat64", {true, true, Family::Float, 0}, ""},
    {"NullTime", {true, true, Family::Time, 0}, ""},
}};

// Linear search by exact name, giving nullptr for an unlisted name; GoTypeOf and NullTypeFor both
// rely on it.
const GoRow* goRow(std::string_view name) {
    for (const GoRow& r : kGoTypes)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

// An unlisted OID, such as a user enum, gives the default: family Unknown and an empty name.
ServerType ServerTypeOf(TypeOid oid) {
    for (const ServerRow& r : kServerTypes)
        if (r.oid == oid) return r.type;
    return {};
}

GoType GoTypeOf(std::string_view goType) {
    const GoRow* r = goRow(goType);
    // An unlisted Go type gives known false, which both fit checks accept.
    return r ? r->type : GoType{};
}

bool ColumnFitsGo(const GoType& g, const ServerType& t) {
    // When either side is unknown nothing can be said, so the column passes.
    if (!g.known || t.family == Family::Unknown) return true;
    switch (g.family) {
        case Family::Text:
            return true;
        case Family::Float:
            // A Go float takes integer and numeric columns as well as floats.
            return t.family == Family::Float || t.family == Family::Numeric || t.family == Family::Integer;
        default:
            // Otherwise the families must match: Go int64 fits bigint but not numeric, and
            // time.Time fits date but not "time without time zone", which is Other.
            return t.family == g.family;
    }
}

bool ParamFitsGo(const GoType& g, const ServerType& t) {
    if (!g.known || t.family == Family::Unknown) return true;
    // Every value travels as text: a text parameter takes any of them.
    if (t.family == Family::Text) return true;
    switch (g.family) {
        case Family::Integer:
            // A Go integer bound to a real or numeric parameter is read fine, but an integer
            // parameter does not take a Go float.
            return t.family == Family::Integer || t.family == Family::Float || t.family == Family::Numeric;
        case Family::Float:
            return t.family == Family::Float || t.family == Family::Numeric;
        case Family::Text:
            // A string is read with the parameter type's input syntax: fine
            // for dates or uuids, but a number or truth value is a mistake.
            return t.family != Family::Integer && t.family != Family::Float && t.family != Family::Numeric &&
                   t.family != Family::Bool;
        default:
            // Bool and Time Go values need the same family on the server.
            return t.family == g.family;
    }
}

// True when the Go integer is narrower: Go int32 against a bigint column (64 bits) warns, while Go
// int64 against integer (32) does not.
bool MayOverflow(const GoType& g, const ServerType& t) {
    return g.known && g.family == Family::Integer && t.family == Family::Integer && g.bits < t.bits;
}

// "int" gives "sql.NullInt64"; a nullable or unlisted name gives an empty string.
std::string NullTypeFor(std::string_view goType) {
    const GoRow* r = goRow(goType);
    return r ? std::string(r->nullType) : std::string();
}

}  // namespace dbcheck
