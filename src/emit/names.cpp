#include "emit/names.h"

#include <cstddef>

#include "util/text.h"
#include "util/utf8.h"

namespace emit {
namespace {

// A line of white space only; an invalid byte is none.
bool isBlankLine(std::string_view line) { return util::TrimSpace(line).empty(); }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Splits s at its separator, changes the first byte of every word with
// change and joins the words, with the separator when keepSeparator is set.
// An empty word (a separator at either end or two in a row) has no first
// byte and stays empty.
template <class F>
std::string reshapeWords(std::string_view s, bool keepSeparator, F change) {
    std::string out;
    out.reserve(s.size());
    const std::string sep = getSep(s);
    auto word = [&](std::string_view w) {
        if (w.empty()) return;
        out += change(w[0]);
        out.append(w.substr(1));
    };
    if (sep.empty()) {
        word(s);
        return out;
    }
    const char sc = sep[0];
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find(sc, start);
        word(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        if (keepSeparator) out += sc;
        start = end + 1;
    }
    return out;
}

bool isEmptyOrBlank(std::string_view s) { return s.empty() || s == " "; }

}  // namespace

std::string getSep(std::string_view s) {
    if (s.find('_') != std::string_view::npos) return "_";
    if (s.find(' ') != std::string_view::npos) return " ";
    return "";
}

std::string ccCamel(std::string_view s) { return reshapeWords(s, false, upper); }

std::string ccInitCap(std::string_view s) { return reshapeWords(s, true, upper); }

std::string ccInitLower(std::string_view s) { return reshapeWords(s, true, lower); }

// Characters are decoded one by one and written back encoded, so that each
// invalid byte comes out as one U+FFFD.
std::string ccCamelPb(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    bool capNext = true;
    while (!s.empty()) {
        const util::utf8::Decoded d = util::utf8::decode(s);
        s.remove_prefix(d.width);
        if (d.rune == '_') {
            capNext = true;
        } else if (capNext && d.rune >= 'a' && d.rune <= 'z') {
            out += upper(static_cast<char>(d.rune));
            capNext = false;
        } else {
            util::utf8::append(out, d.rune);
            if (d.rune == '0') capNext = true;
        }
    }
    return out;
}

std::string ccSnake(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    char32_t prev = ' ';
    for (std::size_t pos = 0; pos < s.size();) {
        const util::utf8::Decoded d = util::utf8::decode(s.substr(pos));
        char32_t written = d.rune;
        if (d.rune >= 'A' && d.rune <= 'Z') {
            if (pos != 0) out += '_';
            written = d.rune - 'A' + 'a';
        } else if (d.rune >= '0' && d.rune <= '9') {
            if (pos != 0 && !(prev >= '0' && prev <= '9')) out += '_';
        }
        util::utf8::append(out, written);
        prev = written;
        pos += d.width;
    }
    return out;
}

std::string ccTrimBlankLine(std::string_view s) {
    if (s.empty()) return "";
    // Find the first and the last line that hold more than white space.
    std::size_t first = std::string_view::npos;  // start of the first kept line
    std::size_t last = 0;                        // end of the last kept line
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find('\n', start);
        std::size_t lineEnd = end == std::string_view::npos ? s.size() : end;
        if (!isBlankLine(s.substr(start, lineEnd - start))) {
            if (first == std::string_view::npos) first = start;
            last = lineEnd;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (first == std::string_view::npos) return std::string(s);
    return std::string(s.substr(first, last - first));
}

std::string ccSeparator2Pipe(std::string_view s) { return isEmptyOrBlank(s) ? "" : "|"; }

std::string ccSeparator2Space(std::string_view s) { return isEmptyOrBlank(s) ? "" : " "; }

std::string ccSlash2Dot(std::string_view s) {
    if (isEmptyOrBlank(s)) return "";
    std::string out(s);
    for (char& c : out) {
        if (c == '/') c = '.';
    }
    return out;
}

}  // namespace emit
