// The functions a template can call: the built-ins of the language, in one
// table, and the caller's functions in the same form. Also the rules of
// truth and comparison the built-ins share with the executor.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"
#include "util/value.h"

namespace engine::detail {

// How an argument is handed to a function.
enum class ArgKind : uint8_t {
    Value,      // as it is, a missing value included (the built-ins that inspect values)
    Interface,  // as it is, a missing value as Nil (printing built-ins, Param::Any)
    Text,
    Int,
    Bool,
};

struct Signature {
    std::vector<ArgKind> params;
    bool variadic = false;  // the last parameter may be given any number of times
};

// and/or take their operands unevaluated: the executor stops at the first
// operand that decides.
enum class ShortCircuit : uint8_t { None, And, Or };

using Call = std::function<util::Result<util::Value>(std::span<const util::Value>)>;

// One function: its name, parameters and implementation. Errors the call
// returns carry only what went wrong; the executor adds where.
struct FunctionDef {
    std::string_view name;
    Signature signature;
    Call call;
    ShortCircuit shortCircuit = ShortCircuit::None;
};

// The built-in of this name, or nullptr.
const FunctionDef* findBuiltin(std::string_view name);

// Go's truth: false, 0, "", empty lists and maps, nil and no value are false.
bool isTrue(const util::Value& v);

// The Go type name of a value, for messages ("int", "string", "[]string", "main.Person").
std::string typeName(const util::Value& v);

}  // namespace engine::detail
