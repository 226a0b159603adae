/*
 * Lists the embedded templates, building the list once on first use, and finds a template's text
 * by key by scanning the embedded files on each call.
 */
#include "templates/catalogue.h"

#include "templates/embedded.h"

namespace templates {

const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        for (const EmbeddedFile& file : EmbeddedFiles()) e.push_back({file.name, file.description});
        return e;
    }();
    return entries;
}

util::Result<std::string> GetTemplateByName(std::string_view name) {
    std::string_view key = name;
    // "se.tpl" and "se" both look up "se". A bare ".tpl" stays whole.
    if (key.size() > 4 && key.substr(key.size() - 4) == ".tpl") key.remove_suffix(4);
    for (const EmbeddedFile& file : EmbeddedFiles())
        if (file.key == key) return std::string(file.text);
    return util::Error{"No such template!"};
}

}  // namespace templates
