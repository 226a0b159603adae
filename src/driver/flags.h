// Command-line options with the behaviour of Go's flag package: switches and
// text options named with one or two leading dashes, parsing that stops at
// the first argument that is not an option or after "--", and the usage text
// in Go's layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace driver {

// The message of the error Parse returns for an undefined -h or -help: the
// caller prints the usage alone.
inline constexpr std::string_view kErrHelp = "flag: help requested";

class FlagSet {
public:
    // name is what the usage text names the program by.
    explicit FlagSet(std::string name) : name_(std::move(name)) {}

    // Registers an option writing into *target. Defaults are the values the
    // targets hold (off and empty; the usage text shows no defaults).
    void Bool(bool* target, std::string name, std::string usage);
    void String(std::string* target, std::string name, std::string usage);

    // Parses the arguments that follow the program name. A later occurrence
    // of an option overrides an earlier one. Errors: "flag provided but not
    // defined: -x", "flag needs an argument: -t", "invalid boolean value
    // \"maybe\" for -1: parse error", "bad flag syntax: ---x", and kErrHelp.
    util::Status Parse(const std::vector<std::string>& args);

    // Whether the arguments gave the option (Go's flag.Visit): tells an
    // empty text given from one not given.
    bool IsSet(std::string_view name) const;

    // The arguments left after the options.
    const std::vector<std::string>& Args() const { return args_; }

    // "Usage of <name>:\n" and one entry per option in byte order of the names.
    std::string Usage() const;

private:
    struct Flag {
        std::string name;
        std::string usage;
        bool* boolTarget = nullptr;
        std::string* stringTarget = nullptr;
        bool set = false;
    };

    Flag* find(std::string_view name);

    std::string name_;
    std::vector<Flag> flags_;
    std::vector<std::string> args_;
};

}  // namespace driver
