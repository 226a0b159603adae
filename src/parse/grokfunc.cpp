// The function statement (being built).
#include "parse/internal.h"

namespace parse {

util::Result<size_t> grokFunc(const Rest&, model::Envelope&, bool) {
    return util::Error{"func: function statements are not supported yet"};
}

}  // namespace parse
