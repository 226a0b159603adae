// Small text helpers with Go's strings semantics.
#pragma once

#include <string>
#include <string_view>

namespace util {

// Whether the character at s[i] starts a Unicode white-space character;
// returns its length in bytes, or 0.
size_t SpaceAt(std::string_view s, size_t i);
// Removes Unicode white space at both ends (Go's strings.TrimSpace).
std::string_view TrimSpace(std::string_view s);
// ASCII-only case changes: only A-Z and a-z change.
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
// Turns every CR LF pair into LF, in place, so that text written on Windows
// reads as it would with LF line ends; a lone CR stays.
void CrlfToLf(std::string& s);

}  // namespace util
