// One result of checking a definition: what the checks of -vet (and any
// other checker) hand to the driver's reporting.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/location.h"

namespace util {

enum class Severity { Error, Warning, Note };

struct Finding {
    Severity severity = Severity::Error;
    std::string message;
    std::optional<Location> where;
};

using Findings = std::vector<Finding>;

// "error", "warning" or "note".
const char* SeverityName(Severity s);

}  // namespace util
