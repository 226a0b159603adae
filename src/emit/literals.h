// String literals of the generated languages: the text inside them reaches
// the program byte for byte as it was written (SQL with backslashes, double
// quotes and tabs included).
#pragma once

#include <string>
#include <string_view>

namespace emit {

// A Go interpreted string literal of `s` (strconv.Quote).
std::string GoString(std::string_view s);

// A Java string literal of `s`: ASCII printable characters as they are,
// everything else as an escape, so the result means the same whatever
// encoding javac reads the file in. A byte that is not UTF-8 becomes U+FFFD,
// since a Java string cannot hold it.
std::string JavaString(std::string_view s);

// An element of an injected SQL list (PayloadSqlInjected and its Java twin):
// a fragment written as a double-quoted text becomes a literal of the
// language; an injected name stays as it is.
std::string GoFragment(std::string_view fragment);
std::string JavaFragment(std::string_view fragment);

}  // namespace emit
