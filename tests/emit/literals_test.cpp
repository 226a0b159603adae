/*
 * Checks how text becomes Go and Java string literals and how quoted template fragments are
 * rewritten, then how a template's fail call turns into the error Emit returns. Each row gives an
 * input and the exact literal expected in both languages, pinning down escapes for quotes,
 * backslashes, control bytes, bytes above ASCII and the empty string.
 */
#include <gtest/gtest.h>

#include "emit/emit.h"
#include "emit/literals.h"

namespace {

TEST(Literals, SqlReachesTheProgramUnchanged) {
    const struct {
        const char* in;
        const char* go;
        const char* java;
    } cases[] = {
        {"select 1", "\"select 1\"", "\"select 1\""},
        {"select * from \"Order\"", "\"select * from \\\"Order\\\"\"", "\"select * from \\\"Order\\\"\""},
        {"E'a\\tb' ~ '\\d'", "\"E'a\\\\tb' ~ '\\\\d'\"", "\"E'a\\\\tb' ~ '\\\\d'\""},
        {"a\tb", "\"a\\tb\"", "\"a\\tb\""},
        // javac would read \u0022 as a quote before lexing: the backslash must be doubled
        {"'\\u0022'", "\"'\\\\u0022'\"", "\"'\\\\u0022'\""},
        {"'M\xC3\xBCller'", "\"'M\xC3\xBCller'\"", "\"'M\\u00fcller'\""},
        {"\x01", "\"\\x01\"", "\"\\u0001\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\"", "\"\\ud83d\\ude00\""},
        {"a\xFF", "\"a\\xff\"", "\"a\\ufffd\""},
        {"", "\"\"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(emit::GoString(c.in), c.go) << c.in;
        EXPECT_EQ(emit::JavaString(c.in), c.java) << c.in;
    }
}

// A fragment in double quotes is requoted as a literal of the target language; a bare name is
// passed through unchanged.
TEST(Literals, FragmentsQuoteTextAndKeepNames) {
    EXPECT_EQ(emit::GoFragment("\"select * from \"Order\" \""), "\"select * from \\\"Order\\\" \"");
    EXPECT_EQ(emit::JavaFragment("\"where a ~ '\\d'\""), "\"where a ~ '\\\\d'\"");
    EXPECT_EQ(emit::GoFragment("\"\""), "\"\"");
    for (const char* name : {"tname", "_tname"}) {
        EXPECT_EQ(emit::GoFragment(name), name);
        EXPECT_EQ(emit::JavaFragment(name), name);
    }
}

TEST(Emit, FailRefusesWithTheTemplatesMessage) {
    model::Envelope envelope;
    envelope.Name = "orders";
    const char* templ = "before«if eq .Name \"orders\"»«fail (printf \"func Find: parameter %q is a Go keyword\" \"type\")»«end»";

    // With a file name, the refusal message is prefixed by that name and a colon; without one it
    // stands alone.
    auto named = emit::Emit(envelope, templ, "src/shop/orders-se.cvd");
    ASSERT_FALSE(named.ok());
    EXPECT_EQ(named.error().message, "src/shop/orders-se.cvd: func Find: parameter \"type\" is a Go keyword");

    auto unnamed = emit::Emit(envelope, templ);
    ASSERT_FALSE(unnamed.ok());
    EXPECT_EQ(unnamed.error().message, "func Find: parameter \"type\" is a Go keyword");

    // Other execution errors keep their wording.
    auto other = emit::Emit(envelope, "«.Nmae»", "x.cvd");
    ASSERT_FALSE(other.ok());
    // rfind at 0 checks only that the message begins with this prefix; the rest is not pinned.
    EXPECT_EQ(other.error().message.rfind("Emit() executing template, ", 0), 0u) << other.error().message;
}

}  // namespace
