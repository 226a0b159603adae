// Quoted literals and placeholders of an SQL line, found in one pass over
// its bytes (any encoding inside a literal is skipped whole).
#include "util/sqlscan.h"

namespace util {

SqlLineScan ScanSqlLine(std::string_view line) {
    constexpr size_t npos = std::string_view::npos;
    SqlLineScan scan;
    // Once a quote has no closing partner, no later literal of that quote can close either.
    bool unclosed[2] = {false, false};
    for (size_t i = 0; i < line.size();) {
        char c = line[i];
        if (c == '\'' || c == '"') {
            bool& noClose = unclosed[c == '"'];
            size_t close = npos;
            if (!noClose && i + 1 < line.size() && line[i + 1] != '\n') {
                close = line.find(c, i + 2);
                noClose = close == npos;
            }
            if (close != npos) {
                scan.literals.emplace_back(i, close + 1);
                i = close + 1;
                continue;
            }
        } else if (c == '$' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9') {
            size_t begin = i;
            uint64_t number = 0;
            for (++i; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
                uint64_t digit = static_cast<uint64_t>(line[i] - '0');
                number = number > (UINT64_MAX - digit) / 10 ? UINT64_MAX : number * 10 + digit;
            }
            scan.placeholders.push_back({begin, i - begin, number});
            continue;
        }
        ++i;
    }
    return scan;
}

std::string WithQuestionMarks(std::string_view line) {
    std::string swapped;
    swapped.reserve(line.size());
    size_t from = 0;
    for (const SqlPlaceholder& p : ScanSqlLine(line).placeholders) {
        swapped.append(line, from, p.offset - from);
        swapped += '?';
        from = p.offset + p.length;
    }
    swapped.append(line, from);
    return swapped;
}

}  // namespace util
