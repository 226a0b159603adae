// Values for injected names, read from a function's Go run block.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbcheck {

// The string literals the Go code assigns to the variable name first
// (`name := "t"`, `name = "t"`, `var name string = "t"`; a `[]string{...}`
// literal gives each element), or nullopt when it assigns no literal.
std::optional<std::vector<std::string>> AssignedStrings(std::string_view code, std::string_view name);

// Whether s is what the generated code accepts as an injected name:
// dot-separated parts, each a letter or underscore followed by letters,
// digits or underscores.
bool IsSqlName(std::string_view s);

}  // namespace dbcheck
