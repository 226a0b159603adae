/*
 * Tests cut::UnifiedDiff against exact expected text and against patch(1), and cut::Check, which
 * compares sections with the disk without writing. DiffAppliesTest writes the diff beside the old
 * file and runs patch with zero fuzz, failing on any "Hunk" message, so a diff passes only when
 * its hunk positions and context are exact. The patch cases use fixed texts, large generated ones
 * and seeded random edits. CheckTest builds Sections from a list and checks each path's state, its
 * diff and that files on disk stay as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "cut/cut.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(UnifiedDiff, ExactHunks) {
    struct Case {
        const char* name;
        std::string oldText, newText, want;
    };
    const Case cases[] = {
        {"equal texts give nothing", "a\nb\n", "a\nb\n", ""},
        {"a new file", "", "x\ny\n", "--- old\n+++ new\n@@ -0,0 +1,2 @@\n+x\n+y\n"},
        {"one changed line keeps three lines of context",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\nfive\n6\n7\n8\n9\n",
         "--- old\n+++ new\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
        {"a line added at the start", "b\n", "a\nb\n", "--- old\n+++ new\n@@ -1 +1,2 @@\n+a\n b\n"},
        {"a last line without a line feed",
         "a\nb", "a\nb\n", "--- old\n+++ new\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
        {"changes far apart make two hunks",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", "one\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\ntwelve\n",
         "--- old\n+++ new\n@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n@@ -9,4 +9,4 @@\n 9\n 10\n 11\n-12\n+twelve\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cut::UnifiedDiff(c.oldText, c.newText, "old", "new"), c.want);
    }
}

// patch(1), given the diff, turns the old text into the new one without
// shifting or fuzzing a hunk: the hunk headers and context are right for any
// shape of change.
class DiffAppliesTest : public ScratchDirTest {
protected:
    // Applies diffText to file; false with patch's words when a hunk had to
    // move or be fuzzed, or did not apply.
    static testing::AssertionResult applies(const std::string& diffText, const std::string& file) {
        write("p.diff", diffText);
        // The file is named explicitly and patch's output goes to p.out for the failure message.
        const int status = std::system(("patch -p0 --fuzz=0 -i p.diff " + file + " >p.out 2>&1").c_str());
        const std::string said = read("p.out");
        // patch names a hunk on a line starting with "Hunk" when it had to offset it, fuzz it or
        // failed to apply it.
        if (status != 0 || said.find("Hunk") != std::string::npos)
            return testing::AssertionFailure() << said << diffText;
        return testing::AssertionSuccess();
    }
};

TEST_F(DiffAppliesTest, PatchTurnsTheOldTextIntoTheNew) {
    std::string big, bigChanged, bigReplaced;
    for (int i = 0; i < 300; ++i) {
        big += "line " + std::to_string(i) + "\n";
        bigChanged += (i % 37 == 5 ? "changed " : "line ") + std::to_string(i) + (i % 50 == 7 ? "\nextra\n" : "\n");
        bigReplaced += "other " + std::to_string(i * 7) + "\n";
    }
    // Reordering, emptying, a new file without a final line feed, gaining a final line feed, moved
    // blank lines, then the large texts both ways.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\nc\n", "c\nb\na\n"},
        {"x\n", ""},
        {"", "x"},
        {"same\nend", "same\nend\n"},
        {"a\n\n\nb\n", "a\n\nb\n\n"},
        {big, bigChanged},
        {bigChanged, big},
        {big, bigReplaced},
    };
    int n = 0;
    for (const auto& [oldText, newText] : cases) {
        SCOPED_TRACE("case " + std::to_string(n));
        // Each case gets its own file, so a leftover from an earlier case cannot affect the next.
        const std::string file = "f" + std::to_string(n++) + ".txt";
        write(file, oldText);
        const std::string diff = cut::UnifiedDiff(oldText, newText, file, file);
        ASSERT_TRUE(applies(diff, file));
        if (newText.empty())  // patch removes a file that ends up empty
            EXPECT_TRUE(!fs::exists(file) || read(file).empty());
        else
            EXPECT_EQ(read(file), newText) << diff;
    }
}

// Random edits of texts made of few distinct lines, where many alignments
// are equally good and changes lie close together or far apart.
TEST_F(DiffAppliesTest, PatchAppliesTheDiffOfRandomEdits) {
    // A fixed seed keeps the rounds the same on every run.
    std::mt19937 rng(20261215);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> lines;
        // Up to 59 one-letter lines from four letters; inserts draw from five, so an 'e' can only
        // be new.
        for (int i = pick(60); i > 0; --i) lines.push_back(std::string(1, static_cast<char>('a' + pick(4))));
        std::vector<std::string> edited = lines;
        // Up to five edits. A position runs from 0 to size minus 1, so an insert never lands after
        // the last line unless the list is empty.
        for (int e = pick(6); e > 0; --e) {
            const std::size_t at = edited.empty() ? 0 : static_cast<std::size_t>(pick(static_cast<int>(edited.size())));
            if (pick(2) == 0 && !edited.empty())
                edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(at));
            else
                edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(at), std::string(1, static_cast<char>('a' + pick(5))));
        }
        std::string oldText, newText;
        for (const std::string& l : lines) oldText += l + "\n";
        for (const std::string& l : edited) newText += l + "\n";
        if (pick(4) == 0 && !newText.empty()) newText.pop_back();  // sometimes no final line feed
        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + oldText + "=>\n" + newText);
        write("r.txt", oldText);
        const std::string diff = cut::UnifiedDiff(oldText, newText, "r.txt", "r.txt");
        ASSERT_TRUE(applies(diff, "r.txt"));
        // patch may remove a file left empty, so a missing file stands for empty text.
        EXPECT_EQ(fs::exists("r.txt") ? read("r.txt") : "", newText) << diff;
    }
}

class CheckTest : public ScratchDirTest {
protected:
    // Sections holding just the given list.
    static cut::Sections sections(std::initializer_list<cut::Section> list) {
        cut::Sections out;
        out.sections = list;
        return out;
    }
};

// old.go is read-only, so Check may read it but any write attempt would fail.
TEST_F(CheckTest, ReportsEachPathOnceAndWritesNothing) {
    write("src/same.go", "package a\n");
    write("src/old.go", "package a\nvar x = 1\n");
    ::chmod("src/old.go", 0444);
    const cut::Sections out = sections({
        {"src/same.go", "package a\n"},
        {"src/old.go", "package a\nvar x = 2\n"},
        {"src/new/new.go", "package b\n"},
        {"src/twice.go", "first\n"},
        {"src/twice.go", "second\n"},  // the last section of a path counts
    });
    util::Result<std::vector<cut::FileCheck>> got = cut::Check(out);
    ASSERT_TRUE(got.ok()) << got.error().message;
    // Five sections give four results: a repeated path appears once, in the place of its first
    // section, with its last content.
    ASSERT_EQ(got->size(), 4u);
    EXPECT_EQ((*got)[0].state, cut::FileState::UpToDate);
    EXPECT_EQ((*got)[0].diff, "");
    EXPECT_EQ((*got)[1].state, cut::FileState::Differs);
    EXPECT_EQ((*got)[1].diff, "--- src/old.go\n+++ src/old.go\n@@ -1,2 +1,2 @@\n package a\n-var x = 1\n+var x = 2\n");
    EXPECT_EQ((*got)[2].state, cut::FileState::Missing);
    // A missing file is diffed against /dev/null.
    EXPECT_EQ((*got)[2].diff, "--- /dev/null\n+++ src/new/new.go\n@@ -0,0 +1 @@\n+package b\n");
    EXPECT_EQ((*got)[3].path, "src/twice.go");
    EXPECT_EQ((*got)[3].diff, "--- /dev/null\n+++ src/twice.go\n@@ -0,0 +1 @@\n+second\n");

    EXPECT_EQ(read("src/old.go"), "package a\nvar x = 1\n");
    // No directory for a missing file is created either.
    EXPECT_FALSE(fs::exists("src/new"));
    EXPECT_FALSE(fs::exists("src/twice.go"));
}

// A link at the path counts as differing even when its target holds the same content.
TEST_F(CheckTest, ALinkDiffersEvenWithTheSameContent) {
    write("target.go", "x\n");
    fs::create_symlink("target.go", "link.go");
    util::Result<std::vector<cut::FileCheck>> got = cut::Check(sections({{"link.go", "x\n"}}));
    ASSERT_TRUE(got.ok());
    EXPECT_EQ((*got)[0].state, cut::FileState::Differs);
}

// A directory at the path makes the whole Check fail, and the message names the path.
TEST_F(CheckTest, APathThatCannotBeReadIsAnError) {
    fs::create_directories("src/dir.go");
    util::Result<std::vector<cut::FileCheck>> got = cut::Check(sections({{"src/dir.go", "x\n"}}));
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().message.find("src/dir.go"), std::string::npos) << got.error().message;
}

}  // namespace
