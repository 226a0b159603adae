/*
 * Writes a Value as JSON text by one recursive walk: append switches on the kind, writes scalars
 * in place and recurses into lists, maps and records, while appendString writes each text, map key
 * and field name as an escaped quoted string. ToJson only starts the walk on an empty buffer.
 */
#include "util/json.h"

#include <cstdio>

#include "util/utf8.h"

namespace util {

namespace {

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
        utf8::Decoded d = utf8::decode(s.substr(i));
        size_t n = d.width;
        // The error rune with width 1 means a byte that starts no valid sequence; a correctly
        // encoded U+FFFD has width 3 and is copied unchanged.
        if (d.rune == utf8::kRuneError && n == 1) {
            out += "\\ufffd";  // an invalid byte becomes the replacement character
            ++i;
            continue;
        }
        if (d.rune == 0x2028 || d.rune == 0x2029)
            out += d.rune == 0x2028 ? "\\u2028" : "\\u2029";
        else
            out += s.substr(i, n);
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
            // Seventeen significant digits are enough for any double to read back as the same
            // value.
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
                // Each key that keys() lists is looked up and dereferenced without a check, so it
                // must be present; entries come out in the order keys() yields them.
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
