// Where an offset lies, and how a place is printed: lines and columns
// counted in characters, the caret lined up under tabs, the parser's input
// split between the template's prefix body and the definition.
#include "util/source.h"

#include <gtest/gtest.h>

namespace {

TEST(SourceFile, LineAndColumnOfOffsets) {
    // "é" is two bytes but one column.
    util::SourceFile f("src/a-se.cvd", "ab\n\xC3\xA9x\n\nlast");
    struct Case {
        size_t offset, line, column;
        std::string_view lineText;
    };
    const Case cases[] = {
        {0, 1, 1, "ab"},          {2, 1, 3, "ab"},  // the line feed itself ends its line
        {3, 2, 1, "\xC3\xA9x"},  {5, 2, 2, "\xC3\xA9x"}, {7, 3, 1, ""},
        {8, 4, 1, "last"},        {12, 4, 5, "last"},    {999, 4, 5, "last"},  // past the end: the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        util::SourceFile::Position p = f.position(c.offset);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
        EXPECT_EQ(p.lineText, c.lineText);
    }
}

TEST(SourceFile, RenderedPlaceKeepsTabsBeforeTheCaret) {
    util::SourceFile f("src/a-se.cvd", "package x\n\t\xC3\xA9  fucn A()\n");
    EXPECT_EQ(util::RenderLocation(f, 15, util::Severity::Error, "no statement starts here"),
              "src/a-se.cvd:2:5: error: no statement starts here\n"
              "\t\xC3\xA9  fucn A()\n"
              "\t   ^\n");
    EXPECT_EQ(util::RenderLocation(f, 0, util::Severity::Warning, ""), "src/a-se.cvd:1:1: warning:\npackage x\n^\n");
}

TEST(Sources, InputOffsetsFallInThePrefixOrTheDefinition) {
    // The template holds the prefix body "\nlookup a = \"1\"\n" at offset 10.
    const std::string templ = "\xC2\xAB/*prefix\nlookup a = \"1\"\n*/\xC2\xBB\nbody\n";
    const std::string definition = "package p\nfunc F() <<x>>\n";
    util::Sources sources(util::SourceFile("src/p-se.cvd", definition), util::SourceFile("template/se.tpl", templ),
                          10, 16);
    using K = util::TextKind;
    EXPECT_EQ(sources.render(util::Location{K::Input, 8, "here"}, util::Severity::Error),
              "template/se.tpl:2:8: error: here\nlookup a = \"1\"\n       ^\n");
    EXPECT_EQ(sources.render(util::Location{K::Input, 16 + 10, ""}, util::Severity::Error),
              "src/p-se.cvd:2:1: error:\nfunc F() <<x>>\n^\n");
    EXPECT_EQ(sources.render(util::Location{K::Template, 31, ""}, util::Severity::Note),
              "template/se.tpl:4:1: note:\nbody\n^\n");
    // A finding's message is its location line's text.
    util::Finding f{util::Severity::Warning, "flag \"x\" is not used", util::Location{K::Definition, 10, ""}};
    EXPECT_EQ(sources.render(f), "src/p-se.cvd:2:1: warning: flag \"x\" is not used\nfunc F() <<x>>\n^\n");
    EXPECT_EQ(sources.render(util::Finding{util::Severity::Error, "no template", std::nullopt}),
              "error: no template\n");
}

}  // namespace
