// The -db part of -vet: a definition's SQL functions checked against a
// PostgreSQL server (dbcheck), their findings in the located form.
#pragma once

#include <string>
#include <string_view>

#include "dbcheck/dbcheck.h"
#include "model/model.h"
#include "util/finding.h"
#include "util/result.h"

namespace driver {

// Adds the findings of checking env's SQL on the server to out. A lost
// connection is a fatal error that names the functions of definitionfile
// left unchecked.
util::Status vetDatabase(dbcheck::Checker& db, const model::Envelope& env, std::string_view templateKey,
                         const std::string& definitionfile, util::Findings& out);

}  // namespace driver
