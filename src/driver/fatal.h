// The texts of the errors that end a run. The pipeline returns them as
// values; Main prints the one it gets on standard error and exits with 1.
#pragma once

#include <string_view>

#include "util/result.h"
#include "util/source.h"

namespace driver {

// "<heading>: <message>\n" as the error's message; when the texts are
// known, the place follows: the located lines, or the definition file.
util::Error Fatal(std::string_view heading, const util::Error& err, const util::Sources* sources = nullptr);

// The message and a line feed (nothing for an empty message).
util::Error Fatal(std::string_view message);

}  // namespace driver
