// Formatted printing with the verbs, flags, widths and precisions of Go's
// fmt package: %v %+v %s %q %d %x %X %o %b %c %U %e %f %g %t %T %p %%,
// default forms of lists ([a b]), maps (map[k:v], keys sorted) and records
// ({a b}, or their text form), and Go's error forms (%!d(string=x),
// %!v(MISSING), %!(EXTRA ...)). Every message of the program is built with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/value.h"
#include "util/value_adapters.h"

namespace util {

// Go's fmt.Sprintf.
std::string Sprintf(std::string_view format, const std::vector<Value>& args);
// Go's fmt.Sprint: operands in their default form, a blank between two
// operands when neither is a string.
std::string Sprint(const std::vector<Value>& args);
// Go's fmt.Sprintln: blanks between all operands, a line feed at the end.
std::string Sprintln(const std::vector<Value>& args);
// Go's strconv.Quote (what %q prints for a text).
std::string Quote(std::string_view s);

// Sprintf over plain C++ arguments (texts, integers, flags, lists, maps, records).
template <class... A>
std::string format(std::string_view f, const A&... a) {
    return Sprintf(f, std::vector<Value>{toValue(a)...});
}

}  // namespace util
