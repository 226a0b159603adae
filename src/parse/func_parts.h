// The pieces of the function and struct statements: parameter lists, SQL
// field injection, return strings, the run and apply blocks, struct members.
// Private to the parser (and its tests).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "parse/internal.h"
#include "parse/parse.h"
#include "util/result.h"

namespace parse {

// --- function statement ---------------------------------------------------

// The lines with every placeholder ($ and digits) outside quoted literals
// replaced by "?". Works on bytes: any encoding inside a literal is masked.
std::vector<std::string> swapParameterHolderByQM(const std::vector<std::string>& sqlsl);

// --- parameter lists ------------------------------------------------------

// The comma-separated entries of a parameter list, whitespace collapsed, each trimmed.
std::vector<std::string> splitParamString(std::string_view in);
// Reads the parameter list into m: batch fields, then SetParams.
util::Status convertParamString(model::Func& m, std::string_view paramstring);

// --- SQL field injection --------------------------------------------------

// One piece of a SQL line: literal text (quotes) or an injected name.
struct Quos {
    std::string body;
    bool quotes = true;
    std::unique_ptr<Quos> next;
    // Where body starts in the SQL lines: the line's index and the byte in it.
    size_t line = 0;
    size_t at = 0;

    Quos() = default;
    Quos(std::string b, bool q) : body(std::move(b)), quotes(q) {}
    Quos(const Quos&) = delete;
    Quos& operator=(const Quos&) = delete;
    // Unlinks iteratively, so a long chain does not recurse.
    ~Quos() {
        auto n = std::move(next);
        while (n) n = std::move(n->next);
    }
};

// Splits every fragment from first on at each occurrence of inject.
void injectLL(Quos* first, std::string_view inject);
// Drops blank successors while walking the chain from first on.
void removeSpacesLL(Quos* first);
// The SQL lines cut into literal pieces and injected names, with their origins.
std::vector<SqlPiece> injectSqlPieces(const std::vector<std::string>& payloadSql,
                                      const std::vector<model::NameType>& injectionParamList);
// The SQL lines cut into quoted literals and injected names.
std::vector<std::string> injectSqlFields(const std::vector<std::string>& payloadSql,
                                         const std::vector<model::NameType>& injectionParamList, bool batchParamFlag);

// --- return strings -------------------------------------------------------

// The words of a type text: runs of letters, digits and dots, or one square bracket.
std::vector<std::string_view> typeWords(std::string_view s);
util::Status isAcceptableReturnType(std::string_view word, std::string_view errprefix);
util::Status digestReturnType(model::Func& m, std::string_view rs, std::string_view errprefix, util::Console& con);

// --- run and apply blocks -------------------------------------------------
// Each takes the text from the current position of the function statement
// and returns the bytes it consumed.

util::Result<size_t> grokRun(const Rest& s, model::Func& m, util::Console& con);
util::Result<size_t> grokNakedRun(const Rest& s, model::Func& m, util::Console& con);
util::Result<size_t> grokRunJava(const Rest& s, model::Func& m, util::Console& con);
util::Result<size_t> grokRunWS(const Rest& s, model::Func& m, util::Console& con);
util::Result<size_t> grokApply(const Rest& s, model::Func& m, util::Console& con);
util::Result<size_t> grokApplyError(const Rest& s, model::Func& m, util::Console& con);

// --- struct statement -----------------------------------------------------

util::Result<std::vector<model::BeanMember>> convertBeanMemberString(std::string_view beanmemberstring, util::Console& con);

}  // namespace parse
