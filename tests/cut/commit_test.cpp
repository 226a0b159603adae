/*
 * Tests cut::Commit in a scratch directory. An unchanged file keeps its modification time, a
 * changed file keeps its permission bits, and a link at the path is replaced rather than written
 * through. A repeated path takes its last content. A failure leaves the old file whole and no
 * ".cvdgen-" temporary file. The failure cases run Commit in a forked child, under a file size
 * limit or as an unprivileged user. The child's exit code tells the parent whether the error
 * message matched, and the parent then checks the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cut/cut.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class CommitTest : public ScratchDirTest {
protected:
    // Commits one section with a quiet console and returns its status, which is false on success.
    static util::Status commit(const std::string& path, const std::string& content) {
        cut::Sections out;
        out.sections.push_back({path, content});
        util::StringConsole con(util::Verbosity::Quiet);
        return cut::Commit(out, con);
    }
    // Only the files the test made: no temporary file left behind.
    static void expectOnly(const fs::path& dir, std::size_t count) {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            ++n;
            EXPECT_FALSE(e.path().filename().string().starts_with(".cvdgen-")) << e.path();
        }
        EXPECT_EQ(n, count);
    }
    // Moves the time an hour back, so a rewrite shows a different time even with coarse
    // timestamps.
    static void age(const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) - std::chrono::hours(1)); }
};

TEST_F(CommitTest, UnchangedFileKeepsItsTimeAndChangedFileItsPermissions) {
    write("a.go", "same\n");
    age("a.go");
    const auto before = fs::last_write_time("a.go");
    ASSERT_FALSE(commit("a.go", "same\n"));
    EXPECT_EQ(fs::last_write_time("a.go"), before);

    fs::permissions("a.go", fs::perms(0751));
    ASSERT_FALSE(commit("a.go", "changed\n"));
    EXPECT_EQ(read("a.go"), "changed\n");
    EXPECT_NE(fs::last_write_time("a.go"), before);
    EXPECT_EQ(fs::status("a.go").permissions(), fs::perms(0751));
    expectOnly(".", 1);
}

// The comparison with the disk reads a block at a time: a difference of the
// same size is found in any block, also past the first.
TEST_F(CommitTest, SameSizeIsComparedToTheLastByte) {
    // Three mebibytes span several read blocks. kept means the file was not rewritten. The cases
    // are: both empty; the same size with one byte changed; equal; differing only in the last
    // byte; and the same size, differing at both ends.
    const std::string big(3u << 20, 'x');
    const struct {
        std::string disk, content;
        bool kept;
    } cases[] = {{"", "", true}, {"abc\n", "abd\n", false}, {big, big, true}, {big, big.substr(1) + "y", false},
                 {big + "a", "b" + big, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disk.size());
        write("f.go", c.disk);
        age("f.go");
        const auto before = fs::last_write_time("f.go");
        ASSERT_FALSE(commit("f.go", c.content));
        EXPECT_EQ(read("f.go"), c.content);
        EXPECT_EQ(fs::last_write_time("f.go") == before, c.kept);
    }
}

TEST_F(CommitTest, LinkAtThePathIsReplacedNotFollowed) {
    write("target.txt", "keep\n");
    fs::create_symlink("target.txt", "out.go");
    ASSERT_FALSE(commit("out.go", "new\n"));
    EXPECT_FALSE(fs::is_symlink("out.go"));
    EXPECT_EQ(read("out.go"), "new\n");
    EXPECT_EQ(read("target.txt"), "keep\n");
}

TEST_F(CommitTest, LastSectionOfAPathWinsAndIsWrittenOnce) {
    cut::Sections out;
    out.sections = {{"a.go", "first\n"}, {"b.go", "b\n"}, {"a.go", "second\n"}};
    util::StringConsole con;
    util::Status err = cut::Commit(out, con);
    // Every section gets a "Generating" line, the repeated path included.
    EXPECT_EQ(con.out(), "Generating: a.go\nGenerating: b.go\nGenerating: a.go\n");
    ASSERT_FALSE(err);
    EXPECT_EQ(read("a.go"), "second\n");
}

// A failed write leaves the old file whole and no temporary file behind.
TEST_F(CommitTest, WriteFailureKeepsTheOldFile) {
    write("big.txt", "old\n");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 1024 bytes is less than the 4096 being written, so the write must fail partway.
        struct rlimit limit = {1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        util::Status err = commit("big.txt", std::string(4096, 'x'));
        _exit(err && err->message == "write big.txt: file too large" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read("big.txt"), "old\n");
    expectOnly(".", 1);
}

TEST_F(CommitTest, UnwritableDirectoryKeepsTheOldFile) {
    write("ro/a.go", "old\n");
    // Others may enter the top directory but not write there, and nobody may create files in ro,
    // not even a temporary file.
    fs::permissions(".", fs::perms(0711));
    fs::permissions("ro", fs::perms(0555));
    // Root writes anywhere: try as an unprivileged user in a child.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As root, drop to uid 65534 first; exit code 2 means the switch failed.
        if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(2);
        util::Status err = commit("ro/a.go", "new\n");
        _exit(err && err->message == "open ro/a.go: permission denied" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read("ro/a.go"), "old\n");
    expectOnly("ro", 1);
}

}  // namespace
