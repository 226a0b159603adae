#include "emit/literals.h"

#include "util/format.h"
#include "util/utf8.h"

namespace emit {

namespace {

void appendJavaUnit(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// The text between the quotes of a quoted fragment, or nothing for a name.
bool quotedBody(std::string_view fragment, std::string_view& body) {
    // A single '"' fails the size check, so it is kept as a name rather than read as an empty
    // body.
    if (fragment.size() < 2 || fragment.front() != '"' || fragment.back() != '"') return false;
    body = fragment.substr(1, fragment.size() - 2);
    return true;
}

}  // namespace

std::string GoString(std::string_view s) { return util::Quote(s); }

std::string JavaString(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    while (!s.empty()) {
        const util::utf8::Decoded d = util::utf8::decode(s);
        s.remove_prefix(d.width);
        const char32_t r = d.rune;
        switch (r) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\b': out += "\\b"; continue;
            case '\f': out += "\\f"; continue;
            default: break;
        }
        if (r >= 0x20 && r < 0x7F) {
            out += static_cast<char>(r);
        } else if (r < 0x10000) {
            appendJavaUnit(out, static_cast<unsigned>(r));
        } else {
            // Example: U+1F600 gives v = 0xF600, so the units are 0xD800 + 0x3D = 0xD83D and
            // 0xDC00 + 0x200 = 0xDE00.
            const unsigned v = static_cast<unsigned>(r) - 0x10000;
            appendJavaUnit(out, 0xD800 + (v >> 10));
            appendJavaUnit(out, 0xDC00 + (v & 0x3FF));
        }
    }
    out += '"';
    return out;
}

std::string GoFragment(std::string_view fragment) {
    std::string_view body;
    return quotedBody(fragment, body) ? GoString(body) : std::string(fragment);
}

std::string JavaFragment(std::string_view fragment) {
    std::string_view body;
    return quotedBody(fragment, body) ? JavaString(body) : std::string(fragment);
}

}  // namespace emit
