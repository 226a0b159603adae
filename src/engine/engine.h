// The template engine: Go's text/template language over util::Value data.
//
// Parse reads a template text once into a set of named trees (the text
// itself and every {{define}} and {{block}} in it); Execute runs the tree of
// a name over a data value, writing the output into a string. The engine
// knows nothing of the data beyond util::Value, and nothing of the caller's
// functions beyond the FuncMap.
//
// Parse and Execute run on a thread of the engine's own, with a stack large
// enough for the deepest nesting the engine accepts, and wait for it: the
// functions of the map are called on that thread, so they must not depend
// on thread-local state of the caller. A caller that runs the engine many
// times can start that thread once, with OnEngineStack.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"
#include "util/value.h"

namespace engine {

// What a function parameter accepts. A parameter of kind Any takes every
// value (a missing value arrives as Nil); the other kinds take only a value
// of their kind, and a call with anything else fails before the function
// runs ("wrong type for value; expected string; got int").
enum class Param { Any, Text, Int, Bool };

using Callable = std::function<util::Result<util::Value>(std::span<const util::Value>)>;

// A function of the function map. `params` lists the parameters in order;
// when `variadic` is set the last one may be given any number of times
// (also none), otherwise the call must give exactly one argument per entry.
// An error the function returns ends the run ("error calling NAME: ...").
struct Function {
    Callable call;
    std::vector<Param> params;
    bool variadic = false;
};

// Names to functions. A name here takes precedence over a built-in of the
// same name; every name must be known when the text is parsed.
using FuncMap = std::map<std::string, Function, std::less<>>;

// What a field step or index of a map yields for a key it does not hold:
// Default gives no value (printed "<no value>"), Zero the zero value of the
// map's element type, Error ends the run.
enum class MissingKey { Default, Zero, Error };

struct Options {
    std::string leftDelim = "{{";
    std::string rightDelim = "}}";
    MissingKey missingKey = MissingKey::Default;
    // Line breaks inside an action (outside comments and raw strings); Go
    // allows them, a caller may make them a fault of form.
    bool allowNewlineInAction = true;
    // Nested template invocations beyond this depth end the run with an error.
    // (Whatever the setting, 20000 levels of nesting in all end the run too.)
    int maxDepth = 10000;

    // Applies a setting written as in Go's Template.Option:
    // "missingkey=default", "missingkey=invalid", "missingkey=zero", "missingkey=error".
    util::Status set(std::string_view option);
};

namespace detail {
struct Set;
}

// Where a run writes when its output should not be held whole: the text
// arrives in order, in pieces of about kPieceSize bytes.
class Output {
public:
    static constexpr std::size_t kPieceSize = 64 * 1024;
    virtual ~Output() = default;
    virtual void write(std::string_view text) = 0;
};

// A parsed template set. Copies share the parsed trees; a Template may be
// executed any number of times and from const code.
class Template {
public:
    // The name given to Parse, under which the text itself is executed.
    const std::string& name() const;
    // Names of all templates of the set, sorted.
    std::vector<std::string> names() const;
    bool has(std::string_view name) const;

    // Runs the text over `data`, appending to `out`. On an error `out`
    // keeps what was written before it.
    util::Status Execute(std::string& out, const util::Value& data) const;
    util::Result<std::string> Execute(const util::Value& data) const;
    // The same, handing the text to `out` as it is made.
    util::Status Execute(Output& out, const util::Value& data) const;
    // Runs the template `name` of the set.
    util::Status ExecuteTemplate(std::string& out, std::string_view name, const util::Value& data) const;

private:
    friend util::Result<Template> Parse(std::string_view, std::string_view, const FuncMap&, const Options&);
    explicit Template(std::shared_ptr<const detail::Set> set) : set_(std::move(set)) {}
    std::shared_ptr<const detail::Set> set_;
};

// Parses `text` as the template `name` and collects its definitions. Errors
// read "template: NAME:LINE: what went wrong".
util::Result<Template> Parse(std::string_view name, std::string_view text, const FuncMap& funcs = {},
                             const Options& options = {});

}  // namespace engine

namespace engine {

// Runs `fn` on a thread with the engine's stack and waits for it; every
// Parse and Execute within `fn` runs on that thread directly. An exception
// `fn` throws is thrown again here.
void OnEngineStack(const std::function<void()>& fn);

}  // namespace engine
