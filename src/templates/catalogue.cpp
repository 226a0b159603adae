#include "templates/catalogue.h"

#include "templates/embedded.h"

namespace templates {

const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries = {
        {"se.tpl", "regular template, every function returns result plus error"},
        {"s.tpl", "regular template, every function returns result but no error"},
        {"gq.tpl", "special template typically used for rapidly written data massaging scripts"},
        {"ws.tpl", "template used for generating webservices"},
        {"jt.tpl", "template used for generating both go and java (jdbc template) code"},
    };
    return entries;
}

util::Result<std::string> GetTemplateByName(std::string_view name) {
    std::string_view key = name;
    if (key.size() > 4 && key.substr(key.size() - 4) == ".tpl") key.remove_suffix(4);
    for (const auto& entry : Catalogue()) {
        if (entry.name.substr(0, entry.name.size() - 4) != key) continue;
        for (const auto& file : EmbeddedFiles())
            if (file.key == key) return std::string(file.text);
    }
    return util::Error{"No such template!"};
}

}  // namespace templates
