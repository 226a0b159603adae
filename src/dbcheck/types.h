// Which Go (and Java) types can carry which PostgreSQL types: the table that
// result columns and query parameters are checked against.
#pragma once

#include <string>
#include <string_view>

namespace dbcheck {

using TypeOid = unsigned int;

// The families of server types the checks tell apart. Unknown covers every
// type the table does not list (user types, enums, arrays): checks say
// nothing about those.
enum class Family { Unknown, Integer, Float, Numeric, Text, Time, Bool, Bytes, Other };

struct ServerType {
    Family family = Family::Unknown;
    std::string_view name;  // SQL name, e.g. "integer"
    int bits = 0;           // width of integer types
};
ServerType ServerTypeOf(TypeOid oid);

// What a Go type of the model is to the checks.
struct GoType {
    bool known = false;     // one of the built-in scalar or null types
    bool nullable = false;  // sql.Null* or Null*
    Family family = Family::Unknown;
    int bits = 0;           // width of integer types
};
GoType GoTypeOf(std::string_view goType);

// Whether a column of type t scans into a Go value of type g without failing
// (string takes every column: Go converts any value to text).
bool ColumnFitsGo(const GoType& g, const ServerType& t);
// Whether a Go value of type g, bound as a parameter, can be read by the
// server as type t.
bool ParamFitsGo(const GoType& g, const ServerType& t);
// Whether an integer column may hold values wider than g (a warning, not a failure).
bool MayOverflow(const GoType& g, const ServerType& t);

// The sql.Null* type that holds what goType holds, plus NULL.
std::string NullTypeFor(std::string_view goType);

}  // namespace dbcheck
