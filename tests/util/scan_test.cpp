/*
 * Tests the text-scanning helpers against tables of inputs with their wanted results, offsets and
 * error messages. Snip results carry the found text with start and end byte offsets, and -1 stands
 * for a side that was not found. The quoted-list splitters return a Result, and their error
 * messages begin with the prefix passed as the second argument. TrimSpace and CrlfToLf cover
 * whitespace trimming and line-ending conversion.
 */
#include <gtest/gtest.h>

#include "util/format.h"
#include "util/scan.h"
#include "util/text.h"

namespace {

// start is the offset just past the left delimiter and end is the offset of the right one, so in
// "{{ a }} {{ b }}" the text " a " runs from 2 up to the "}}" at 5.
struct DelimitedCase {
    const char* s;
    const char* left;
    const char* right;
    const char* res;
    int64_t start;
    int64_t end;
};

TEST(Delimited, FindsFirstPairWithoutNesting) {
    // No nesting is tracked, so in "{{ a {{ b }} c }}" the first "}}" at offset 10 closes the
    // pair.
    const DelimitedCase cases[] = {
        {"no delimiters", "{{", "}}", "", -1, -1},
        {"x {{ open only", "{{", "}}", "", 4, -1},
        {"{{}}", "{{", "}}", "", 2, 2},
        {"{{ a }} {{ b }}", "{{", "}}", " a ", 2, 5},
        {"{{ a {{ b }} c }}", "{{", "}}", " a {{ b ", 2, 10},
        {"say \"hi\" \"there\"", "\"", "\"", "hi", 5, 7},
        {"\"\"", "\"", "\"", "", 1, 1},
    };
    for (const auto& c : cases) {
        util::Snip r = util::Delimited(c.s, c.left, c.right);
        EXPECT_EQ(r.res, c.res) << c.s;
        EXPECT_EQ(r.start, c.start) << c.s;
        EXPECT_EQ(r.end, c.end) << c.s;
    }
}

// Leading spaces and dashes are skipped; the word runs until whitespace or a quote.
TEST(SingleIdentifier, WordUpToTerminator) {
    EXPECT_EQ(util::SingleIdentifier("  _ \"x\"").res, "_");
    util::Snip w = util::SingleIdentifier("-- a.b/c-d\tz");
    EXPECT_EQ(w.res, "a.b/c-d");  // other characters belong to the word
    // start 3 is just past "-- ", and end 10 is the offset of the tab that ends the word.
    EXPECT_EQ(w.start, 3);
    EXPECT_EQ(w.end, 10);
    // A word that runs to the end of input has no terminator, so end is -1.
    EXPECT_EQ(util::SingleIdentifier("word").end, -1);
    EXPECT_EQ(util::SingleIdentifier(" -- ").start, -1);
}

struct SplitCase {
    const char* in;
    std::vector<std::string_view> want;
    const char* error;  // empty: success
};

// Entries may be separated by any whitespace and empty quoted entries are dropped; any unquoted
// text between entries is an error quoting that text.
TEST(SplitDQstring, QuotedEntriesOnly) {
    const SplitCase cases[] = {
        {"\"a\" \"b\"\n\t\"c\"", {"a", "b", "c"}, ""},
        {"\"a\" \"\" \"b\"", {"a", "b"}, ""},
        {"\"a\"x", {"a"}, ""},  // a single trailing byte is not examined
        {"\"a\" word \"b\"", {}, "unimport: Unacceptable character in between elements: \"word\""},
        {"\"a\" _ \"b\"", {}, "unimport: Unacceptable character in between elements: \"_\""},
        {"\"a\" \"b", {}, "unimport: No closing double quote at the end of `\"a\" \"b`"},
    };
    for (const auto& c : cases) {
        auto r = util::SplitDQstring(c.in, "unimport");
        // An empty error string means the case must succeed.
        if (*c.error) {
            ASSERT_FALSE(r.ok()) << c.in;
            EXPECT_EQ(r.error().message, c.error);
        } else {
            ASSERT_TRUE(r.ok()) << r.error().message;
            EXPECT_EQ(*r, c.want) << c.in;
        }
    }
}

// Bare words such as "_" are accepted next to quoted entries, but a trailing bare word after a
// quoted entry is reported as an unclosed quote.
TEST(SplitDQOstring, QuotedEntriesAndWords) {
    const SplitCase cases[] = {
        {"_ \"database/sql\" \"fmt\"", {"_", "database/sql", "fmt"}, ""},
        {"\"fmt\"\n_ \"x\"", {"fmt", "_", "x"}, ""},
        {"_\"x\" ", {"_", "x"}, ""},  // a word ends at a quote; the quoted text is then read as a word
        {"\"a\" b", {}, "import: No closing double quote at the end of `\"a\" b`"},
        {"( \"a\"", {}, "import: Unacceptable character in between elements: \"(\""},
        {"\"a\" ((", {}, "import: No closing double quote at the end of `\"a\" ((`"},
    };
    for (const auto& c : cases) {
        auto r = util::SplitDQOstring(c.in, "import");
        if (*c.error) {
            ASSERT_FALSE(r.ok()) << c.in;
            EXPECT_EQ(r.error().message, c.error);
        } else {
            ASSERT_TRUE(r.ok()) << c.in << ": " << r.error().message;
            EXPECT_EQ(*r, c.want) << c.in;
        }
    }
}

// The trailing multi-byte sequences count as space and are trimmed, while the leading multi-byte
// letter in the second case is kept.
TEST(TrimSpace, UnicodeWhiteSpaceAtBothEnds) {
    EXPECT_EQ(util::TrimSpace(" \t\r\n\v\fx y\xC2\xA0\xE3\x80\x80"), "x y");
    EXPECT_EQ(util::TrimSpace("\xC3\xA9 "), "\xC3\xA9");
    EXPECT_EQ(util::TrimSpace("   "), "");
}

TEST(CrlfToLf, OnlyPairsBecomeLineFeeds) {
    const struct {
        std::string in, want;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"\r\n\r\n", "\n\n"},
        {"a\rb\r", "a\rb\r"},        // a lone CR is data
        {"a\r\r\nb", "a\r\nb"},     // only the CR right before the LF goes
        {"a\n\rb", "a\n\rb"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        // CrlfToLf edits the string in place; Quote keeps control characters readable in a failure
        // message.
        util::CrlfToLf(s);
        EXPECT_EQ(s, c.want) << util::Quote(c.in);
    }
}

}  // namespace
