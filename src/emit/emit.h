// Runs a template over an Envelope with the generator's function map.
#pragma once

#include <string>
#include <string_view>

#include "model/model.h"
#include "util/result.h"

namespace emit {

// The text the template prints for the envelope, or the first error
// ("Emit() parsing template, ...", "Emit() executing template, ..." or
// "TypeValidation() ...", each ending with a line feed). When the template
// calls `fail`, the error is its message alone, after "`source`: " when a
// source (the definition file's name) is given.
util::Result<std::string> Emit(const model::Envelope& envelope, std::string_view templ,
                               std::string_view source = {});

}  // namespace emit
