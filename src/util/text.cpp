/*
 * Byte-level helpers over UTF-8 text: SpaceAt recognises ASCII white space and a fixed set of
 * multi-byte space encodings by their bytes, and TrimSpace uses it at both ends; the rest are
 * ASCII-only case changes, prefix and suffix tests, and CR LF folding in place.
 */
#include "util/text.h"

namespace util {

size_t SpaceAt(std::string_view s, size_t i) {
    unsigned char c = s[i];
    // '\t' through '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c < 0x80) return 0;
    // Bytes past the end read as 0, which no sequence below matches, so a sequence cut off at the
    // end is no space.
    auto byte = [&](size_t k) -> unsigned char { return i + k < s.size() ? s[i + k] : 0; };
    if (c == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;  // U+0085, U+00A0
    if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;     // U+1680
    if (c == 0xE2 && byte(1) == 0x80) {
        unsigned char d = byte(2);
        if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) return 3;  // U+2000..200A, 2028, 2029, 202F
    }
    if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
    return 0;
}

std::string_view TrimSpace(std::string_view s) {
    size_t b = 0;
    while (b < s.size()) {
        size_t n = SpaceAt(s, b);
        if (n == 0) break;
        b += n;
    }
    s.remove_prefix(b);
    // ASCII at the end needs no decoding: drop blanks until a plain byte ends the text.
    while (!s.empty() && static_cast<unsigned char>(s.back()) < 0x80) {
        if (SpaceAt(s, s.size() - 1) == 0) return s;
        s.remove_suffix(1);
    }
    // Otherwise find the start of the trailing run of spaces, scanning forward.
    size_t end = s.size();
    // A multi-byte space cannot be recognised from its last byte, so the scan runs forward and
    // remembers where the last non-space character ends; for "x" followed by U+00A0 that is 1,
    // giving "x".
    size_t i = 0, lastNonSpaceEnd = 0;
    while (i < end) {
        size_t n = SpaceAt(s, i);
        if (n == 0) {
            ++i;
            while (i < end && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;  // rest of a character
            lastNonSpaceEnd = i;
        } else {
            i += n;
        }
    }
    return s.substr(0, lastNonSpaceEnd);
}

std::string ToLower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string ToUpper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// substr clamps, so a prefix longer than s compares against all of s and fails.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

void CrlfToLf(std::string& s) {
    size_t out = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A CR is dropped only when an LF follows, and that LF is copied on the next step; out
        // never passes i, so writing in place never overwrites unread bytes, and "a\r\r\nb"
        // becomes "a\r\nb".
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        s[out++] = s[i];
    }
    s.resize(out);
}

}  // namespace util
