// The template files as the build embedded them (generated source).
#pragma once

#include <string_view>
#include <vector>

namespace templates {

struct EmbeddedFile {
    std::string_view key;   // "se", "s", ...
    std::string_view text;  // the file's bytes, unchanged
};

const std::vector<EmbeddedFile>& EmbeddedFiles();

}  // namespace templates
