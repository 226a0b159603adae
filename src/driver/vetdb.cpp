#include "driver/vetdb.h"

#include "driver/fatal.h"
#include "util/format.h"

namespace driver {

util::Status vetDatabase(dbcheck::Checker& db, const model::Envelope& env, std::string_view templateKey,
                         const std::string& definitionfile, util::Findings& out) {
    dbcheck::Report report = db.Check(env, templateKey);
    for (const dbcheck::Finding& f : report.findings) out.push_back(dbcheck::Located(f, env));
    if (!report.fault) return std::nullopt;
    std::string left;
    for (const std::string& name : report.unchecked) left += (left.empty() ? "" : ", ") + name;
    return Fatal(util::format("%s\nnot checked in %s: %s (and no definition file after it)", report.fault->message,
                              definitionfile, left));
}

}  // namespace driver
