// What the statement readers share: the view of the rest of the text, the
// compiled expression table, the reader signature and the small helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/model.h"
#include "util/console.h"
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

// Where each import stands in its list during one parse, and which entries
// an unimport removed. Removed entries are dropped once, when the parse
// ends, so that every statement costs only its own length.
class ImportIndex {
public:
    // Appends name to the list key unless it is there; whether it was new.
    bool add(model::Envelope& envelope, const std::string& key, std::string_view name, bool blank);
    void remove(model::Envelope& envelope, const std::string& key, std::string_view name);
    // Drops the removed entries from the envelope's lists.
    void finish(model::Envelope& envelope);

private:
    struct List {
        std::unordered_map<std::string, size_t> at;  // live entries only
        std::vector<size_t> removed;
    };
    std::unordered_map<std::string, List> lists_;
};

// What the readers share while one text is parsed.
struct ReadState {
    explicit ReadState(std::string_view text) : delimiters(text) {}
    DelimiterCache delimiters;
    ImportIndex imports;
};

// The rest of the definition text from some position on. Offsets taken and
// returned are relative to the start of this rest.
class Rest {
public:
    Rest(std::string_view text, size_t base, ReadState& state) : text_(text), base_(base), state_(&state) {}

    std::string_view str() const { return text_.substr(base_); }
    // The offset of this rest in the whole text.
    size_t offset() const { return base_; }
    // The offset in the whole text of a piece of it (a view into str()).
    size_t offsetOf(std::string_view piece) const { return static_cast<size_t>(piece.data() - text_.data()); }
    size_t size() const { return text_.size() - base_; }
    Rest advance(size_t n) const { return Rest(text_, base_ + n, *state_); }
    ImportIndex& imports() const { return state_->imports; }
    // First occurrence of pat at or after from; npos if none.
    size_t find(std::string_view pat, size_t from = 0) const;
    // The content between the first left delimiter and the next right one,
    // as util::Delimited on str().
    util::Snip delimited(std::string_view left, std::string_view right) const;

private:
    std::string_view text_;
    size_t base_;
    ReadState* state_;
};

// A set of bytes: the character classes the statements accept. Bytes of
// 0x80 and above are never members, so a multi-byte character is kept or
// refused whole.
class ByteSet {
public:
    // The ASCII letters and digits (when alnum) plus the bytes listed.
    constexpr ByteSet(bool alnum, std::string_view extra) {
        if (alnum) {
            for (unsigned c = '0'; c <= '9'; ++c) add(c);
            for (unsigned c = 'a'; c <= 'z'; ++c) add(c);
            for (unsigned c = 'A'; c <= 'Z'; ++c) add(c);
        }
        for (char c : extra) add(static_cast<unsigned char>(c));
    }
    constexpr bool has(char c) const {
        auto u = static_cast<unsigned char>(c);
        return (bits_[u >> 6] >> (u & 63)) & 1;
    }

private:
    constexpr void add(unsigned c) { bits_[c >> 6] |= uint64_t{1} << (c & 63); }
    uint64_t bits_[4]{};
};

// The blanks of the statement syntax: space, tab, newline, form feed, carriage return.
inline constexpr std::string_view kBlanks = " \t\n\f\r";
inline constexpr ByteSet kBlank{false, kBlanks};
inline constexpr ByteSet kAlnumUnderscore{true, "_"};
inline constexpr ByteSet kAlnumUnderscoreSqBrace{true, "_[]"};
inline constexpr ByteSet kAlnumUnderscoreSqBraceBlankDot{true, "_[]. \t\n\f\r"};
inline constexpr ByteSet kAlnumBlankUnderscoreDQParensDotSlash{true, "_()\"./ \t\n\f\r"};

// The statement heads, each tested on the text before its stop pattern.
// `KEYWORD NAME`, blanks around (package, func, lookup, import, unimport).
bool isKeywordName(std::string_view s, std::string_view keyword);
// `type NAME struct`, blanks around.
bool isStructHead(std::string_view s);
// `flag:a|b`: letters, digits and bars, ending in a letter or digit.
bool isFlagWord(std::string_view s);
// The keyword, or `no` and the keyword, blanks around (run, runjava, runws).
bool isRunKeyword(std::string_view s, std::string_view keyword);
// Whether s begins with blanks and `run` or `norun`.
bool startsWithRunKeyword(std::string_view s);
// The keyword alone, blanks around (apply, applyerror).
bool isKeywordAlone(std::string_view s, std::string_view keyword);
// Whether s holds blanks only (true when empty).
bool isBlank(std::string_view s);

// The twelve built-in type words a function may return.
bool isAcceptableReturnWord(std::string_view word);

// True when pat occurs in s and head accepts the text before its first occurrence.
bool matchesStarter(const Rest& s, bool (*head)(std::string_view), std::string_view pat);
// s with every whole word w removed (word bytes: ASCII letters, digits, underscore).
std::string removeWordOnBoundary(std::string_view s, std::string_view w);
// The bytes of s outside the accepted set, in order.
std::string unacceptableRemainder(std::string_view s, const ByteSet& accept);
// s with each run of blanks replaced by one space.
std::string collapseBlanks(std::string_view s);

// Statement readers: the rest of the text from the statement's first byte
// in, the number of bytes the statement occupies out (0: not recognised).
using Reader = util::Result<size_t> (*)(const Rest& s, model::Envelope& envelope, util::Console& con);

util::Result<size_t> grokPackage(const Rest& s, model::Envelope& envelope, util::Console& con);
util::Result<size_t> grokPackageFlag(const Rest& s, model::Envelope& envelope, util::Console& con);
util::Result<size_t> grokFunc(const Rest& s, model::Envelope& envelope, util::Console& con);
util::Result<size_t> grokLookup(const Rest& s, model::Envelope& envelope, util::Console& con);
util::Result<size_t> grokLookupMultiline(const Rest& s, model::Envelope& envelope, util::Console& con);
util::Result<size_t> grokImport(const Rest& s, model::Envelope& envelope, util::Console& con);
util::Result<size_t> grokUnimport(const Rest& s, model::Envelope& envelope, util::Console& con);

// The struct statement reports a reason instead of an error: p is 0 and
// warn holds the reason when the statement is not accepted.
struct StructOutcome {
    size_t p = 0;
    std::string warn;
};
StructOutcome grokStruct(const Rest& s, model::Envelope& envelope, util::Console& con);

}  // namespace parse
