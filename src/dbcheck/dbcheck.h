// Checks the SQL of a definition's functions against a live PostgreSQL
// server: each statement is prepared and described, never executed, and the
// description is compared with what the function binds and reads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbcheck/sqltext.h"
#include "model/model.h"
#include "util/finding.h"
#include "util/result.h"

namespace dbcheck {

class Connection;

using util::Severity;

struct Finding {
    Severity severity = Severity::Error;
    size_t func = 0;  // index into the Envelope's FuncList
    SqlSpot spot;     // where in that function's SQL lines
    std::string message;
};

struct Report {
    std::vector<Finding> findings;
    // Set when the connection broke; unchecked names the functions left.
    std::optional<util::Error> fault;
    std::vector<std::string> unchecked;
};

// The finding in the form the run reports: located by its offset in the
// parser's input (the template's prefix body, then the definition).
util::Finding Located(const Finding& f, const model::Envelope& env);

class Checker {
public:
    // Connects once; every Check reuses the connection. The error is one
    // line that names the server and never a password.
    static util::Result<Checker> Connect(const std::string& conninfo);
    Checker(Checker&&) noexcept;
    Checker& operator=(Checker&&) noexcept;
    ~Checker();

    // Checks every SQL function of env. templateKey "jt" adds the checks of
    // the Java getters.
    Report Check(const model::Envelope& env, std::string_view templateKey);

private:
    explicit Checker(std::unique_ptr<Connection> c);
    std::unique_ptr<Connection> conn_;
};

}  // namespace dbcheck
