// The executor: runs a tree of a Set over a data value.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/set.h"
#include "util/result.h"
#include "util/value.h"

namespace engine::detail {

// Runs `tree` with `data` as dot and $, appending its output to `out`.
// Errors read "template: NAME:LINE:COL: executing "TREE" at <NODE>: what went wrong".
util::Status execute(const Set& set, const Tree& tree, std::string& out, const util::Value& data);
// The same, passing the text on to `out` in pieces.
util::Status execute(const Set& set, const Tree& tree, Output& out, const util::Value& data);

}  // namespace engine::detail
