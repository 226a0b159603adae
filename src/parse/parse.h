// The definition-language parser: text in, finished Envelope out.
#pragma once

#include <string>
#include <string_view>

#include "model/model.h"
#include "util/result.h"

namespace parse {

// Parses one definition text (a template's prefix body followed by the
// definition file) into a finished Envelope. The three names go to
// Envelope::Init unchanged. Trace lines go to standard output.
util::Result<model::Envelope> Grok(std::string_view definitiontext, const std::string& envelopeName,
                                   const std::string& directory, const std::string& srcRootDirectory,
                                   bool trace);

}  // namespace parse
