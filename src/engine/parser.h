// The parser: turns a template text into the trees of a Set.
#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "engine/set.h"
#include "util/result.h"

namespace engine::detail {

// Reads `text` as the template `name`; the Set holds a copy of the text that
// the trees view. The first fault of form is returned as
// "template: NAME:LINE: what went wrong".
util::Result<std::shared_ptr<const Set>> parse(std::string_view name, std::string_view text, const FuncMap& funcs,
                                               const Options& options);

// Go's rules for the text of a quoted literal: a double-quoted string with
// escapes, a raw string (carriage returns dropped), or a character constant.
// False when the literal is malformed.
bool unquoteString(std::string_view quoted, std::string& out);
bool unquoteChar(std::string_view quoted, char32_t& out);

}  // namespace engine::detail
