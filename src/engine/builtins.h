// The built-in functions of the template language, and the rules of truth
// and comparison they share with the executor.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "util/result.h"
#include "util/value.h"

namespace engine::detail {

// How an argument is handed to a function.
enum class ArgKind {
    Value,      // as it is, a missing value included (the built-ins that inspect values)
    Interface,  // as it is, a missing value as Nil (printing built-ins, Param::Any)
    Text,
    Int,
    Bool,
};

struct Signature {
    std::vector<ArgKind> params;
    bool variadic = false;
};

const Signature& builtinSignature(Builtin b);

// Runs a built-in other than and/or (which the executor short-circuits).
// Errors carry only what went wrong; the executor adds where.
util::Result<util::Value> callBuiltin(Builtin b, std::span<const util::Value> args);

// Go's truth: false, 0, "", empty lists and maps, nil and no value are false.
bool isTrue(const util::Value& v);

// The Go type name of a value, for messages ("int", "string", "[]string", "main.Person").
std::string typeName(const util::Value& v);

}  // namespace engine::detail
