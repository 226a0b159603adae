// The generator's template functions, bound to one run's translation tables.
#pragma once

#include "emit/translate.h"
#include "engine/engine.h"

namespace emit {

// The 25 functions of the function map; the table functions read and write `tables`.
engine::FuncMap FuncMap(Tables& tables);

}  // namespace emit
