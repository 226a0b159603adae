// The program's version: the project version, plus "+" and the git
// description (e.g. "0.1.0+234d3d6-dirty") when built from a git checkout.
#pragma once

#include <string_view>

namespace driver {

std::string_view Version();

}  // namespace driver
