// The package flag statement: `flag:` followed by words joined by "|".
#include "parse/internal.h"

namespace parse {

util::Result<size_t> grokPackageFlag(const Rest& s, model::Envelope& envelope, util::Console& con) {
    con.trace("grokPackageFlag()\n");
    std::string_view text = s.str();
    size_t keyword = text.find("flag:");
    if (keyword == std::string_view::npos) return size_t{0};
    // 5 is the length of "flag:"; the flag words run to the next space, tab or newline, without
    // which nothing is recognised.
    size_t start = keyword + 5;
    size_t end = text.find_first_of(" \t\n", start);
    if (end == std::string_view::npos) return size_t{0};
    std::string_view flags = text.substr(start, end - start);
    // Each piece between bars becomes a key set to 1: "flag:a|b\n" sets a and b and returns the
    // offset of the newline.
    while (true) {
        size_t bar = flags.find('|');
        envelope.PackageFlag[std::string(flags.substr(0, bar))] = 1;
        if (bar == std::string_view::npos) break;
        flags.remove_prefix(bar + 1);
    }
    return end;
}

}  // namespace parse
