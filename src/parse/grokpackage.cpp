// The package statement: `package NAME` on a line of its own.
#include "parse/internal.h"
#include "util/format.h"

namespace parse {

namespace {

bool endsWord(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '\v'; }

}  // namespace

util::Result<size_t> grokPackage(const Rest& s, model::Envelope& envelope, util::Console& con) {
    con.trace("grokPackage()\n");
    std::string_view text = s.str();
    size_t keyword = text.find("package");
    if (keyword == std::string_view::npos) return size_t{0};
    // 7 is the length of "package"; the blanks after it are skipped.
    size_t start = keyword + 7;
    while (start < text.size() && isSpace(text[start])) ++start;
    // The name ends at a space, tab or newline only.
    size_t end = start;
    while (end < text.size() && !endsWord(text[end])) ++end;
    // A name with no terminator after it is not recognised.
    if (end == text.size()) return size_t{0};
    envelope.Package = std::string(text.substr(start, end - start));
    con.tracef("PACKAGE: %q\n", envelope.Package);
    // The returned length stops at the terminator, which is left unconsumed.
    return end;
}

}  // namespace parse
