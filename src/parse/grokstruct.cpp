// The struct statement (being built).
#include "parse/internal.h"

namespace parse {

StructOutcome grokStruct(const Rest&, model::Envelope&, bool) {
    return {0, "struct: struct statements are not supported yet "};
}

}  // namespace parse
