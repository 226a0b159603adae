// Runs a template over an Envelope with the generator's function map.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "emit/funcmap.h"
#include "emit/translate.h"
#include "model/model.h"
#include "util/result.h"
#include "util/spill.h"

namespace emit {

// The text the template prints for the envelope, or the first error
// ("Emit() parsing template, ...", "Emit() executing template, ..." or
// "TypeValidation() ...", each ending with a line feed). When the template
// calls `fail`, the error is its message alone, after "`source`: " when a
// source (the definition file's name) is given.
util::Result<std::string> Emit(const model::Envelope& envelope, std::string_view templ,
                               std::string_view source = {});

// A template text parsed once, with its function map built once, for many
// envelopes in turn. Every Emit still starts from fresh translation tables.
// Not for two threads at once: give each its own.
class Prepared {
public:
    explicit Prepared(std::string text);
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    const std::string& text() const { return text_; }

private:
    friend util::Status Emit(const model::Envelope& envelope, Prepared& templ, util::SpillBuffer& out,
                             std::string_view source);
    std::string text_;
    std::unique_ptr<Tables> tables_;  // the function map is bound to these addresses
    std::unique_ptr<Refusal> refusal_;
    bool parsedOnce_ = false;
    std::optional<engine::Template> parsed_;  // empty when the text does not parse
};

// The same result as Emit over templ.text(), without parsing it again.
util::Result<std::string> Emit(const model::Envelope& envelope, Prepared& templ, std::string_view source = {});
// The same, writing the text to `out` as it is made. On an error `out`
// holds part of the text or none.
util::Status Emit(const model::Envelope& envelope, Prepared& templ, util::SpillBuffer& out,
                  std::string_view source = {});

}  // namespace emit
