#include "driver/fatal.h"

#include "util/format.h"

namespace driver {

util::Error Fatal(std::string_view heading, const util::Error& err, const util::Sources* sources) {
    std::string text = util::format("%s: %s\n", heading, err.message);
    if (sources != nullptr && err.where) text += sources->render(*err.where, util::Severity::Error);
    return util::Error{std::move(text)};
}

util::Error Fatal(std::string_view message) {
    return util::Error{message.empty() ? std::string() : util::format("%s\n", message)};
}

}  // namespace driver
