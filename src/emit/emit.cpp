#include "emit/emit.h"

namespace emit {

// Placeholder until the template engine is wired in.
util::Result<std::string> Emit(const model::Envelope&, std::string_view) {
    return util::Error{"Emit() is not available yet\n"};
}

}  // namespace emit
