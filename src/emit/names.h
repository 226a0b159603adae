// Name-case helpers of the template function map: they reshape the names of
// a definition file into the spellings the generated languages want and tidy
// blocks of embedded code. Only the ASCII letters change case.
#pragma once

#include <string>
#include <string_view>

namespace emit {

// The word separator of s: "_" when s holds an underscore, else " " when it
// holds a blank, else the empty text (s is then a single word).
std::string getSep(std::string_view s);

// The words of s with their first letter in upper case, joined with nothing.
std::string ccCamel(std::string_view s);
// s without underscores; a to z in upper case when at the start, after an
// underscore or after a "0" (capitals leave the switch on).
std::string ccCamelPb(std::string_view s);
// s with A to Z lowered and "_" before each of them and before each run of
// digits, except at byte position 0.
std::string ccSnake(std::string_view s);
// The words of s with their first letter in upper case, separators kept.
std::string ccInitCap(std::string_view s);
// The words of s with their first letter in lower case, separators kept.
std::string ccInitLower(std::string_view s);
// s without its leading and trailing blank lines and without a final line
// feed; s itself when every line is blank.
std::string ccTrimBlankLine(std::string_view s);
// "" for an empty separator or a single blank, else "|".
std::string ccSeparator2Pipe(std::string_view s);
// "" for an empty separator or a single blank, else " ".
std::string ccSeparator2Space(std::string_view s);
// "" for an empty text or a single blank, else s with every "/" as ".".
std::string ccSlash2Dot(std::string_view s);

}  // namespace emit
