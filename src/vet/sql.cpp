// SQL lines are joined with nothing between them: a comment or a missing
// blank changes the query. Placeholders are counted against the parameters.
#include <set>

#include "parse/parse.h"
#include "util/format.h"
#include "util/sqlscan.h"
#include "vet/vet.h"

namespace vet {

namespace {

// Only ASCII letters, digits and underscore count; no byte of a multi-byte character is a word
// byte.
bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Spans are half-open as ScanSqlLine gives them: (3, 8) covers offsets 3 through 7.
bool inside(const std::vector<std::pair<size_t, size_t>>& spans, size_t at) {
    for (const auto& [b, e] : spans)
        if (at >= b && at < e) return true;
    return false;
}

util::Location place(size_t offset) { return util::Location{util::TextKind::Input, offset, ""}; }

// The last word of a and the first of b, glued.
std::string glued(std::string_view a, std::string_view b) {
    // For a = "SELECT id" and b = "FROM t" this yields "idFROM".
    size_t from = a.size();
    while (from > 0 && isWordByte(a[from - 1])) --from;
    size_t to = 0;
    while (to < b.size() && isWordByte(b[to])) ++to;
    return std::string(a.substr(from)) + std::string(b.substr(0, to));
}

}  // namespace

void CheckSql(const model::Func& f, std::string_view input, util::Findings& out) {
    const std::vector<std::string>& lines = f.PayloadSql;
    // sqlLines holds each line's offset in the input; when its count differs from the lines',
    // offsets cannot be paired with lines, so nothing is checked.
    if (lines.empty() || f.Where.sqlLines.size() != lines.size()) return;
    std::set<uint64_t> used;
    const std::vector<model::NameType> query = f.QueryParamList();
    const std::vector<model::NameType> all = f.AllParamList();
    uint64_t queryParams = query.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t at = f.Where.sqlLines[i];
        const util::SqlLineScan scan = util::ScanSqlLine(line);
        // The last line is skipped: a comment there hides no later line.
        if (i + 1 < lines.size()) {
            // Each "--" is tried in turn; the first one outside a quoted literal is reported, and
            // the break keeps it to one warning per line.
            for (size_t c = line.find("--"); c != std::string::npos; c = line.find("--", c + 1)) {
                if (inside(scan.literals, c)) continue;
                out.push_back({util::Severity::Warning,
                               util::format("\"--\" comment in function %s hides the SQL lines after it: the lines "
                                            "are joined with nothing between them",
                                            f.Name),
                               place(at + c)});
                break;
            }
        }
        // A word byte on both sides of the join makes one token of the two lines' words.
        if (i > 0 && !line.empty() && isWordByte(line[0]) && !lines[i - 1].empty() &&
            isWordByte(lines[i - 1].back())) {
            out.push_back({util::Severity::Warning,
                           util::format("SQL line of function %s starts without a blank: joined to the line before, "
                                        "it reads %q",
                                        f.Name, glued(lines[i - 1], line)),
                           place(at)});
        }
        // Batch functions still get the comment and blank checks above, but no placeholder
        // counting.
        if (f.BatchParamFlag) continue;  // a batch function's placeholders take the record's fields
        for (const util::SqlPlaceholder& p : scan.placeholders) {
            // Out-of-range numbers are recorded too; only 1 through queryParams are looked up
            // later.
            used.insert(p.number);
            // $0 and any number above the count are errors, including a saturated huge number.
            if (p.number == 0 || p.number > queryParams) {
                out.push_back({util::Severity::Error,
                               util::format("placeholder %s in function %s, which has %d query parameter(s)",
                                            line.substr(p.offset, p.length), f.Name, queryParams),
                               place(at + p.offset)});
            }
        }
    }
    if (f.BatchParamFlag) return;
    // $n stands for the n-th query parameter, so with 3 parameters and only $1 and $3 used,
    // query[1] is reported.
    for (uint64_t n = 1; n <= queryParams; ++n) {
        if (used.count(n) > 0) continue;
        const model::NameType& param = query[n - 1];
        size_t offset = f.Where.start;
        // The parameter's declared offset is found by name among all parameters, the last match
        // winning; without one the warning points at the function's start.
        for (size_t k = 0; k < all.size() && k < f.Where.params.size(); ++k)
            if (all[k].N == param.N) offset = f.Where.params[k];
        out.push_back({util::Severity::Warning,
                       util::format("query parameter %s of function %s is not used: no $%d in its SQL", param.N,
                                    f.Name, n),
                       place(offset)});
    }
    (void)input;
}

}  // namespace vet
