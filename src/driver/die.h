// Fatal error reporting: the only way the program ends on an error after
// its options were read.
#pragma once

#include <string_view>

#include "util/result.h"

namespace driver {

// Nothing when err is empty; otherwise prints "<msg>: <error text>\n" on
// standard error and exits with status 1.
void OnErrDie(const util::Status& err, std::string_view msg);

template <class T>
void OnErrDie(const util::Result<T>& r, std::string_view msg) {
    if (!r.ok()) OnErrDie(util::Status(r.error()), msg);
}

// Prints msg and a line feed on standard error (unless msg is empty) and
// exits with status 1.
[[noreturn]] void Die(std::string_view msg);

}  // namespace driver
