// The parse loop: recognises one statement at a time by its starter and
// hands the rest of the text to that statement's reader.
#include <cstdio>
#include <string>

#include "parse/internal.h"
#include "parse/parse.h"
#include "util/format.h"
#include "util/text.h"

namespace parse {

// Keeps, for each pattern, the last start offset and its hit in the whole text, so that repeated
// searches from later offsets reuse the hit. A search from before the cached start, or from beyond
// the cached hit, searches again.
size_t DelimiterCache::find(std::string_view pat, size_t from) {
    for (auto& e : entries_) {
        if (e.pattern != pat) continue;
        // The last search started at or before from and found nothing before
        // its result, so that result is also the first occurrence from here.
        if (e.from <= from && (e.found == std::string_view::npos || e.found >= from)) return e.found;
        // The entry is overwritten, so each pattern keeps one entry.
        e.from = from;
        e.found = text_.find(pat, from);
        return e.found;
    }
    // A new pattern appends an entry. Entries are scanned in order on every call.
    entries_.push_back({std::string(pat), from, text_.find(pat, from)});
    return entries_.back().found;
}

// The shared cache works on absolute offsets, so from is shifted by base_ and the hit is shifted
// back. With base_ 100 and a hit at 130, the result is 30.
size_t Rest::find(std::string_view pat, size_t from) const {
    size_t at = state_->delimiters.find(pat, base_ + from);
    return at == std::string_view::npos ? at : at - base_;
}

// Gives the text between the first left and the first right after it, with start just past left
// and end at right, both relative to this rest. For "a{{b}}" the result is "b", 3, 4. Without left
// the Snip is empty; without right, end is -1.
util::Snip Rest::delimited(std::string_view left, std::string_view right) const {
    size_t l = find(left);
    if (l == std::string_view::npos) return {};
    size_t start = l + left.size();
    size_t r = find(right, start);
    if (r == std::string_view::npos) return {"", static_cast<int64_t>(start), -1};
    return {str().substr(start, r - start), static_cast<int64_t>(start), static_cast<int64_t>(r)};
}

// An exact, case-sensitive match against the listed scalar names.
bool isAcceptableReturnWord(std::string_view word) {
    static constexpr std::string_view kWords[] = {"string", "bool",    "int",     "int16", "int32",  "int64",
                                                  "float32", "float64", "uint",    "uint16", "uint32", "uint64"};
    for (auto w : kWords)
        if (w == word) return true;
    return false;
}

namespace {

// A cursor over a statement head: each step consumes on success.
struct Head {
    // The statement head being tested. blanks and run consume zero or more bytes; word consumes
    // only on a full match.
    std::string_view s;
    size_t i = 0;

    size_t blanks() {
        size_t from = i;
        while (i < s.size() && kBlank.has(s[i])) ++i;
        return i - from;
    }
    size_t run(const ByteSet& set) {
        size_t from = i;
        while (i < s.size() && set.has(s[i])) ++i;
        return i - from;
    }
    bool word(std::string_view w) {
        if (s.substr(i, w.size()) != w) return false;
        i += w.size();
        return true;
    }
    bool atEnd() const { return i == s.size(); }
};

bool isWordByte(char c) { return kAlnumUnderscore.has(c); }

}  // namespace

// True for the keyword, at least one blank, a name of kAlnumUnderscore bytes and optional blanks
// around them: "  func Get " passes, but "funcGet" and "func Get x" fail.
bool isKeywordName(std::string_view s, std::string_view keyword) {
    Head h{s};
    h.blanks();
    if (!h.word(keyword) || h.blanks() == 0 || h.run(kAlnumUnderscore) == 0) return false;
    h.blanks();
    return h.atEnd();
}

bool isStructHead(std::string_view s) {
    Head h{s};
    h.blanks();
    // A blank is required between the name and struct as well as before the name.
    if (!h.word("type") || h.blanks() == 0 || h.run(kAlnumUnderscore) == 0 || h.blanks() == 0) return false;
    if (!h.word("struct")) return false;
    h.blanks();
    return h.atEnd();
}

bool isFlagWord(std::string_view s) {
    static constexpr ByteSet kFlagBytes{true, "|"};
    static constexpr ByteSet kAlnum{true, ""};
    Head h{s};
    // No leading blanks are allowed. After "flag:" there must be at least one kFlagBytes byte and
    // nothing else, and the last byte must be in kAlnum. s.back() is reached only after "flag:"
    // matched, so s is not empty.
    return h.word("flag:") && h.run(kFlagBytes) > 0 && h.atEnd() && kAlnum.has(s.back());
}

// The "no" prefix is optional but must touch the keyword: "norun" and "run" match, while "no run"
// does not.
bool isRunKeyword(std::string_view s, std::string_view keyword) {
    Head h{s};
    h.blanks();
    h.word("no");
    if (!h.word(keyword)) return false;
    h.blanks();
    return h.atEnd();
}

// A prefix test only, so "runjava" and "norunws" also pass.
bool startsWithRunKeyword(std::string_view s) {
    Head h{s};
    h.blanks();
    h.word("no");
    return h.word("run");
}

bool isKeywordAlone(std::string_view s, std::string_view keyword) {
    Head h{s};
    h.blanks();
    if (!h.word(keyword)) return false;
    h.blanks();
    return h.atEnd();
}

bool isBlank(std::string_view s) {
    Head h{s};
    h.blanks();
    return h.atEnd();
}

// Finds the first pat anywhere in the rest and asks head about the text before it. For "func Get(a
// int)" with "(", head sees "func Get".
bool matchesStarter(const Rest& s, bool (*head)(std::string_view), std::string_view pat) {
    size_t at = s.find(pat);
    if (at == std::string_view::npos) return false;
    return head(s.str().substr(0, at));
}

// Word bytes are those of kAlnumUnderscore. Removing "func" from "func funcs" gives " funcs",
// because the second occurrence touches 's'. An empty w copies s unchanged.
std::string removeWordOnBoundary(std::string_view s, std::string_view w) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        bool whole = !w.empty() && s.substr(i, w.size()) == w && (i == 0 || !isWordByte(s[i - 1])) &&
                     (i + w.size() == s.size() || !isWordByte(s[i + w.size()]));
        if (whole) {
            i += w.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Keeps the bytes accept lacks, in order. An empty result means every byte was acceptable.
std::string unacceptableRemainder(std::string_view s, const ByteSet& accept) {
    std::string out;
    for (char c : s)
        if (!accept.has(c)) out += c;
    return out;
}

// Each run of kBlank bytes becomes one space, leading and trailing runs included: " a\t\n b "
// gives " a b ".
std::string collapseBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (!kBlank.has(s[i])) {
            out += s[i++];
            continue;
        }
        out += ' ';
        while (i < s.size() && kBlank.has(s[i])) ++i;
    }
    return out;
}


namespace {

const std::string kDashes(62, '-');

// head judges the text before stop. reader parses the statement and returns the bytes it used.
// announce, when set, is traced on a match.
struct Starter {
    bool (*head)(std::string_view);
    std::string_view stop;
    Reader reader;  // null for the struct statement
    const char* announce;
};

bool isPackageHead(std::string_view s) { return isKeywordName(s, "package"); }
bool isFuncHead(std::string_view s) { return isKeywordName(s, "func"); }
bool isLookupHead(std::string_view s) { return isKeywordName(s, "lookup"); }
bool isImportHead(std::string_view s) { return isKeywordName(s, "import"); }
bool isUnimportHead(std::string_view s) { return isKeywordName(s, "unimport"); }

// Tried in order, and the first match wins. The multi-line lookup (stop "{{") is therefore tried
// before the single-value one (stop "=").
constexpr Starter kStarters[] = {
    {isPackageHead, "\n", grokPackage, nullptr},
    {isFlagWord, "\n", grokPackageFlag, "!!Matches package-flag starter\n"},
    {isFuncHead, "(", grokFunc, nullptr},
    {isStructHead, "{", nullptr, nullptr},
    {isLookupHead, "{{", grokLookupMultiline, "!!Matches lookup..{{ starter (ie. multi-line lookup)\n"},
    {isLookupHead, "=", grokLookup, "!!Matches lookup..= starter (ie. single value lookup)\n"},
    {isImportHead, "(", grokImport, nullptr},
    {isUnimportHead, "(", grokUnimport, nullptr},
};

// Only these three bytes are skipped between statements. Other bytes, such as a carriage return,
// reach the starters.
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// About how many functions the text declares: the word func after a blank.
// Reserving room for them keeps the large function records from being moved
// as the list grows; a wrong guess costs only that.
size_t funcKeywords(std::string_view text) {
    // Counts "func" at the start of the text or after a blank, and followed by a blank. A "func"
    // that ends the text is not counted.
    size_t n = 0;
    for (size_t at = text.find("func"); at != std::string_view::npos; at = text.find("func", at + 4))
        if ((at == 0 || kBlank.has(text[at - 1])) && at + 4 < text.size() && kBlank.has(text[at + 4])) ++n;
    return n;
}

}  // namespace

namespace {

// The name in "type NAME struct {", for messages.
std::string_view recordName(std::string_view statement) {
    // "type Foo struct {" gives "Foo".
    std::string_view head = util::TrimSpace(statement.substr(0, statement.find('{')));
    if (head.starts_with("type")) head.remove_prefix(4);
    if (head.ends_with("struct")) head.remove_suffix(6);
    return util::TrimSpace(head);
}

}  // namespace

// Steps over the separators, matches a starter on the rest and advances p by what its reader
// consumed, until the text ends. Imports and the envelope's post-processing run only after every
// statement has been read.
util::Result<model::Envelope> Grok(std::string_view text, const std::string& envelopeName,
                                   const std::string& directory, const std::string& srcRootDirectory,
                                   util::Console& con) {
    model::Envelope envelope;
    envelope.Init(envelopeName, directory, srcRootDirectory);
    con.tracef("%s\n--- STARTING PARSE LOOP --------------------------------------\n", kDashes);

    // One ReadState for the whole text. Every Rest built on it shares its delimiter cache, and the
    // imports it gathers are applied after the loop.
    ReadState state(text);
    envelope.FuncList.reserve(funcKeywords(text));
    size_t p = 0;
    while (p < text.size()) {
        con.tracef("%s\n", kDashes);
        // Reasons for this statement only, shown if it ends in an error.
        std::vector<std::string> warnlist;
        while (p < text.size() && isSkipped(text[p])) ++p;
        if (p >= text.size()) break;

        // Starters test the text from p. The chosen reader returns how far it got, counted from p.
        Rest rest(text, p, state);
        size_t consumed = 0;
        bool matched = false;
        for (const auto& starter : kStarters) {
            if (!matchesStarter(rest, starter.head, starter.stop)) continue;
            matched = true;
            if (starter.announce) con.trace(starter.announce);
            // The struct statement has no Reader. grokStruct gives a byte count and a warning
            // instead of an error, and a zero count is reported below with that warning.
            if (starter.reader == nullptr) {
                StructOutcome outcome = grokStruct(rest, envelope, con);
                consumed = outcome.p;
                if (!outcome.warn.empty()) warnlist.push_back(outcome.warn);
            } else {
                auto r = starter.reader(rest, envelope, con);
                if (!r) {
                    util::Error err = r.error();
                    // An error without its own location points at the start of the statement that
                    // failed.
                    if (!err.where) err.where = util::Location{util::TextKind::Input, p, "in this statement"};
                    return err;
                }
                consumed = *r;
            }
            break;
        }
        // This is reached only when the bytes left are ones isSkipped passes by but isBlank
        // accepts. Parsing then ends without error.
        if (!matched && isBlank(rest.str())) {
            con.tracef("Bailing out, only remaining with Whitespace: %q\n", rest.str());
            break;
        }
        // Either no starter matched or the reader consumed nothing. In both cases p cannot
        // advance, so the parse stops with an error at p.
        if (consumed == 0) {
            std::string message = rest.size() <= 80
                                      ? util::format("PARSE ERROR! No match for: %q\n", rest.str())
                                      : util::format("PARSE ERROR! No match for: %.80q...\n", rest.str().substr(0, 320));
            if (!warnlist.empty()) con.print(util::format("Reasons(s) : %v\n", warnlist));
            // The location line says why a record statement was refused.
            std::string note = warnlist.empty() ? "no statement starts here"
                                                : util::format("record %s refused: %s", recordName(rest.str()),
                                                               util::TrimSpace(warnlist.front()));
            return util::Error{message, util::Location{util::TextKind::Input, p, std::move(note)}};
        }
        // consumed counts from p, so p moves to the first byte after the statement.
        p += consumed;
        con.tracef("P incremented by %d to %d (total len=%d)\n", consumed, p, text.size());
    }
    con.tracef("%s\n--- ENDING PARSE LOOP ----------------------------------------\n%s\n", kDashes, kDashes);
    // Imports are resolved only once every statement is in. After that, PostPopulationProcess can
    // still refuse the whole envelope.
    state.imports.finish(envelope);
    if (auto err = envelope.PostPopulationProcess()) return *err;
    return envelope;
}

}  // namespace parse
