// The built-in templates, embedded into the program from templates/*.tpl.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace templates {

struct Entry {
    std::string_view name;         // file name, e.g. "se.tpl"
    std::string_view description;  // one line for the listing
};

// The catalogue in listing order.
const std::vector<Entry>& Catalogue();

// The template text for a name ("se" or "se.tpl", case-sensitive), or the
// error "No such template!".
util::Result<std::string> GetTemplateByName(std::string_view name);

}  // namespace templates
