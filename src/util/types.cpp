/*
 * Two fixed name tables, searched by exact, case-sensitive match. The qualified "sql." null types
 * appear only in kBuiltin, so IsNullType accepts just the bare names, while IsBuiltinGoType
 * accepts both forms.
 */
#include "util/types.h"

#include <algorithm>
#include <array>

namespace util {

namespace {

constexpr std::array<std::string_view, 28> kBuiltin = {
    "string",
    "sql.NullString", "sql.NullBool", "sql.NullInt32", "sql.NullInt64", "sql.NullFloat64", "sql.NullTime",
    "NullString", "NullBool", "NullInt32", "NullInt64", "NullFloat64", "NullTime",
    "int", "int8", "int16", "int32", "int64",
    "uint", "uint8", "uint16", "uint32", "uint64",
    "float32", "float64",
    "time.Time", "template.HTML", "bool",
};

constexpr std::array<std::string_view, 6> kNull = {
    "NullString", "NullBool", "NullInt32", "NullInt64", "NullFloat64", "NullTime",
};

}  // namespace

bool IsBuiltinGoType(std::string_view t) {
    return std::find(kBuiltin.begin(), kBuiltin.end(), t) != kBuiltin.end();
}

bool IsNullType(std::string_view t) { return std::find(kNull.begin(), kNull.end(), t) != kNull.end(); }

}  // namespace util
