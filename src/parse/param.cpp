// Parameter lists: `name type, name type, ...` between a function's round
// brackets become NameType records; a type beginning with "[]" marks the
// function as a batch function.
#include "parse/func_parts.h"
#include "util/format.h"
#include "util/text.h"

namespace parse {

namespace {

// Splits at every sep and keeps empty pieces, so the result is never empty: "" gives one empty
// piece and "a,,b" gives "a", "" and "b". The pieces view s's bytes, so that text must outlive
// them.
std::vector<std::string_view> splitAt(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    while (true) {
        size_t at = s.find(sep);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    return parts;
}

// Drops each "[]" pair wherever it stands and trims the rest: "[][]int" becomes "int". A lone '['
// or ']' is kept.
std::string withoutListBrackets(std::string_view type) {
    std::string out;
    for (size_t i = 0; i < type.size(); ++i) {
        if (type.compare(i, 2, "[]") == 0) {
            ++i;
            continue;
        }
        out += type[i];
    }
    return std::string(util::TrimSpace(out));
}

}  // namespace

// Blanks are collapsed first, so that within each entry the words are split by single spaces,
// which convertParamString's split at ' ' relies on. An empty input gives one empty entry.
std::vector<std::string> splitParamString(std::string_view in) {
    std::string collapsed = collapseBlanks(util::TrimSpace(in));
    std::vector<std::string> entries;
    for (std::string_view entry : splitAt(collapsed, ',')) entries.emplace_back(util::TrimSpace(entry));
    return entries;
}

util::Status convertParamString(model::Func& m, std::string_view paramstring) {
    std::vector<model::NameType> list;
    std::vector<std::string> entries = splitParamString(paramstring);
    for (size_t i = 0; i < entries.size(); ++i) {
        // An entry must split into exactly a name and a type: "ids []int64" gives two words.
        std::vector<std::string_view> words = splitAt(util::TrimSpace(entries[i]), ' ');
        if (words.size() % 2 != 0)
            return util::Error{util::format(" %q has odd number of parameters/types in func %q", paramstring, m.Name)};
        // Two parameters written without the comma between them: say so
        // rather than silently dropping the second.
        if (words.size() > 2)
            return util::Error{
                util::format(" %q has more than one parameter/type pair in %q in func %q (missing comma?)", paramstring,
                             entries[i], m.Name)};
        // For the third entry (i = 2) the record gets 2, 3 and 4 in its last three fields.
        int64_t at = static_cast<int64_t>(i);
        list.push_back({std::string(words[0]), std::string(words[1]), "", at, at + 1, at + 2});
        // With "ids []int64" the batch name is "ids" and its type "int64". If several parameters
        // start with "[]", the last one sets the fields.
        if (words[1].size() >= 2 && util::StartsWith(words[1], "[]")) {
            m.BatchParamFlag = true;
            m.BatchParamName = std::string(util::TrimSpace(words[0]));
            m.BatchParamType = withoutListBrackets(words[1]);
        }
    }
    // Params is set only after every entry has passed. Batch fields from earlier entries may
    // already be set when a later entry fails.
    return m.SetParams(std::move(list));
}

}  // namespace parse
