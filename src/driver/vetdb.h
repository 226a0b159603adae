// -vet: the findings about one definition file, printed in the located form
// and counted; with -db they include its SQL checked on a PostgreSQL server
// (dbcheck).
#pragma once

#include <string>
#include <string_view>

#include "dbcheck/dbcheck.h"
#include "driver/driver.h"
#include "model/model.h"
#include "util/finding.h"
#include "util/result.h"
#include "util/source.h"

namespace driver {

// Adds the findings of checking env's SQL on the server to out. A lost
// connection is a fatal error that names the functions of definitionfile
// left unchecked.
util::Status vetDatabase(dbcheck::Checker& db, const model::Envelope& env, std::string_view templateKey,
                         const std::string& definitionfile, util::Findings& out);

// Reports the findings of one parsed definition (those given, then the
// server's) on standard output and adds them to counts.
util::Status vetDefinition(const model::Envelope& env, const util::Sources& sources, std::string_view templateKey,
                           const std::string& definitionfile, const RunContext& run, RunContext::VetCounts& counts,
                           util::Console& con,
                           util::Findings findings = {});

// Reports one finding that has no place in a text (a whole file, a whole
// template), already printed in full, and counts it.
void vetReport(RunContext::VetCounts& counts, util::Console& con, util::Severity severity, const std::string& text);

// The closing line of -vet: "N errors, N warnings, N notes".
std::string vetSummary(const RunContext::VetCounts& counts);

}  // namespace driver
