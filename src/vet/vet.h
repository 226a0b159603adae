// Checks of one definition whose template ran without error (-vet): the
// mistakes that pass the parser and show only when the generated code runs.
#pragma once

#include <string_view>

#include "model/model.h"
#include "util/finding.h"

namespace vet {

struct Subject {
    const model::Envelope& envelope;
    std::string_view input;     // the parser's input: the prefix body, then the definition
    size_t prefixLength;        // statements before it came from the template
    const model::KeyReads& reads;  // the keys the template run looked up
    std::string_view templateKey;
    std::string_view output;    // what the template printed
};

// SQL lines joined into something else, placeholders against parameters,
// duplicate names, keys nothing reads, a template that writes no file.
util::Findings Check(const Subject& s);

// The SQL checks alone, for one function.
void CheckSql(const model::Func& f, std::string_view input, util::Findings& out);

}  // namespace vet
