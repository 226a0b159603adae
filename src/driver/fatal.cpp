#include "driver/fatal.h"

#include "util/format.h"

namespace driver {

util::Error Fatal(std::string_view heading, const util::Error& err, const util::Sources* sources) {
    std::string text = util::format("%s: %s\n", heading, err.message);
    if (sources == nullptr) return util::Error{std::move(text)};
    // The place in compiler form, so that editors and CI can show it; at
    // least the file, so that a quiet run of many files names the one that failed.
    if (err.where) {
        text += sources->render(*err.where, util::Severity::Error);
    } else {
        text += util::format("%s: error: while handling this file\n", sources->definition().path());
    }
    return util::Error{std::move(text)};
}

util::Error Fatal(std::string_view message) {
    return util::Error{message.empty() ? std::string() : util::format("%s\n", message)};
}

}  // namespace driver
