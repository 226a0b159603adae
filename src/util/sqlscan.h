// Quoted literals and placeholders of SQL lines: what the parser, the
// model and the checks read of an SQL payload.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace util {

// The parts of one SQL line that its placeholders and comments depend on:
// quoted literals (a quote, any one byte but a line feed, then up to the same
// quote; a quote that never closes ends no literal) and the placeholders
// ($ and digits) outside them. Offsets are into the line.
struct SqlPlaceholder {
    size_t offset;
    size_t length;
    uint64_t number;  // saturates at the largest value
};
struct SqlLineScan {
    std::vector<std::pair<size_t, size_t>> literals;  // [begin, end) of each quoted literal
    std::vector<SqlPlaceholder> placeholders;
};
SqlLineScan ScanSqlLine(std::string_view line);

// The line with every placeholder outside quoted literals replaced by "?".
std::string WithQuestionMarks(std::string_view line);

}  // namespace util
