/*
 * Writes a fatal message to standard error and ends the process with status 1; OnErrDie and Die
 * both go through exitWith.
 */
#include "driver/die.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/format.h"

namespace driver {

namespace {

[[noreturn]] void exitWith(const std::string& text) {
    // Flushing pending standard output first keeps it ahead of the error text.
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::exit(1);
}

}  // namespace

void OnErrDie(const util::Status& err, std::string_view msg) {
    if (!err) return;
    exitWith(util::format("%s: %s\n", msg, err->message));
}

void Die(std::string_view msg) {
    exitWith(msg.empty() ? std::string() : util::format("%s\n", msg));
}

}  // namespace driver
