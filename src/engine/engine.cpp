/*
 * Implements the public face of the engine over a shared, immutable detail::Set. Options::set
 * reads Go-style option strings. Parse hands the text to detail::parse and wraps the resulting set
 * in a Template. Each Execute overload and ExecuteTemplate looks up a tree by name in that set and
 * hands it to detail::execute.
 */
#include "engine/engine.h"

#include "engine/exec.h"
#include "engine/set.h"
#include "engine/parser.h"
#include "engine/stack.h"
#include "util/format.h"

namespace engine {

// Only "missingkey=" followed by one of four exact values is accepted, with "invalid" meaning the
// same as "default"; any other string, including another option name, yields an error that quotes
// the whole option.
util::Status Options::set(std::string_view option) {
    constexpr std::string_view prefix = "missingkey=";
    if (option.starts_with(prefix)) {
        std::string_view v = option.substr(prefix.size());
        if (v == "default" || v == "invalid") {
            missingKey = MissingKey::Default;
            return std::nullopt;
        }
        if (v == "zero") {
            missingKey = MissingKey::Zero;
            return std::nullopt;
        }
        if (v == "error") {
            missingKey = MissingKey::Error;
            return std::nullopt;
        }
    }
    return util::Error{util::format("unrecognized option: %s", option)};
}

const std::string& Template::name() const { return set_->name; }

std::vector<std::string> Template::names() const {
    std::vector<std::string> n;
    for (const auto& [name, tree] : set_->trees) n.push_back(name);
    return n;
}

bool Template::has(std::string_view name) const { return set_->trees.find(name) != set_->trees.end(); }

util::Status Template::Execute(std::string& out, const util::Value& data) const {
    // Running the text is the same as running the template named after the set, so a lookup
    // failure reports that name.
    return ExecuteTemplate(out, set_->name, data);
}

util::Result<std::string> Template::Execute(const util::Value& data) const {
    std::string out;
    // On error the partly written `out` is dropped with this local string; only the error comes
    // back.
    if (auto err = Execute(out, data)) return *err;
    return out;
}

util::Status Template::Execute(Output& out, const util::Value& data) const {
    // This uses at(), so it relies on the set holding a tree under its own name.
    return detail::execute(*set_, *set_->trees.at(set_->name), out, data);
}

util::Status Template::ExecuteTemplate(std::string& out, std::string_view name, const util::Value& data) const {
    auto it = set_->trees.find(name);
    if (it == set_->trees.end())
        return util::Error{util::format("template: no template %q associated with template %q", name, set_->name)};
    return detail::execute(*set_, *it->second, out, data);
}

util::Result<Template> Parse(std::string_view name, std::string_view text, const FuncMap& funcs,
                             const Options& options) {
    auto set = detail::parse(name, text, funcs, options);
    // A parse error is passed on unchanged; its message already carries the template name and
    // line.
    if (!set) return set.error();
    return Template(std::move(*set));
}

void OnEngineStack(const std::function<void()>& fn) { detail::onEngineStack(fn); }

}  // namespace engine
