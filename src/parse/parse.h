// The definition-language parser: text in, finished Envelope out.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/model.h"
#include "util/console.h"
#include "util/result.h"

namespace parse {

// One piece of a function's SQL as its generated code joins it: literal SQL
// text, or the name of an injection parameter whose value goes there. line
// and at locate the piece's first byte in PayloadSql (line index, byte).
struct SqlPiece {
    std::string text;
    bool literal = true;
    size_t line = 0;
    size_t at = 0;
};

// The SQL of an SQL-payload function in the pieces its generated code
// writes one after the other (without injection: one literal per line).
std::vector<SqlPiece> SqlPieces(const model::Func& f);

// Parses one definition text (a template's prefix body followed by the
// definition file) into a finished Envelope. The three names go to
// Envelope::Init unchanged. Trace lines and the reasons of a
// refused statement go to the console.
util::Result<model::Envelope> Grok(std::string_view definitiontext, const std::string& envelopeName,
                                   const std::string& directory, const std::string& srcRootDirectory,
                                   util::Console& con);

}  // namespace parse
