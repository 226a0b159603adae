// The built-in templates as the build embedded them (generated source from
// templates/builtin.txt and templates/*.tpl), in listing order.
#pragma once

#include <string_view>
#include <vector>

namespace templates {

struct EmbeddedFile {
    std::string_view key;          // "se", "s", ...
    std::string_view name;         // "se.tpl"
    std::string_view description;  // the listing's line
    std::string_view text;         // the file's bytes, unchanged
};

const std::vector<EmbeddedFile>& EmbeddedFiles();

}  // namespace templates
