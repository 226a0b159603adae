// The two fixed type lists that classify type names of definition files.
#pragma once

#include <string_view>

namespace util {

// One of the 28 built-in type names (texts, numbers, bool, time, the null types).
bool IsBuiltinGoType(std::string_view t);
// One of the 6 unqualified null types (NullString, NullBool, ...).
bool IsNullType(std::string_view t);

}  // namespace util
