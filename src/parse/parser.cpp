// The parse loop: recognises one statement at a time by its starter and
// hands the rest of the text to that statement's reader.
#include <cstdio>
#include <string>

#include "parse/internal.h"
#include "parse/parse.h"
#include "util/format.h"

namespace parse {

size_t DelimiterCache::find(std::string_view pat, size_t from) {
    for (auto& e : entries_) {
        if (e.pattern != pat) continue;
        // The last search started at or before from and found nothing before
        // its result, so that result is also the first occurrence from here.
        if (e.from <= from && (e.found == std::string_view::npos || e.found >= from)) return e.found;
        e.from = from;
        e.found = text_.find(pat, from);
        return e.found;
    }
    entries_.push_back({std::string(pat), from, text_.find(pat, from)});
    return entries_.back().found;
}

size_t Rest::find(std::string_view pat, size_t from) const {
    size_t at = cache_->find(pat, base_ + from);
    return at == std::string_view::npos ? at : at - base_;
}

util::Snip Rest::delimited(std::string_view left, std::string_view right) const {
    size_t l = find(left);
    if (l == std::string_view::npos) return {};
    size_t start = l + left.size();
    size_t r = find(right, start);
    if (r == std::string_view::npos) return {"", static_cast<int64_t>(start), -1};
    return {str().substr(start, r - start), static_cast<int64_t>(start), static_cast<int64_t>(r)};
}

const Expressions& re() {
    static const Expressions table;
    return table;
}

bool isAcceptableReturnWord(std::string_view word) {
    static constexpr std::string_view kWords[] = {"string", "bool",    "int",     "int16", "int32",  "int64",
                                                  "float32", "float64", "uint",    "uint16", "uint32", "uint64"};
    for (auto w : kWords)
        if (w == word) return true;
    return false;
}

bool matches(std::string_view s, const RE2& re) { return RE2::PartialMatch(s, re); }

bool matchesStarter(const Rest& s, const RE2& re, std::string_view pat) {
    size_t at = s.find(pat);
    if (at == std::string_view::npos) return false;
    return matches(s.str().substr(0, at), re);
}

std::string removeWordOnBoundary(std::string_view s, std::string_view w) {
    RE2 word("\\b" + std::string(w) + "\\b");
    std::string out(s);
    RE2::GlobalReplace(&out, word, "");
    return out;
}

std::string unacceptableRemainder(std::string_view s, const RE2& acceptClass) {
    std::string out(s);
    RE2::GlobalReplace(&out, acceptClass, "");
    return out;
}

void traceOut(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

namespace {

const std::string kDashes(62, '-');

struct Starter {
    const RE2& re;
    std::string_view stop;
    Reader reader;  // null for the struct statement
    const char* announce;
};

std::vector<Starter> starters() {
    const Expressions& x = re();
    return {
        {x.rePackageStarter, "\n", grokPackage, nullptr},
        {x.reFuncFlag, "\n", grokPackageFlag, "!!Matches package-flag starter\n"},
        {x.reFuncStarter, "(", grokFunc, nullptr},
        {x.reStructStarter, "{", nullptr, nullptr},
        {x.reLookupStarter, "{{", grokLookupMultiline, "!!Matches lookup..{{ starter (ie. multi-line lookup)\n"},
        {x.reLookupStarter, "=", grokLookup, "!!Matches lookup..= starter (ie. single value lookup)\n"},
        {x.reImportStarter, "(", grokImport, nullptr},
        {x.reUnimportStarter, "(", grokUnimport, nullptr},
    };
}

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

util::Result<model::Envelope> Grok(std::string_view text, const std::string& envelopeName,
                                   const std::string& directory, const std::string& srcRootDirectory,
                                   bool trace) {
    static const std::vector<Starter> kStarters = starters();
    model::Envelope envelope;
    envelope.Init(envelopeName, directory, srcRootDirectory);
    if (trace) traceOut(kDashes + "\n--- STARTING PARSE LOOP --------------------------------------\n");

    DelimiterCache cache(text);
    size_t p = 0;
    while (p < text.size()) {
        if (trace) traceOut(kDashes + "\n");
        std::vector<std::string> warnlist;
        while (p < text.size() && isSkipped(text[p])) ++p;
        if (p >= text.size()) break;

        Rest rest(text, p, cache);
        size_t consumed = 0;
        bool matched = false;
        for (const auto& starter : kStarters) {
            if (!matchesStarter(rest, starter.re, starter.stop)) continue;
            matched = true;
            if (trace && starter.announce) traceOut(starter.announce);
            if (starter.reader == nullptr) {
                StructOutcome outcome = grokStruct(rest, envelope, trace);
                consumed = outcome.p;
                if (!outcome.warn.empty()) warnlist.push_back(outcome.warn);
            } else {
                auto r = starter.reader(rest, envelope, trace);
                if (!r) return r.error();
                consumed = *r;
            }
            break;
        }
        if (!matched && matches(rest.str(), re().reOnlyWhitespaceRemaining)) {
            if (trace) traceOut(util::format("Bailing out, only remaining with Whitespace: %q\n", rest.str()));
            break;
        }
        if (consumed == 0) {
            std::string message = rest.size() <= 80
                                      ? util::format("PARSE ERROR! No match for: %q\n", rest.str())
                                      : util::format("PARSE ERROR! No match for: %.80q...\n", rest.str().substr(0, 320));
            if (!warnlist.empty()) traceOut(util::format("Reasons(s) : %v\n", warnlist));
            return util::Error{message};
        }
        p += consumed;
        if (trace) traceOut(util::format("P incremented by %d to %d (total len=%d)\n", consumed, p, text.size()));
    }
    if (trace) {
        traceOut(kDashes + "\n--- ENDING PARSE LOOP ----------------------------------------\n" + kDashes + "\n");
    }
    if (auto err = envelope.PostPopulationProcess()) return *err;
    return envelope;
}

}  // namespace parse
