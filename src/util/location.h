// A place in one of the texts of a run, kept as a byte offset: line and
// column are worked out only when a message is printed (util/source.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace util {

// The text an offset counts into.
enum class TextKind : uint8_t {
    Input,       // the text the parser reads: the template's prefix body, then the definition
    Definition,  // the definition file as read
    Template,    // the template file as read
};

struct Location {
    TextKind text = TextKind::Input;
    size_t offset = 0;
    // A few words about the place, printed after "error: " on the location
    // line: "in function AddBook", "no statement starts here"; may be empty.
    std::string note;
};

}  // namespace util
