// The settings statements (package, flag, lookup, import, unimport) and the
// parse loop's own errors, read through Grok.
#include <gtest/gtest.h>

#include "grok_helpers.h"

namespace {

model::Envelope parseOk(std::string_view text) {
    // On failure the error is recorded and an empty Envelope comes back, so the test goes on and
    // fails at its own checks.
    auto r = parse::Grok(text, "orders", "shop/", "src/", cvdtest::unread());
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? *r : model::Envelope{};
}

std::string parseError(std::string_view text) {
    auto r = parse::Grok(text, "orders", "shop/", "src/", cvdtest::unread());
    // <no error> stands for success, so a failed expectation names the parse that did not fail.
    return r.ok() ? "<no error>" : r.error().message;
}

TEST(ParseLoop, EmptyAndBlankTextsGiveTheInitialEnvelope) {
    for (const char* text : {"", " \t\n\n", "package x\n\r\n"}) {
        auto r = parse::Grok(text, "orders", "shop/", "src/", cvdtest::unread());
        ASSERT_TRUE(r.ok()) << text;
        EXPECT_EQ(r->Name, "orders");
        // Without a package statement the package is "shop", from the directory "shop/" given to
        // Grok; the "\r\n" after the statement counts as blank.
        EXPECT_EQ(r->Package, std::string(text).find("package") == 0 ? "x" : "shop");
    }
}

TEST(ParseLoop, NoMatchMessages) {
    EXPECT_EQ(parseError("// a comment\n"), "PARSE ERROR! No match for: \"// a comment\\n\"\n");
    std::string longText = "// " + std::string(100, 'x');
    // A text of 103 bytes is quoted as its first 80, with the dots after the closing quote.
    EXPECT_EQ(parseError(longText), "PARSE ERROR! No match for: \"// " + std::string(77, 'x') + "\"...\n");
    // The rest is quoted from the statement's first byte, after the skipped blanks.
    EXPECT_EQ(parseError("package a\n  \tbogus"), "PARSE ERROR! No match for: \"bogus\"\n");
    // A flag line must hold nothing but the flags.
    EXPECT_EQ(parseError("flag:a|b \n"), "PARSE ERROR! No match for: \"flag:a|b \\n\"\n");
    // The package starter needs its line feed.
    EXPECT_EQ(parseError("package last"), "PARSE ERROR! No match for: \"package last\"\n");
}

TEST(Package, NameAfterAnyBlanksCarriageReturnKept) {
    // Blanks and tabs before the name are skipped, a carriage return before the line feed stays in
    // the name, and a later statement wins.
    EXPECT_EQ(parseOk("package \t  billing\n").Package, "billing");
    EXPECT_EQ(parseOk("package billing\r\n").Package, "billing\r");
    model::Envelope e = parseOk("package a\npackage b\n");
    EXPECT_EQ(e.Package, "b");
    EXPECT_EQ(e.PackageInitCap, "Shop");  // only Init sets it
}

TEST(PackageFlag, EveryWordSetToOne) {
    model::Envelope e = parseOk("flag:alpha|beta2\n");
    // Each flag word, digits included, maps to 1.
    EXPECT_EQ(e.PackageFlag, (model::FlagMap{{"alpha", 1}, {"beta2", 1}}));
}

TEST(Lookup, SingleValueAndMultiLine) {
    // The quoted form keeps {{ }} as text and may span lines, the braced form keeps its line
    // feeds, and a second lookup of the same key replaces the first.
    model::Envelope e = parseOk(
        "lookup a = \"x {{ y }} z\"\n"
        "lookup b {{\n  two\n  lines\n}}\n"
        "lookup c = \"first\"\nlookup c = \"line\nbreak\"\n");
    EXPECT_EQ(e.Lookup.at("a"), "x {{ y }} z");
    EXPECT_EQ(e.Lookup.at("b"), "\n  two\n  lines\n");
    EXPECT_EQ(e.Lookup.at("c"), "line\nbreak");
}

TEST(Lookup, Errors) {
    // The messages carry their trailing blanks, which the wanted strings must match.
    EXPECT_EQ(parseError("lookup a = junk \"v\"\n"), "lookup: garbage between '=' and '\"': junk ");
    EXPECT_EQ(parseError("lookup a = v\n"), "lookup: no opening delimiter '\"' ");
    EXPECT_EQ(parseError("lookup a = \"v\n"), "lookup: no closing delimiter '\"' ");
    EXPECT_EQ(parseError("lookup a {{ v\n"), "lookup: no closing delimiter '}}'");
}

TEST(Lookup, MissingClosingQuoteTakesTheNextQuoteFurtherOn) {
    // The value runs to the opening quote of the next statement, and what
    // is left of that statement is no statement at all.
    EXPECT_EQ(parseError("lookup a = \"v\nlookup b = \"w\"\n"), "PARSE ERROR! No match for: \"w\\\"\\n\"\n");
}

std::vector<std::string> importText(const model::Envelope& e, const std::string& key) {
    std::vector<std::string> out;
    // model::String gives an entry as written, with its underscore mark if it has one.
    for (const auto& i : e.ImportList.at(key)) out.push_back(model::String(i));
    return out;
}

TEST(Import, AddsNewEntriesOnceWithBlankMarks) {
    model::Envelope e = parseOk(
        "import func (\n  \"fmt\"\n  _ \"github.com/lib/pq\"\n)\n"
        "import func ( _ \"fmt\" \"strings\" )\n");
    // "fmt" was there, so its mark is unchanged and the underscore does not carry to "strings".
    EXPECT_EQ(importText(e, "func"), (std::vector<std::string>{"\"fmt\"", "_ \"github.com/lib/pq\"", "\"strings\""}));
}

TEST(Import, UnimportRemovesAndLeavesAnEmptyList) {
    // Unimporting an absent entry changes nothing, and unimporting from a key never imported still
    // leaves an empty list under that key, so at() finds it.
    model::Envelope e = parseOk(
        "import func ( \"fmt\" \"bytes\" )\n"
        "unimport func ( \"fmt\" \"absent\" )\n"
        "unimport test ( \"x\" )\n");
    EXPECT_EQ(importText(e, "func"), std::vector<std::string>{"\"bytes\""});
    EXPECT_TRUE(e.ImportList.at("test").empty());
}

TEST(Import, AnEntryRemovedAndAddedAgainMovesToTheEnd) {
    // "a" comes back at the end with its new mark, and unimporting "b" a second time does nothing.
    model::Envelope e = parseOk(
        "import func ( \"a\" \"b\" \"c\" )\n"
        "unimport func ( \"a\" )\n"
        "import func ( _ \"a\" )\n"
        "unimport func ( \"b\" )\n"
        "unimport func ( \"b\" )\n");
    EXPECT_EQ(importText(e, "func"), (std::vector<std::string>{"\"c\"", "_ \"a\""}));
}

TEST(Import, Errors) {
    // All refused characters of an import are listed together, as "-+"; the prefix differs between
    // import and unimport messages, and unimport refuses the underscore mark.
    EXPECT_EQ(parseError("import func ( \"a-b\" \"c+\" )\n"), "grokImport: unacceptable characters in import: -+");
    EXPECT_EQ(parseError("import func (   )\n"), "import: no import/noimport found.");
    EXPECT_EQ(parseError("unimport func ( _ \"x\" )\n"), "unimport: Unacceptable character in between elements: \"_\"");
    EXPECT_EQ(parseError("unimport func (  )\n"), "grokUnimport: no import/noimport found.");
    EXPECT_EQ(parseError("import func ( \"a\" b )\n"), "import: No closing double quote at the end of `\"a\" b`");
}

}  // namespace
