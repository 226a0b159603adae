// Writes generated output into the files that its //FILE: lines name.
#pragma once

#include <string>
#include <string_view>

#include "util/result.h"

namespace cut {

// Cuts the input at its marker lines and writes each section below basedir,
// creating missing directories. Returns the first system error, if any.
util::Status Cut(std::string_view input, std::string basedir, bool trace, bool quiet);

}  // namespace cut
