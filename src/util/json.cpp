#include "util/json.h"

#include <cstdio>

namespace util {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not valid.
size_t utf8Length(std::string_view s, size_t i) {
    unsigned char c = s[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = s[i + k];
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

void appendString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default:
                    if (c < 0x20 || c == '<' || c == '>' || c == '&') {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out += buf;
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        size_t n = utf8Length(s, i);
        if (n == 0) {
            out += "\\ufffd";  // an invalid byte becomes the replacement character
            ++i;
            continue;
        }
        std::string_view ch = s.substr(i, n);
        if (ch == "\xE2\x80\xA8")
            out += "\\u2028";
        else if (ch == "\xE2\x80\xA9")
            out += "\\u2029";
        else
            out += ch;
        i += n;
    }
    out += '"';
}

void append(std::string& out, const Value& v) {
    switch (v.kind()) {
        case Kind::Invalid:
        case Kind::Nil: out += "null"; return;
        case Kind::Bool: out += v.asBool() ? "true" : "false"; return;
        case Kind::Int: out += std::to_string(v.asInt()); return;
        case Kind::Uint: out += std::to_string(v.asUint()); return;
        case Kind::Float: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.17g", v.asFloat());
            out += buf;
            return;
        }
        case Kind::String:
        case Kind::Bytes: appendString(out, v.asString()); return;
        case Kind::List: {
            const Composite& c = v.asComposite();
            out += '[';
            for (size_t i = 0; i < c.size(); ++i) {
                if (i) out += ',';
                append(out, c.at(i));
            }
            out += ']';
            return;
        }
        case Kind::Map: {
            const Composite& c = v.asComposite();
            out += '{';
            bool first = true;
            for (std::string_view key : c.keys()) {
                if (!first) out += ',';
                first = false;
                appendString(out, key);
                out += ':';
                append(out, *c.get(key));
            }
            out += '}';
            return;
        }
        case Kind::Record: {
            const Composite& c = v.asComposite();
            const auto& names = c.fieldNames();
            out += '{';
            for (size_t i = 0; i < names.size(); ++i) {
                if (i) out += ',';
                appendString(out, names[i]);
                out += ':';
                append(out, c.fieldAt(i));
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

std::string ToJson(const Value& v) {
    std::string out;
    append(out, v);
    return out;
}

}  // namespace util
