// Runs a template over an envelope: fresh translation tables for every run,
// the « » delimiters, missing map keys as zero values, and the type check
// after the run. A template that refuses the definition (`fail`) gives its
// own message as the whole error.
#include "emit/emit.h"

#include "emit/funcmap.h"
#include "util/format.h"

namespace emit {

namespace {

// The message with the place the cause is about.
util::Error withPlace(std::string message, const util::Error& cause) {
    util::Error err{std::move(message)};
    err.where = cause.where;
    return err;
}

}  // namespace

util::Result<std::string> Emit(const model::Envelope& envelope, std::string_view templ, std::string_view source) {
    Tables tables;  // what a template registers with a ...Put function lasts for this run only
    Refusal refusal;
    engine::Options options;
    options.leftDelim = "«";
    options.rightDelim = "»";
    options.missingKey = engine::MissingKey::Zero;
    options.allowNewlineInAction = false;

    auto parsed = engine::Parse(envelope.Name, templ, FuncMap(tables, refusal), options);
    if (!parsed) return withPlace(util::format("Emit() parsing template, %v\n", parsed.error().message), parsed.error());

    std::string output;
    if (auto err = parsed->Execute(output, model::toValue(envelope))) {
        if (refusal.reason)
            return util::Error{source.empty() ? *refusal.reason : util::format("%s: %s", source, *refusal.reason)};
        return withPlace(util::format("Emit() executing template, %v\n", err->message), *err);
    }

    if (auto err = envelope.TypeValidation(tables.invalidTypeMap()))
        return withPlace(util::format("TypeValidation() %v\n", err->message), *err);
    return output;
}

}  // namespace emit
