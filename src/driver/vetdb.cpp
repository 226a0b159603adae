/*
 * vetDatabase turns the server checker's report into located findings and turns a lost connection
 * into a fatal error. vetDefinition runs it, then prints and counts every finding. vetReport does
 * the same for one finding already rendered as text. vetSummary formats the totals.
 */
#include "driver/vetdb.h"

#include "driver/fatal.h"
#include "util/format.h"

namespace driver {

util::Status vetDatabase(dbcheck::Checker& db, const model::Envelope& env, std::string_view templateKey,
                         const std::string& definitionfile, util::Findings& out) {
    dbcheck::Report report = db.Check(env, templateKey);
    for (const dbcheck::Finding& f : report.findings) out.push_back(dbcheck::Located(f, env));
    // The findings gathered before a fault are kept in out even when a fatal error is returned.
    if (!report.fault) return std::nullopt;
    std::string left;
    // Joins the unchecked names with commas: {"a","b"} gives "a, b".
    for (const std::string& name : report.unchecked) left += (left.empty() ? "" : ", ") + name;
    return Fatal(util::format("%s\nnot checked in %s: %s (and no definition file after it)", report.fault->message,
                              definitionfile, left));
}

util::Status vetDefinition(const model::Envelope& env, const util::Sources& sources, std::string_view templateKey,
                           const std::string& definitionfile, const RunContext& run, RunContext::VetCounts& counts,
                           util::Console& con,
                           util::Findings findings) {
    util::Status fatal;
    // The server's findings go after those passed in, and all are printed and counted even when
    // fatal is set.
    if (run.db != nullptr) fatal = vetDatabase(*run.db, env, templateKey, definitionfile, findings);
    for (const util::Finding& f : findings) {
        con.print(sources.render(f));
        switch (f.severity) {
            case util::Severity::Error: ++counts.errors; break;
            case util::Severity::Warning: ++counts.warnings; break;
            case util::Severity::Note: ++counts.notes; break;
        }
    }
    return fatal;
}

void vetReport(RunContext::VetCounts& counts, util::Console& con, util::Severity severity, const std::string& text) {
    con.print(text);
    switch (severity) {
        case util::Severity::Error: ++counts.errors; break;
        case util::Severity::Warning: ++counts.warnings; break;
        case util::Severity::Note: ++counts.notes; break;
    }
}

std::string vetSummary(const RunContext::VetCounts& c) {
    auto count = [](std::size_t n, const char* word) {
        // Plural unless exactly one: counts 1, 0, 2 give "1 error, 0 warnings, 2 notes".
        return util::format("%d %s%s", n, word, n == 1 ? "" : "s");
    };
    return count(c.errors, "error") + ", " + count(c.warnings, "warning") + ", " + count(c.notes, "note") + "\n";
}

}  // namespace driver
