// The generator's template functions, bound to one run's translation tables.
#pragma once

#include <optional>
#include <string>

#include "emit/translate.h"
#include "engine/engine.h"

namespace emit {

// Set by the template function `fail`: the reason the template gave for
// refusing the definition it runs over.
struct Refusal {
    std::optional<std::string> reason;
};

// The functions of the function map; the table functions read and write
// `tables`, `fail` records its reason in `refusal` and ends the run.
engine::FuncMap FuncMap(Tables& tables, Refusal& refusal);

}  // namespace emit
