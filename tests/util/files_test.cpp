/*
 * Tests the file helpers: the recursive search by name suffix or name ending, splitting a path
 * into base, directory and stem, the missing-path check, and reading a whole file. FilesTest makes
 * a fresh temporary directory and makes it the working directory for each test, so the relative
 * paths that its file() helper writes and the helpers read all resolve inside it. TearDown
 * restores the old directory and removes the tree.
 */
#include "util/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Paths = std::vector<std::string>;

// A fresh directory that is the working directory while a test runs.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "cvd-files-XXXXXX").string();
        // mkdtemp replaces the X's in place in tmpl's buffer, so tmpl then names the created
        // directory; on failure the test stops before the working directory changes.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        saved_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        // The old working directory comes back before the tree goes, so later tests start where
        // the run began.
        fs::current_path(saved_);
        fs::remove_all(root_);
    }

    static void file(const std::string& path, std::string_view content = "") {
        fs::path p(path);
        // A bare name has no parent, and create_directories is called only when there is one.
        if (p.has_parent_path()) fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }

    fs::path root_;
    fs::path saved_;
};

TEST_F(FilesTest, WalkIsDepthFirstInByteOrderOfNames) {
    file("src/a.cvd");
    file("src/b/c.cvd");
    file("src/b.cvd");
    file("src/B.cvd");      // upper case sorts before lower case
    file("src/.hid.cvd");   // hidden names are ordinary
    file("src/.cvd");       // nothing before the suffix
    file("src/b/d/e.cvd");
    file("src/b/notes.txt");
    file("src/Orders-se.CVD");
    file("src/x.cvd/inner.cvd");  // a directory with a matching name is walked, not listed
    // Names compare byte by byte, so ".cvd" comes first and "b" with its files precedes "b.cvd";
    // the match is on the exact suffix, so "Orders-se.CVD" is left out.
    EXPECT_EQ(util::FindFileBySuffix("src", ".cvd"),
              (Paths{"src/.cvd", "src/.hid.cvd", "src/B.cvd", "src/a.cvd", "src/b/c.cvd", "src/b/d/e.cvd",
                     "src/b.cvd", "src/x.cvd/inner.cvd"}));
    // An empty suffix matches every file.
    EXPECT_EQ(util::FindFileBySuffix("src/b", ""), (Paths{"src/b/c.cvd", "src/b/d/e.cvd", "src/b/notes.txt"}));
}

TEST_F(FilesTest, PathsKeepTheFormOfTheDirectory) {
    file("src/a.cvd");
    file("src/pkg/b.cvd");
    // Paths are the given directory text with "/" and the rest appended, so "src/" gives a doubled
    // slash, while "." and "" both give "./".
    EXPECT_EQ(util::FindFileBySuffix("src/", ".cvd"), (Paths{"src//a.cvd", "src//pkg/b.cvd"}));
    EXPECT_EQ(util::FindFileBySuffix(".", ".cvd"), (Paths{"./src/a.cvd", "./src/pkg/b.cvd"}));
    EXPECT_EQ(util::FindFileBySuffix("", ".cvd"), (Paths{"./src/a.cvd", "./src/pkg/b.cvd"}));
    EXPECT_EQ(util::FindFileBySuffix(root_.string() + "/src/pkg", ".cvd"), (Paths{root_.string() + "/src/pkg/b.cvd"}));
}

TEST_F(FilesTest, DirectoriesThatCannotBeListedContributeNothing) {
    file("plain.cvd");
    EXPECT_TRUE(util::FindFileBySuffix("missing", ".cvd").empty());
    EXPECT_TRUE(util::FindFileBySuffix("plain.cvd", ".cvd").empty());  // not a directory
    EXPECT_TRUE(util::FindFileByName("missing", "plain.cvd").empty());
}

TEST_F(FilesTest, LinksAreJudgedByThemselves) {
    file("elsewhere/hidden.cvd");
    file("src/real.cvd");
    // Links are neither followed nor walked: linkdir hides hidden.cvd, while linkdir.cvd and the
    // dangling link are listed for their names.
    fs::create_directory_symlink("../elsewhere", "src/linkdir");
    fs::create_directory_symlink("../elsewhere", "src/linkdir.cvd");  // listed like a file
    fs::create_symlink("real.cvd", "src/alias.cvd");
    fs::create_symlink("nowhere", "src/dangling.cvd");
    EXPECT_EQ(util::FindFileBySuffix("src", ".cvd"),
              (Paths{"src/alias.cvd", "src/dangling.cvd", "src/linkdir.cvd", "src/real.cvd"}));
}

TEST_F(FilesTest, FindFileByNameMatchesNameEndings) {
    file("src/a/x-se.cvd");
    file("src/b/ax-se.cvd");
    file("src/b/x-se.cvd.bak");
    file("src/c/x-s.cvd");
    // "ax-se.cvd" ends in "x-se.cvd" and is found; a name with a slash or in other case matches
    // nothing.
    EXPECT_EQ(util::FindFileByName("src", "x-se.cvd"), (Paths{"src/a/x-se.cvd", "src/b/ax-se.cvd"}));
    EXPECT_EQ(util::FindFileByName("src", "ax-se.cvd"), (Paths{"src/b/ax-se.cvd"}));
    EXPECT_TRUE(util::FindFileByName("src", "a/x-se.cvd").empty());
    EXPECT_TRUE(util::FindFileByName("src", "X-SE.cvd").empty());
}

TEST(PathNames, PiecesOfAPath) {
    struct Case {
        std::string_view in, base, dir, stem;
    };
    // The rows show that a leading slash leaves no directory, a trailing slash leaves no base, the
    // stem drops only the last dot part, and dots in the directory leave the stem alone.
    const Case cases[] = {
        {"template/se.tpl", "se.tpl", "template", "se"},
        {"src/pkg/orders-se.cvd", "orders-se.cvd", "src/pkg", "orders-se"},
        {"x.cvd", "x.cvd", "", "x"},
        {"/x.cvd", "x.cvd", "", "x"},
        {"dir/", "", "dir", ""},
        {"a.b.c", "a.b.c", "", "a.b"},
        {"./orders", "orders", ".", "orders"},
        {"src/rel1.2/orders", "orders", "src/rel1.2", "orders"},
        {"src/.cvd", ".cvd", "src", ""},
        {"src//pkg/x-se.cvd", "x-se.cvd", "src//pkg", "x-se"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(util::FileBaseName(c.in), c.base);
        EXPECT_EQ(util::FileDirName(c.in), c.dir);
        EXPECT_EQ(util::FileStemName(c.in), c.stem);
    }
}

TEST_F(FilesTest, PathMissingOnlyWhenNothingIsThere) {
    file("here.cvd");
    fs::create_symlink("nowhere", "dangling");
    EXPECT_TRUE(util::PathMissing("absent.cvd"));
    EXPECT_TRUE(util::PathMissing("dangling"));       // the status query follows the link
    EXPECT_FALSE(util::PathMissing("here.cvd"));
    EXPECT_FALSE(util::PathMissing("here.cvd/x"));    // fails, but not because nothing is there
}

TEST_F(FilesTest, ReadFileGivesTheBytesOrTheSystemsWording) {
    // The explicit length keeps the NUL byte in the string; the bytes must come back unchanged,
    // NUL and non-ASCII included.
    const std::string content("a\0b\n\xC2\xAB", 6);
    file("f.cvd", content);
    fs::create_directory("d.cvd");

    util::Result<std::string> r = util::ReadFile("f.cvd");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, content);

    util::Result<std::string> missing = util::ReadFile("nope.cvd");
    ASSERT_FALSE(missing.ok());
    // Failures read as the operation, the path and the system's wording in lower case.
    EXPECT_EQ(missing.error().message, "open nope.cvd: no such file or directory");

    util::Result<std::string> dir = util::ReadFile("d.cvd");
    ASSERT_FALSE(dir.ok());
    EXPECT_EQ(dir.error().message, "read d.cvd: is a directory");

    util::Result<std::string> notDir = util::ReadFile("f.cvd/x");
    ASSERT_FALSE(notDir.ok());
    EXPECT_EQ(notDir.error().message, "open f.cvd/x: not a directory");
}

// Devices and FIFOs would exhaust memory or block forever: refused unread.
TEST_F(FilesTest, ReadFileReadsOnlyRegularFiles) {
    ASSERT_EQ(mkfifo("fifo.cvd", 0600), 0);
    // Here the link is followed, so the device it names is judged, unlike the links in the walk.
    fs::create_symlink("/dev/zero", "zero.cvd");
    for (const std::string path : {"fifo.cvd", "zero.cvd"}) {
        util::Result<std::string> r = util::ReadFile(path);
        ASSERT_FALSE(r.ok()) << path;
        EXPECT_EQ(r.error().message, "read " + path + ": not a regular file");
    }
}

}  // namespace
