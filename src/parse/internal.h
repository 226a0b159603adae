// What the statement readers share: the view of the rest of the text, the
// compiled expression table, the reader signature and the small helpers.
#pragma once

#include <re2/re2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "util/result.h"
#include "util/scan.h"

namespace parse {

// Caches the last search for each delimiter in the one definition text, so
// that the readers' searches of "the whole rest of the text" cost amortised
// linear time over a parse: positions only move forward.
class DelimiterCache {
public:
    explicit DelimiterCache(std::string_view text) : text_(text) {}
    // First occurrence of pat at or after the absolute offset from; npos if none.
    size_t find(std::string_view pat, size_t from);

private:
    struct Entry {
        std::string pattern;
        size_t from;
        size_t found;
    };
    std::string_view text_;
    std::vector<Entry> entries_;
};

// The rest of the definition text from some position on. Offsets taken and
// returned are relative to the start of this rest.
class Rest {
public:
    Rest(std::string_view text, size_t base, DelimiterCache& cache)
        : text_(text), base_(base), cache_(&cache) {}

    std::string_view str() const { return text_.substr(base_); }
    size_t size() const { return text_.size() - base_; }
    Rest advance(size_t n) const { return Rest(text_, base_ + n, *cache_); }
    // First occurrence of pat at or after from; npos if none.
    size_t find(std::string_view pat, size_t from = 0) const;
    // The content between the first left delimiter and the next right one,
    // as util::Delimited on str().
    util::Snip delimited(std::string_view left, std::string_view right) const;

private:
    std::string_view text_;
    size_t base_;
    DelimiterCache* cache_;
};

// The parser's compiled expressions, built once and only read.
struct Expressions {
    RE2 rePackageStarter{R"(^(\s*package\s+)([[:alnum:]_]+)\s*$)"};
    RE2 reFuncFlag{R"(^flag:[[:alnum:]|]*[[:alnum:]]+$)"};
    RE2 reFuncStarter{R"(^(\s*func\s+)([[:alnum:]_]+)\s*$)"};
    RE2 reStructStarter{R"(^(\s*type\s+)([[:alnum:]_]+)\s+struct\s*$)"};
    RE2 reLookupStarter{R"(^(\s*lookup\s+)([[:alnum:]_]+)\s*$)"};
    RE2 reImportStarter{R"(^(\s*import\s+)([[:alnum:]_]+)\s*$)"};
    RE2 reUnimportStarter{R"(^(\s*unimport\s+)([[:alnum:]_]+)\s*$)"};
    RE2 reFuncRunStarter{R"(^(\s*(no)?run)\s*$)"};
    RE2 reFuncRunJavaStarter{R"(^(\s*(no)?runjava)\s*$)"};
    RE2 reFuncRunWSStarter{R"(^(\s*(no)?runws)\s*$)"};
    RE2 reFuncNakedRunStarter{R"(^(\s*(no)?run)\s*)"};
    RE2 reFuncApplyStarter{R"(^(\s*apply)(?:\A|\z|\s)\s*$)"};
    RE2 reFuncApplyErrorStarter{R"(^(\s*applyerror)\s*$)"};
    RE2 reAcceptAlnumUnderscore{R"([[:alnum:]_])"};
    RE2 reAcceptAlnumUnderscoreSqBrace{R"([[:alnum:]_\[\]])"};
    RE2 reAcceptAlnumUnderscoreSqBraceSpaceDot{R"([[:alnum:]_\[\]\s\.])"};
    RE2 reAcceptAlnumSpaceUnderscoreDQParensDotSlash{R"([\s[:alnum:]_\(\)\."/])"};
    RE2 reAcceptSpaceOnly{R"(^[\s]*$)"};
    RE2 reWhitespace{R"([\s]+)"};
    RE2 reOnlyWhitespaceRemaining{R"(^[\s]+$)"};
};

const Expressions& re();

// The twelve built-in type words a function may return.
bool isAcceptableReturnWord(std::string_view word);

// True when pat occurs in s and re matches the text before its first occurrence.
bool matchesStarter(const Rest& s, const RE2& re, std::string_view pat);
// s with every whole word w removed.
std::string removeWordOnBoundary(std::string_view s, std::string_view w);
// What is left of s when every match of the accept class is removed.
std::string unacceptableRemainder(std::string_view s, const RE2& acceptClass);
// Whether re matches anywhere in s.
bool matches(std::string_view s, const RE2& re);
// Writes a trace line to standard output.
void traceOut(std::string_view text);

// Statement readers: the rest of the text from the statement's first byte
// in, the number of bytes the statement occupies out (0: not recognised).
using Reader = util::Result<size_t> (*)(const Rest& s, model::Envelope& envelope, bool trace);

util::Result<size_t> grokPackage(const Rest& s, model::Envelope& envelope, bool trace);
util::Result<size_t> grokPackageFlag(const Rest& s, model::Envelope& envelope, bool trace);
util::Result<size_t> grokFunc(const Rest& s, model::Envelope& envelope, bool trace);
util::Result<size_t> grokLookup(const Rest& s, model::Envelope& envelope, bool trace);
util::Result<size_t> grokLookupMultiline(const Rest& s, model::Envelope& envelope, bool trace);
util::Result<size_t> grokImport(const Rest& s, model::Envelope& envelope, bool trace);
util::Result<size_t> grokUnimport(const Rest& s, model::Envelope& envelope, bool trace);

// The struct statement reports a reason instead of an error: p is 0 and
// warn holds the reason when the statement is not accepted.
struct StructOutcome {
    size_t p = 0;
    std::string warn;
};
StructOutcome grokStruct(const Rest& s, model::Envelope& envelope, bool trace);

}  // namespace parse
