/*
 * Reads the string values that Go source assigns to a name and tells whether a string is a dotted
 * SQL name. AssignedStrings visits each whole-word occurrence of the name and tries to read an
 * assignment of a string literal or of a []string literal, moving a Reader over the text; the
 * first occurrence that parses gives the result, and the search goes on after any that do not.
 */
#include "dbcheck/runvalues.h"

namespace dbcheck {

namespace {

bool identChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads the cursor over Go source text.
struct Reader {
    // Text and position; take and literal move i only when they succeed.
    std::string_view s;
    size_t i = 0;

    void blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    void space() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    bool take(std::string_view word) {
        if (s.substr(i, word.size()) != word) return false;
        i += word.size();
        return true;
    }

    // A Go string literal, interpreted or raw; nullopt when none stands here.
    std::optional<std::string> literal() {
        if (i >= s.size()) return std::nullopt;
        // A raw literal runs to the next backtick, newlines included, with no escapes.
        if (s[i] == '`') {
            size_t end = s.find('`', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            std::string v(s.substr(i + 1, end - i - 1));
            i = end + 1;
            return v;
        }
        if (s[i] != '"') return std::nullopt;
        std::string v;
        for (size_t j = i + 1; j < s.size(); ++j) {
            char c = s[j];
            // An interpreted literal cannot span lines, and a backslash at the very end gives no
            // literal.
            if (c == '\n') return std::nullopt;
            if (c == '"') {
                i = j + 1;
                return v;
            }
            if (c != '\\') {
                v += c;
                continue;
            }
            if (++j >= s.size()) return std::nullopt;
            switch (s[j]) {
                case 'n': v += '\n'; break;
                case 't': v += '\t'; break;
                case '\\': v += '\\'; break;
                case '"': v += '"'; break;
                // Other escapes cannot spell a name: keep them visible.
                default: v += '\\'; v += s[j]; break;
            }
        }
        return std::nullopt;
    }
};

}  // namespace

std::optional<std::vector<std::string>> AssignedStrings(std::string_view code, std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Searching from at + 1 finds overlapping occurrences as well.
    for (size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
        if (at > 0 && identChar(code[at - 1])) continue;
        Reader r{code, at + name.size()};
        // Both neighbours must lie outside identifiers, so "xname" and "names" are skipped when
        // looking for name.
        if (r.i < code.size() && identChar(code[r.i])) continue;
        r.blanks();
        // var name string = ..., var name []string = ...
        if (!r.take("string")) r.take("[]string");
        r.blanks();
        // Takes := or =, but not ==, so a comparison is not read as an assignment.
        if (!r.take(":=") && !(r.take("=") && !r.take("="))) continue;
        r.blanks();
        if (auto v = r.literal()) return std::vector<std::string>{*v};
        if (!r.take("[]string")) continue;
        r.blanks();
        if (!r.take("{")) continue;
        std::vector<std::string> values;
        // Elements may span lines and end with a comma: `[]string{"a", "b",}` gives {"a","b"}; an
        // element that is not a literal drops this occurrence.
        for (;;) {
            r.space();
            if (r.take("}")) return values;
            auto v = r.literal();
            if (!v) break;
            values.push_back(*v);
            r.space();
            if (!r.take(",")) {
                r.space();
                if (r.take("}")) return values;
                break;
            }
        }
    }
    return std::nullopt;
}

bool IsSqlName(std::string_view s) {
    // start is true at the beginning and after each dot, so an empty string, "a..b" and "a." fail,
    // while "public.users" passes.
    bool start = true;
    for (char c : s) {
        if (c == '.') {
            if (start) return false;
            start = true;
        } else if (start) {
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
            start = false;
        } else if (!identChar(c)) {
            return false;
        }
    }
    return !start;
}

}  // namespace dbcheck
