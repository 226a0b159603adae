#include <gtest/gtest.h>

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

TEST(SplitTest, BasedirNormalisation) {
    EXPECT_EQ(cut::NormaliseBasedir(""), "");
    EXPECT_EQ(cut::NormaliseBasedir("./"), "");
    EXPECT_EQ(cut::NormaliseBasedir("."), "./");
    EXPECT_EQ(cut::NormaliseBasedir("out"), "out/");
    EXPECT_EQ(cut::NormaliseBasedir("out/"), "out/");
}

}  // namespace
