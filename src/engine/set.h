// A parsed template set: the text, its named trees, and the functions and
// options they were parsed with.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/builtins.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace engine::detail {

// The template text's own name (its trees' parse name), a copy of the text
// that every node views, the caller's functions, the options, and the
// named trees.
struct Set {
    std::string name;
    std::string text;
    std::map<std::string, FunctionDef, std::less<>> funcs;
    Options options;
    std::map<std::string, std::unique_ptr<Tree>, std::less<>> trees;
};

inline std::string location(const Set& set, const Node& n) { return location(set.name, set.text, n); }

}  // namespace engine::detail
