// Runs a template over an envelope: fresh translation tables for every run,
// the « » delimiters, missing map keys as zero values, and the type check
// after the run. A template that refuses the definition (`fail`) gives its
// own message as the whole error.
#include "emit/emit.h"

#include <cstdint>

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

engine::Options templateOptions() {
    engine::Options options;
    options.leftDelim = "«";
    options.rightDelim = "»";
    options.missingKey = engine::MissingKey::Zero;
    options.allowNewlineInAction = false;
    return options;
}

// The name a prepared template is parsed under. Output never shows the
// name, only error messages do, and those come from a parse under the
// envelope's own name.
constexpr std::string_view kPreparedName = "\x01prepared";

}  // namespace

util::Result<std::string> Emit(const model::Envelope& envelope, std::string_view templ, std::string_view source) {
    Tables tables;  // what a template registers with a ...Put function lasts for this run only
    Refusal refusal;
    auto parsed = engine::Parse(envelope.Name, templ, FuncMap(tables, refusal), templateOptions());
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

Prepared::Prepared(std::string text)
    : text_(std::move(text)), tables_(std::make_unique<Tables>()), refusal_(std::make_unique<Refusal>()) {}

namespace {

// The engine's pieces, appended to a spill buffer.
class SpillOutput : public engine::Output {
public:
    explicit SpillOutput(util::SpillBuffer& to) : to_(to) {}
    void write(std::string_view text) override { to_.append(text); }

private:
    util::SpillBuffer& to_;
};

}  // namespace

util::Status Emit(const model::Envelope& envelope, Prepared& templ, util::SpillBuffer& out, std::string_view source) {
    if (!templ.parsedOnce_) {
        templ.parsedOnce_ = true;
        auto parsed =
            engine::Parse(kPreparedName, templ.text_, FuncMap(*templ.tables_, *templ.refusal_), templateOptions());
        if (parsed) templ.parsed_ = std::move(*parsed);
    }
    // A template that does not parse, or that defines a template of the
    // envelope's name (which the top level would otherwise be), and any
    // failure: the full way, for the exact result and message.
    auto full = [&]() -> util::Status {
        out.clear();
        util::Result<std::string> whole = Emit(envelope, std::string_view(templ.text_), source);
        if (!whole) return whole.error();
        out.append(*whole);
        return out.failure();
    };
    if (!templ.parsed_ || templ.parsed_->has(envelope.Name)) return full();
    templ.tables_->reset();
    templ.refusal_->reason.reset();
    SpillOutput sink(out);
    if (templ.parsed_->Execute(sink, model::toValue(envelope))) return full();
    if (out.failure()) return out.failure();
    if (envelope.TypeValidation(templ.tables_->invalidTypeMap())) return full();
    return std::nullopt;
}

util::Result<std::string> Emit(const model::Envelope& envelope, Prepared& templ, std::string_view source) {
    util::SpillBuffer out(SIZE_MAX);
    if (util::Status err = Emit(envelope, templ, out, source)) return *err;
    return out.take();
}

}  // namespace emit
