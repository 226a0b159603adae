// The SQL text a generated function sends, built from its pieces with the
// injected names filled in, and the way back from a position in that text
// to the function's SQL lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/model.h"
#include "util/result.h"

namespace dbcheck {

// A byte in one of the function's SQL lines (index into PayloadSql).
struct SqlSpot {
    size_t line = 0;
    size_t at = 0;
};

class SqlText {
public:
    // The SQL of f with each injected name replaced by its value; an Error
    // names a piece whose value is missing.
    static util::Result<SqlText> Build(const model::Func& f, const std::map<std::string, std::string>& values);

    const std::string& text() const { return text_; }
    // Where the 1-based character position of a server message points; 0
    // and positions past the end give the start and the end of the SQL.
    SqlSpot spotOfPosition(int position) const;

private:
    struct Segment {
        size_t offset;  // in text_
        size_t size;
        bool literal;
        SqlSpot origin;
    };
    std::string text_;
    std::vector<Segment> segments_;
};

// Where the function's SQL starts: the first non-blank byte of its first line.
SqlSpot SqlStart(const model::Func& f);

}  // namespace dbcheck
