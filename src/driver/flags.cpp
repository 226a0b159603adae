/*
 * Lets a caller register switches and text options, each recorded as a Flag that points at a
 * variable the caller owns, so the targets must outlive the FlagSet. Parse then walks the
 * arguments once. It writes each value straight into its target, marks the Flag as set for IsSet,
 * and keeps the arguments it did not consume as Args(). Options must be registered before Parse,
 * because find only sees Flags already in flags_. Usage reads the same records and prints them
 * sorted by name.
 */
#include "driver/flags.h"

#include <algorithm>

#include "util/format.h"

namespace driver {

namespace {

// The texts Go's strconv.ParseBool accepts.
bool parseBool(std::string_view s, bool* out) {
    // Only these exact texts match, so "yes" or " true" fail; on a miss *out is left unchanged.
    static constexpr std::string_view yes[] = {"1", "t", "T", "true", "TRUE", "True"};
    static constexpr std::string_view no[] = {"0", "f", "F", "false", "FALSE", "False"};
    if (std::find(std::begin(yes), std::end(yes), s) != std::end(yes)) {
        *out = true;
        return true;
    }
    if (std::find(std::begin(no), std::end(no), s) != std::end(no)) {
        *out = false;
        return true;
    }
    return false;
}

}  // namespace

void FlagSet::Bool(bool* target, std::string name, std::string usage) {
    flags_.push_back(Flag{std::move(name), std::move(usage), target, nullptr});
}

void FlagSet::String(std::string* target, std::string name, std::string usage) {
    flags_.push_back(Flag{std::move(name), std::move(usage), nullptr, target});
}

bool FlagSet::IsSet(std::string_view name) const {
    for (const Flag& f : flags_)
        if (f.name == name) return f.set;
    return false;
}

FlagSet::Flag* FlagSet::find(std::string_view name) {
    for (Flag& f : flags_)
        if (f.name == name) return &f;
    return nullptr;
}

util::Status FlagSet::Parse(const std::vector<std::string>& args) {
    size_t i = 0;
    while (i < args.size()) {
        std::string_view s = args[i];
        // Parsing stops here and i is kept, so this argument and all after it become Args():
        // ["-v","file","-x"] sets v and leaves ["file","-x"].
        if (s.size() < 2 || s[0] != '-') break;  // a non-option, or a lone "-"
        size_t dashes = 1;
        if (s[1] == '-') {
            if (s.size() == 2) {  // "--" ends the options and is dropped
                ++i;
                break;
            }
            dashes = 2;
        }
        std::string_view name = s.substr(dashes);
        // "---x" yields the name "-x" and "-=v" an empty name before "=", so both are rejected
        // here.
        if (name.empty() || name[0] == '-' || name[0] == '=')
            return util::Error{util::format("bad flag syntax: %s", s)};
        ++i;

        bool hasValue = false;
        std::string_view value;
        // The split is at the first "=", so "-t=a=b" gives t the value "a=b", and "-t=" gives an
        // empty value that still counts as given.
        if (size_t eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }

        Flag* flag = find(name);
        if (flag == nullptr) {
            // -h and -help are only special when no such option is registered; a registered one is
            // parsed like any other.
            if (name == "help" || name == "h") return util::Error{std::string(kErrHelp)};
            return util::Error{util::format("flag provided but not defined: -%s", name)};
        }
        // Switches never take the next argument: "-v false" sets v true and stops at "false",
        // which becomes the first of Args().
        if (flag->boolTarget != nullptr) {
            if (!hasValue) {
                *flag->boolTarget = true;
            } else if (!parseBool(value, flag->boolTarget)) {
                return util::Error{util::format("invalid boolean value %q for -%s: parse error", value, name)};
            }
            flag->set = true;
            continue;
        }
        if (!hasValue) {
            if (i == args.size()) return util::Error{util::format("flag needs an argument: -%s", name)};
            // A text option takes the next argument even if it starts with a dash: "-t -v" sets t
            // to "-v".
            value = args[i++];  // the next argument, whatever it looks like
        }
        *flag->stringTarget = std::string(value);
        flag->set = true;
    }
    args_.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return std::nullopt;
}

std::string FlagSet::Usage() const {
    std::string out = util::format("Usage of %s:\n", name_);
    std::vector<const Flag*> sorted;
    for (const Flag& f : flags_) sorted.push_back(&f);
    // Pointers are sorted so that flags_, and with it the order find searches, keeps registration
    // order.
    std::sort(sorted.begin(), sorted.end(), [](const Flag* a, const Flag* b) { return a->name < b->name; });
    for (const Flag* f : sorted) {
        std::string entry = "  -" + f->name;
        if (f->stringTarget != nullptr) entry += " string";
        // Short entries keep their help on the same line.
        entry += entry.size() <= 4 ? "\t" : "\n    \t";
        for (char c : f->usage) {
            entry += c;
            // Each further line of a multi-line usage gets the same indent as the first.
            if (c == '\n') entry += "    \t";
        }
        out += entry;
        out += '\n';
    }
    return out;
}

}  // namespace driver
