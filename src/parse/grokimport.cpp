// The import and unimport statements: `import KEY ( "path" _ "path" )`
// adds entries to the import list KEY, `unimport KEY ( "path" )` removes them.
#include "parse/internal.h"
#include "util/format.h"
#include "util/text.h"

namespace parse {

namespace {

// The head of an import or unimport statement; consumed is the offset just past the closing ")",
// which the reader returns as the statement's length.
struct Head {
    std::string key;
    std::string_view list;  // the text between the brackets, trimmed
    size_t consumed = 0;
};

// The common head of import and unimport: the key and the list text.
util::Result<Head> grokIdentifier(std::string_view identifier, const Rest& s, std::string_view errprefix,
                                  util::Console& con) {
    std::string_view text = s.str();
    if (con.tracing()) {
        if (text.size() <= 50)
            con.trace(util::format("%s\n", text));
        else
            con.trace(util::format("%.50s...\n", text.substr(0, 200)));
    }
    util::Snip brackets = s.delimited("(", ")");
    // start is the first byte after "(", so start - 1 is the "(" itself; with no "(" the key may
    // run to the end of the text.
    size_t open = brackets.start < 0 ? text.size() : static_cast<size_t>(brackets.start) - 1;
    size_t keyword = text.find(identifier);
    size_t from = keyword == std::string_view::npos ? 0 : keyword + identifier.size() + 1;
    Head head;
    // For "import std ( \"fmt\" )", from is 7 and open is 11, giving "std " trimmed to "std"; a
    // "(" before the key start gives an empty key.
    head.key = std::string(util::TrimSpace(from <= open ? text.substr(from, open - from) : std::string_view()));
    std::string bad = unacceptableRemainder(head.key, kAlnumUnderscore);
    if (!bad.empty())
        return util::Error{
            util::format("%s: import key %q contains unacceptable characters: %q", errprefix, head.key, bad)};
    con.tracef("key: %q\n", head.key);
    head.list = util::TrimSpace(brackets.res);
    if (head.list.empty()) return util::Error{util::format("%s: no import/noimport found.", errprefix)};
    con.tracef("value: %q\n", head.list);
    head.consumed = static_cast<size_t>(brackets.end) + 1;
    return head;
}

}  // namespace

// The placeholder is replaced by the entry's position in the envelope list, which stays valid
// because entries are dropped only in finish. A duplicate returns false and keeps the existing
// entry and its blank flag.
bool ImportIndex::add(model::Envelope& envelope, const std::string& key, std::string_view name, bool blank) {
    auto [at, isNew] = lists_[key].at.try_emplace(std::string(name), 0);
    if (!isNew) return false;
    std::vector<model::Import>& entries = envelope.ImportList[key];
    at->second = entries.size();
    entries.push_back({std::string(name), blank});
    return true;
}

// Unknown keys and names are ignored. Erasing the live name makes a repeated unimport a no-op and
// lets a later import append anew: add a (0), b (1), remove a, add a (2), and finish leaves b, a.
void ImportIndex::remove(model::Envelope& envelope, const std::string& key, std::string_view name) {
    auto list = lists_.find(key);
    if (list == lists_.end()) return;
    auto at = list->second.at.find(std::string(name));
    if (at == list->second.at.end()) return;
    list->second.removed.push_back(at->second);
    list->second.at.erase(at);
}

// Runs once after all statements; until then the envelope still holds removed entries. Survivors
// move down in their original order, the tail is cut, and the index is cleared for the next parse.
void ImportIndex::finish(model::Envelope& envelope) {
    for (auto& [key, list] : lists_) {
        if (list.removed.empty()) continue;
        std::vector<model::Import>& entries = envelope.ImportList[key];
        std::vector<bool> gone(entries.size());
        for (size_t i : list.removed) gone[i] = true;
        size_t kept = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (gone[i]) continue;
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
        entries.resize(kept);
    }
    lists_.clear();
}

util::Result<size_t> grokImport(const Rest& s, model::Envelope& envelope, util::Console& con) {
    con.trace("grokImport()\n");
    auto head = grokIdentifier("import", s, "import", con);
    if (!head) return head.error();
    con.tracef("grokImport() valuestring: %s\n", head->list);
    // The list may hold only letters, digits, blanks, underscores, double quotes, parentheses,
    // dots and slashes.
    std::string bad = unacceptableRemainder(head->list, kAlnumBlankUnderscoreDQParensDotSlash);
    if (!bad.empty()) return util::Error{util::format("grokImport: unacceptable characters in import: %s", bad)};

    con.trace("grokImport() tracepoint 2\n");
    envelope.ImportList[head->key];  // the list exists from its first statement on, even if it stays empty
    con.trace("grokImport() tracepoint 3\n");

    auto elements = util::SplitDQOstring(head->list, "import");
    if (!elements) return elements.error();
    con.trace("grokImport() tracepoint 4\n");

    // A lone underscore marks the next entry as a blank import, if that entry is new.
    bool blank = false;
    for (std::string_view element : *elements) {
        element = util::TrimSpace(element);
        // The marker is cleared after every non-empty element, even a duplicate that add refuses;
        // empty elements leave it pending.
        if (element == "_") {
            blank = true;
            continue;
        }
        if (element.empty()) continue;
        s.imports().add(envelope, head->key, element, blank);
        blank = false;
    }
    con.trace("grokImport() tracepoint 5\n");
    return head->consumed;
}

util::Result<size_t> grokUnimport(const Rest& s, model::Envelope& envelope, util::Console& con) {
    con.trace("grokUnimport()\n");
    auto head = grokIdentifier("unimport", s, "grokUnimport", con);
    if (!head) return head.error();
    std::string bad = unacceptableRemainder(head->list, kAlnumBlankUnderscoreDQParensDotSlash);
    if (!bad.empty()) return util::Error{util::format("grokUnimport: unacceptable characters in unimport: %s", bad)};

    auto elements = util::SplitDQstring(head->list, "unimport");
    if (!elements) return elements.error();
    // As with import, the key's list exists afterwards even if nothing was removed.
    envelope.ImportList[head->key];
    for (std::string_view element : *elements) {
        element = util::TrimSpace(element);
        if (!element.empty()) s.imports().remove(envelope, head->key, element);
    }
    return head->consumed;
}

}  // namespace parse
