// Delimited-text and quoted-list scanning shared by the statement readers.
// Positions are byte offsets into the text passed in; -1 means "not found".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace util {

struct Snip {
    std::string_view res;  // the content found, or empty
    int64_t start = -1;    // first content byte; -1: opening part not found
    int64_t end = -1;      // offset of the closing part; -1: not found
};

// The content between the first leftDelim and the next rightDelim after it.
Snip Delimited(std::string_view s, std::string_view leftDelim, std::string_view rightDelim);
// The same on a byte buffer; the result is a view into b.
Snip DelimitedBytes(std::string_view b, std::string_view leftDelim, std::string_view rightDelim);
// The first word starting at a letter, digit or underscore, up to a blank,
// double quote, tab, line feed or carriage return.
Snip SingleIdentifier(std::string_view s);
// Splits a list of double-quoted entries ("a" "b"); empty quotes add nothing.
Result<std::vector<std::string_view>> SplitDQstring(std::string_view in, std::string_view errprefix);
// As SplitDQstring, but unquoted words between the entries are elements too.
Result<std::vector<std::string_view>> SplitDQOstring(std::string_view in, std::string_view errprefix);

}  // namespace util
