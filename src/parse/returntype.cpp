// Return strings: what a function returns (nothing, a value, a list, a map,
// a map of lists, a channel, a large object) and its trailing flag word.
#include "parse/func_parts.h"
#include "util/format.h"
#include "util/text.h"
#include "util/types.h"

namespace parse {

namespace {

// Unlike the parser's word bytes, a dot counts and an underscore does not: "pkg.Row" stays one
// word, while "_" is skipped like a blank.
bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

bool hasCapital(std::string_view s) {
    for (char c : s)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

// Only these four key names are accepted, compared exactly.
bool isMapKeyType(std::string_view k) { return k == "string" || k == "int" || k == "int64" || k == "int32"; }

// The bytes a type text may hold: blanks, letters, digits, underscore, brackets, dot.
constexpr ByteSet kReturnStringBytes{true, "_[]. \t\n\f\r"};

}  // namespace

// Each bracket is its own word, a run of word bytes forms one word, and any other byte separates
// words. "map[string][]int" gives map [ string ] [ ] int, which is seven words.
std::vector<std::string_view> typeWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '[' || s[i] == ']') {
            words.push_back(s.substr(i, 1));
            ++i;
        } else if (isWordByte(s[i])) {
            size_t start = i;
            while (i < s.size() && isWordByte(s[i])) ++i;
            words.push_back(s.substr(start, i - start));
        } else {
            ++i;
        }
    }
    return words;
}

// A word passes if it is a listed scalar or holds any capital letter, so "Person" and "pkg.Row"
// pass while "person" is refused.
util::Status isAcceptableReturnType(std::string_view word, std::string_view errprefix) {
    if (isAcceptableReturnWord(word) || hasCapital(word)) return std::nullopt;
    return util::Error{util::format("%s : inacceptable returntype: %q", errprefix, word)};
}

// An empty string, or one holding only a flag word, means the function returns nothing. Otherwise
// the shape is chosen by the word count from typeWords, and the matching Return fields are filled.
util::Status digestReturnType(model::Func& m, std::string_view rs, std::string_view errprefix, util::Console& con) {
    con.tracef("### digestReturnType() rs=%q\n", rs);
    if (rs.empty()) {
        m.ReturnsVoidFlag = true;
        return std::nullopt;
    }

    // A last word flag:a|b switches template features on for this function.
    std::string_view typeText = rs;
    // Only the text after the last space can be the flag word. Without a space, the whole string
    // is a candidate if it starts with "flag:".
    size_t lastBlank = rs.rfind(' ');
    std::string_view candidate;
    bool hasCandidate = false;
    if (lastBlank != std::string_view::npos) {
        candidate = util::TrimSpace(rs.substr(lastBlank + 1));
        hasCandidate = true;
    } else if (util::StartsWith(rs, "flag:")) {
        candidate = rs;
        hasCandidate = true;
    }
    if (hasCandidate && isFlagWord(candidate)) {
        // "[]int flag:a|b" leaves the type "[]int" and sets flags a and b. A string that is only a
        // flag word leaves an empty type.
        typeText = lastBlank == std::string_view::npos ? std::string_view() : util::TrimSpace(rs.substr(0, lastBlank));
        std::string_view flags = candidate.substr(5);
        // Splits the text after "flag:" at each bar, and the piece after the last bar is set too.
        while (true) {
            size_t bar = flags.find('|');
            m.Flag.set(std::string(flags.substr(0, bar)));
            if (bar == std::string_view::npos) break;
            flags.remove_prefix(bar + 1);
        }
        con.tracef("### flagString=%q rs=%q\n", candidate, typeText);
    }
    if (typeText.empty()) {
        m.ReturnsVoidFlag = true;
        return std::nullopt;
    }

    m.ReturnsVoidFlag = false;
    m.ReturnType = std::string(typeText);
    m.ReturnsListFlag = false;
    m.ReturnsMapFlag = false;
    m.ReturnsMapOfListsFlag = false;

    // Any byte outside kReturnStringBytes refuses the string: "*int" reports "*".
    std::string bad = unacceptableRemainder(typeText, kReturnStringBytes);
    if (!bad.empty())
        return util::Error{
            util::format("%s: unacceptable characters %q in return-string %q", errprefix, bad, typeText)};

    std::vector<std::string_view> w = typeWords(typeText);
    if (con.tracing())
        for (size_t i = 0; i < w.size(); ++i) con.trace(util::format("  %d: %q\n", i, w[i]));

    auto ensemble = [&] {
        return util::Error{
            util::format("%s: inacceptable returntype-ensemble: %s (%d elements) ", errprefix, typeText, w.size())};
    };
    // The map forms: key and value written, then the key and value checked.
    auto mapResult = [&](std::string_view key, std::string_view value) -> util::Status {
        // These fields are written before the key is checked, so a refused key still leaves them
        // set.
        m.ReturnMapKeyType = std::string(key);
        m.ReturnMapValueType = std::string(value);
        m.ReturnMapValueTypeNullType = util::IsNullType(value);
        m.ReturnTypeIsBuiltinGoType = util::IsBuiltinGoType(value);
        if (!isMapKeyType(key))
            return util::Error{util::format(
                "%s: map key should be either 'int', 'int32', 'int64' or 'string'. (Map=%v)", errprefix, typeText)};
        return isAcceptableReturnType(value, errprefix);
    };

    switch (w.size()) {
        // For "_", for example, only ReturnType is set.
        case 0:  // underscores and blanks only
            return std::nullopt;
        case 1:
            // blob and clob are taken before the scalar check, which would refuse them as
            // lower-case unlisted words.
            if (w[0] == "blob") {
                m.ReturnsBlobFlag = true;
            } else if (w[0] == "clob") {
                m.ReturnsClobFlag = true;
            } else {
                if (auto err = isAcceptableReturnType(w[0], errprefix)) return err;
                m.ReturnTypeIsBuiltinGoType = util::IsBuiltinGoType(w[0]);
            }
            return std::nullopt;
        // Two words are accepted only as chan T.
        case 2:
            if (w[0] != "chan")
                return util::Error{util::format("%s: inacceptable returntype-duo: %q %q", errprefix, w[0], w[1])};
            if (auto err = isAcceptableReturnType(w[1], errprefix)) return err;
            m.ReturnChanType = std::string(w[1]);
            m.ReturnsChanFlag = true;
            m.ReturnTypeIsBuiltinGoType = util::IsBuiltinGoType(w[1]);
            return std::nullopt;
        // Three words are accepted only as "[]T", a list of T.
        case 3:
            if (w[0] != "[" || w[1] != "]")
                return util::Error{
                    util::format("%s: inacceptable returntype-trio: %q %q %q", errprefix, w[0], w[1], w[2])};
            if (auto err = isAcceptableReturnType(w[2], errprefix)) return err;
            m.ReturnsListFlag = true;
            m.ReturnListType = std::string(w[2]);
            m.ReturnTypeIsBuiltinGoType = util::IsBuiltinGoType(w[2]);
            m.ReturnListTypeNullType = util::IsNullType(w[2]);
            return std::nullopt;
        // No accepted shape has four words: "[][]int" ends here.
        case 4:
            return util::Error{
                util::format("%s: inacceptable returntype-quartet: %q %q %q %q", errprefix, w[0], w[1], w[2], w[3])};
        // map[K]V is the words map, [, K, ], V.
        case 5:
            if (w[0] != "map" || w[1] != "[" || w[3] != "]") return ensemble();
            m.ReturnsMapFlag = true;
            return mapResult(w[2], w[4]);
        // map[K][]V is a map of lists, with the value as the seventh word.
        case 7:
            if (w[0] != "map" || w[1] != "[" || w[3] != "]" || w[4] != "[" || w[5] != "]") return ensemble();
            m.ReturnsMapOfListsFlag = true;
            return mapResult(w[2], w[6]);
        default:
            return ensemble();
    }
}

}  // namespace parse
