// JSON text of a Value: records as objects (fields in order), lists as
// arrays, maps as objects with sorted keys; <, > and & escaped as Go does.
#pragma once

#include <string>

#include "util/value.h"

namespace util {

std::string ToJson(const Value& v);

}  // namespace util
