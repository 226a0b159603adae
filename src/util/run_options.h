// What one run of the generator is asked to do, as one value.
#pragma once

#include <cstdint>

namespace util {

enum class Mode : uint8_t {
    Generate,  // write the generated files
    Dump,      // -1: print the model
    Print,     // -2: print the template's output
    DryRun,    // -dummy: show which template applies to which file
    Vet,       // -vet: check every definition, write nothing
    Check,     // -check: compare the generated files with the disk, write nothing
};

// Progress lines are shown unless Quiet; trace lines only with Trace. The two
// combine (-quiet -trace: trace lines without progress lines).
enum class Verbosity : uint8_t {
    Normal = 0,
    Quiet = 1,
    Trace = 2,
};

constexpr Verbosity operator|(Verbosity a, Verbosity b) {
    return static_cast<Verbosity>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Has(Verbosity v, Verbosity bit) {
    return (static_cast<uint8_t>(v) & static_cast<uint8_t>(bit)) != 0;
}

struct RunOptions {
    Mode mode = Mode::Generate;
    Verbosity verbosity = Verbosity::Normal;
};

}  // namespace util
