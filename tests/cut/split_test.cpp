#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cut/cut.h"

namespace {

TEST(SplitTest, SectionsInOrderWithoutTouchingTheDisk) {
    util::Result<cut::Sections> out =
        cut::Split("head\n//FILE: a.go\nx  \n\n\n\ny\n//FILE:  b/c.go \n//FILE: a.go\nz", "src/");
    ASSERT_TRUE(out.ok()) << out.error().message;
    ASSERT_EQ(out->sections.size(), 3u);
    EXPECT_EQ(out->sections[0].path, "src/a.go");
    EXPECT_EQ(out->sections[0].content, "x\n\n\ny\n");
    EXPECT_EQ(out->sections[1].path, "src/b/c.go");
    EXPECT_EQ(out->sections[1].content, "");
    // A path named again is a section of its own; the last one wins on commit.
    EXPECT_EQ(out->sections[2].path, "src/a.go");
    EXPECT_EQ(out->sections[2].content, "z\n");
    EXPECT_EQ(out->bytesRead, 4u + 12 + 1 + 1 + 15 + 12 + 1);
    EXPECT_EQ(out->bytesWritten, 8u);
}

TEST(SplitTest, NulInNameIsAnError) {
    using namespace std::string_literals;
    util::Result<cut::Sections> out = cut::Split("//FILE: ok.go\nx\n//FILE: a\0b.go\ny\n"s, "");
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().message, "output line 3: file name \"a\\x00b.go\" holds a NUL byte");
    // A NUL in the content is content.
    out = cut::Split("//FILE: ok.go\na\0b\n"s, "");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->sections[0].content, "a\0b\n\n"s);
}

// Output spilled to a temporary file is read back in pieces whose ends fall
// inside lines; the sections are those of the same text held whole.
TEST(SplitTest, SpilledOutputGivesTheSameSections) {
    using namespace std::string_literals;
    std::string text = "head\n//FILE: a.go\n";
    for (int i = 0; i < 200000; ++i) text += i % 7 ? "x := " + std::to_string(i) + "   \n" : "\n\n\n";
    text += "//FILE: b.go\n//FILE: a.go \nlast";
    for (const std::string& input : {text, "//FILE: ok.go\nx\n//FILE: a\0b.go\ny\n"s}) {
        util::Result<cut::Sections> whole = cut::Split(input, "src/");
        util::SpillBuffer spilled(8);
        for (std::size_t at = 0; at < input.size(); at += 33) spilled.append(std::string_view(input).substr(at, 33));
        ASSERT_TRUE(spilled.spilled());
        util::Result<cut::Sections> pieces = cut::Split(spilled, "src/");
        ASSERT_EQ(pieces.ok(), whole.ok());
        if (!whole.ok()) {
            EXPECT_EQ(pieces.error().message, whole.error().message);
            continue;
        }
        ASSERT_EQ(pieces->sections.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pieces->sections[i].path, whole->sections[i].path);
            EXPECT_EQ(pieces->sections[i].content, whole->sections[i].content);
            // Each content is made at its final size.
            EXPECT_EQ(pieces->sections[i].content.capacity(), std::max<std::size_t>(pieces->sections[i].content.size(), 15));
        }
        EXPECT_EQ(pieces->bytesRead, whole->bytesRead);
        EXPECT_EQ(pieces->bytesWritten, whole->bytesWritten);
    }
}

TEST(SplitTest, BasedirNormalisation) {
    EXPECT_EQ(cut::NormaliseBasedir(""), "");
    EXPECT_EQ(cut::NormaliseBasedir("./"), "");
    EXPECT_EQ(cut::NormaliseBasedir("."), "./");
    EXPECT_EQ(cut::NormaliseBasedir("out"), "out/");
    EXPECT_EQ(cut::NormaliseBasedir("out/"), "out/");
}

}  // namespace
