/*
 * Finds delimited spans, bare words and lists of quoted entries in a text, and reports them as
 * Snips of byte offsets. The splitters apply Delimited and SingleIdentifier to the unread rest of
 * the input and move past each closing quote or terminator. They return views into their input, so
 * the input must outlive the result.
 */
#include "util/scan.h"

#include "util/format.h"
#include "util/text.h"

namespace util {

// start points just past leftDelim and end at the first byte of rightDelim, so Delimited("x(ab)y",
// "(", ")") gives res "ab", start 2, end 4; when the span is unclosed, start is kept and end is
// -1.
Snip Delimited(std::string_view s, std::string_view leftDelim, std::string_view rightDelim) {
    size_t l = s.find(leftDelim);
    if (l == std::string_view::npos) return {};
    size_t start = l + leftDelim.size();
    size_t r = s.find(rightDelim, start);
    if (r == std::string_view::npos) return {"", static_cast<int64_t>(start), -1};
    return {s.substr(start, r - start), static_cast<int64_t>(start), static_cast<int64_t>(r)};
}

Snip DelimitedBytes(std::string_view b, std::string_view leftDelim, std::string_view rightDelim) {
    return Delimited(b, leftDelim, rightDelim);
}

namespace {

bool isWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isTerminator(char c) { return c == ' ' || c == '"' || c == '\t' || c == '\n' || c == '\r'; }

Error betweenElements(std::string_view errprefix, std::string_view text) {
    return Error{format("%s: Unacceptable character in between elements: %q", errprefix, text)};
}

Error noClosingQuote(std::string_view errprefix, std::string_view in) {
    return Error{format("%s: No closing double quote at the end of `%s`", errprefix, in)};
}

}  // namespace

Snip SingleIdentifier(std::string_view s) {
    size_t start = 0;
    while (start < s.size() && !isWordStart(s[start])) ++start;
    if (start == s.size()) return {};
    // The word runs up to a terminator and is not limited to word characters, so "a.b c" yields
    // "a.b"; a word with no terminator before the end of the text comes back with empty res and
    // end -1.
    size_t end = start;
    while (end < s.size() && !isTerminator(s[end])) ++end;
    if (end == s.size()) return {"", static_cast<int64_t>(start), -1};
    return {s.substr(start, end - start), static_cast<int64_t>(start), static_cast<int64_t>(end)};
}

Result<std::vector<std::string_view>> SplitDQstring(std::string_view in, std::string_view errprefix) {
    std::vector<std::string_view> res;
    size_t p = 0;
    // The loop runs while at least two bytes remain. Example: `"a" "b"` yields a (end 2, p 3),
    // then in the rest ` "b"` it yields b with only a blank before its quote, and p reaches 7.
    while (p + 1 < in.size()) {
        std::string_view rest = in.substr(p);
        Snip q = Delimited(rest, "\"", "\"");
        if (!q.res.empty()) res.push_back(q.res);
        if (q.start >= 0) {
            // q.start is one past the opening quote, so q.start - 1 cuts the rest just before that
            // quote.
            std::string_view before = TrimSpace(rest.substr(0, static_cast<size_t>(q.start) - 1));
            if (!before.empty()) return betweenElements(errprefix, before);
        }
        if (q.end < 0) return noClosingQuote(errprefix, in);
        p += static_cast<size_t>(q.end) + 1;
    }
    return res;
}

Result<std::vector<std::string_view>> SplitDQOstring(std::string_view in, std::string_view errprefix) {
    std::vector<std::string_view> res;
    size_t p = 0;
    while (p + 1 < in.size()) {
        std::string_view rest = in.substr(p);
        Snip word = SingleIdentifier(rest);
        size_t quote = rest.find('"');
        // SingleIdentifier skips over quotes while it looks for a word start, so a word found
        // after the first quote lies inside a quoted entry and is left to the quoted branch.
        if (word.start >= 0 && (quote == std::string_view::npos || static_cast<size_t>(word.start) < quote)) {
            res.push_back(word.end >= 0 ? word.res : rest.substr(static_cast<size_t>(word.start)));
            std::string_view before = TrimSpace(rest.substr(0, static_cast<size_t>(word.start)));
            if (!before.empty()) return betweenElements(errprefix, before);
            if (word.end < 0) return noClosingQuote(errprefix, in);
            p += static_cast<size_t>(word.end) + 1;
            continue;
        }
        if (quote != std::string_view::npos) {
            Snip q = Delimited(rest, "\"", "\"");
            if (!q.res.empty()) res.push_back(q.res);
            std::string_view before = TrimSpace(rest.substr(0, quote));
            if (!before.empty()) return betweenElements(errprefix, before);
            if (q.end < 0) return noClosingQuote(errprefix, in);
            p += static_cast<size_t>(q.end) + 1;
            continue;
        }
        return noClosingQuote(errprefix, in);
    }
    return res;
}

}  // namespace util
