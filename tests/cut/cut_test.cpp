/*
 * Tests cut::Cut, which splits input at "//FILE:" marker lines and writes each section below a
 * base directory. The helper runs Cut with a StringConsole whose verbosity adds Trace and Quiet as
 * asked, and returns the status together with both captured streams. The cases fix the content
 * rules: text before the first marker is dropped, trailing blanks go, runs of empty lines keep
 * two, and every line ends with a line feed. They also fix base directory joining, trace lines and
 * byte counts, and the errors from creating files.
 */
#include "cut/cut.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class CutTest : public ScratchDirTest {
protected:
    // Cut with its console's output captured.
    struct Run {
        util::Status status;
        std::string out, err;
    };
    static Run cut(std::string_view input, std::string basedir, bool trace = false, bool quiet = false) {
        util::Verbosity v = util::Verbosity::Normal;
        if (trace) v = v | util::Verbosity::Trace;
        if (quiet) v = v | util::Verbosity::Quiet;
        util::StringConsole con(v);
        Run r;
        r.status = cut::Cut(input, std::move(basedir), {}, con);
        r.out = con.out();
        r.err = con.err();
        return r;
    }

};

TEST_F(CutTest, WritesSectionBelowBasedirWithFinalLineFeedRule) {
    Run r = cut("//FILE: a.go\npackage x\n", "src/");
    ASSERT_FALSE(r.status) << r.status->message;
    // Each line of a section is written with a line feed, including the empty line after the final
    // one, hence the doubled line feed.
    EXPECT_EQ(read("src/a.go"), "package x\n\n");
    EXPECT_EQ(r.out, "Generating: src/a.go\n");
    EXPECT_EQ(r.err, "");
    // Created with 0666 and 0777 less the mask.
    EXPECT_EQ(fs::status("src/a.go").permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status("src").permissions(), fs::perms(0755));
}

TEST_F(CutTest, SectionContents) {
    struct {
        const char* name;
        std::string input;
        std::string want;  // content of f.txt
    } cases[] = {
        {"no final line feed", "//FILE: f.txt\nx", "x\n"},
        {"heading before the marker dropped", "heading\n\n\n//FILE: f.txt\nx", "x\n"},
        {"five empty lines become two", "//FILE: f.txt\na\n\n\n\n\n\nb", "a\n\n\nb\n"},
        {"blank lines are empty, trailing blanks go", "//FILE: f.txt\na\n   \n \n  \n  y  ", "a\n\n\n  y\n"},
        {"tabs and carriage returns stay", "//FILE: f.txt\n\t\n\t \na \r\nb\t ", "\t\n\t\na \r\nb\t\n"},
        {"two empty lines may open a file", "//FILE: f.txt\n\n\n\nx\n\n\n", "\n\nx\n\n\n"},
        {"ending after two empty lines adds none", "//FILE: f.txt\nx\n\n\n", "x\n\n\n"},
        {"blank before a marker is content", "//FILE: f.txt\n //FILE: d.go\n", " //FILE: d.go\n\n"},
        {"second marker for a path truncates", "//FILE: f.txt\nfirst\n//FILE: f.txt\nsecond", "second\n"},
        {"name trimmed on both sides", "//FILE:  \t f.txt\t\nx", "x\n"},
        {"empty marker section", "//FILE: f.txt", ""},
    };
    // Quiet suppresses the "Generating" lines, so out must stay empty.
    for (const auto& c : cases) {
        Run r = cut(c.input, "", false, true);
        ASSERT_FALSE(r.status) << c.name << ": " << r.status->message;
        EXPECT_EQ(read("f.txt"), c.want) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
    }
}

TEST_F(CutTest, SeveralFilesAndNestedDirectories) {
    Run r = cut("//FILE: one.txt\n1\n//FILE:   b/c.go   \n2\n//FILE: p/q/r/s.txt\n3\n", "src/", true, true);
    ASSERT_FALSE(r.status) << r.status->message;
    EXPECT_EQ(read("src/one.txt"), "1\n");
    EXPECT_EQ(read("src/b/c.go"), "2\n");
    // Only the last section ends with the input, so only it gains the extra empty line.
    EXPECT_EQ(read("src/p/q/r/s.txt"), "3\n\n");
    // One line names each new directory, the nested path given whole.
    for (const char* line : {"Creating dir src\n", "Creating dir src/b\n", "Creating dir src/p/q/r\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

// "" and "./" add no prefix, other names gain a slash, and "." stays as written.
TEST_F(CutTest, BasedirNormalisation) {
    struct {
        std::string basedir;
        std::string path;  // where the file of "//FILE: a.go" lands
    } cases[] = {
        {"", "a.go"},
        {"./", "a.go"},
        {"out", "out/a.go"},
        {"out/", "out/a.go"},
        {".", "./a.go"},
    };
    for (const auto& c : cases) {
        fs::remove_all("out");
        fs::remove("a.go");
        Run r = cut("//FILE: a.go\nx", c.basedir);
        ASSERT_FALSE(r.status) << c.basedir << ": " << r.status->message;
        EXPECT_EQ(r.out, "Generating: " + c.path + "\n") << c.basedir;
        EXPECT_EQ(read(c.path), "x\n") << c.basedir;
    }
}

TEST_F(CutTest, NoMarkerWritesNothing) {
    Run r = cut("just\n\ntext\n", "out");
    EXPECT_FALSE(r.status);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::is_empty(dir_));

    r = cut("just\n\ntext\n", "out", true, false);
    EXPECT_FALSE(r.status);
    // Read bytes count trimmed lines: "just" 4, "" 0, "text" 4, "" 0, making 8. The base directory
    // is shown with its slash.
    EXPECT_EQ(r.out,
              "cut.Cut: string of len 11\n"
              "cut.Cut: basedir = out/\n"
              "cut.Cut: Total bytes read from input: 8\n"
              "cut.Cut: Total bytes written to 0 file(s): 0\n");
}

TEST_F(CutTest, TraceAndQuietOutput) {
    // Its length is 5 for "head", 16 for the marker line, 4, 3 and 3, making 31.
    const std::string input = "head\n//FILE: d/a.txt\nx  \n\n\n\nyy\n";
    const std::string traceStart =
        "cut.Cut: string of len 31\n"
        "cut.Cut: basedir = out/\n";
    const std::string traceFile =
        "Creating dir out/d\n"
        "cut.Cut: Opening file to write to = out/d/a.txt\n";
    // Trimmed lengths 4+15+1+0+0+0+2+0; written "x\n" "\n" "\n" "yy\n" "\n".
    const std::string traceEnd =
        "cut.Cut: Total bytes read from input: 22\n"
        "cut.Cut: Total bytes written to 1 file(s): 8\n";

    Run r = cut(input, "out", true, false);
    ASSERT_FALSE(r.status) << r.status->message;
    EXPECT_EQ(r.out, traceStart + "Generating: out/d/a.txt\n" + traceFile + traceEnd);
    EXPECT_EQ(read("out/d/a.txt"), "x\n\n\nyy\n\n");

    fs::remove_all("out");
    // Quiet with trace drops only the "Generating" line.
    r = cut(input, "out", true, true);
    ASSERT_FALSE(r.status) << r.status->message;
    EXPECT_EQ(r.out, traceStart + traceFile + traceEnd);

    r = cut(input, "out", false, true);
    ASSERT_FALSE(r.status) << r.status->message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(CutTest, CreationFailuresStopWithSystemError) {
    std::ofstream("blocker") << "a file, not a directory";
    struct {
        const char* name;
        std::string marker, basedir, error;
    } cases[] = {
        {"parent is a file", "//FILE: blocker/sub/x.go", "",
         "open blocker/sub/x.go: not a directory"},
        // "missing" gets created, "missing/../blocker" cannot be: the name
        // is used as written and the open reports the failure.
        {"directory cannot be created", "//FILE: missing/../blocker/x.go", "",
         "open missing/../blocker/x.go: not a directory"},
        {"empty name is the base directory", "//FILE:   ", "out", "open out/: is a directory"},
        {"empty name, empty base directory", "//FILE:", "", "open : no such file or directory"},
    };
    for (const auto& c : cases) {
        // The file written before the failing marker, under the same base directory.
        const std::string kept = c.basedir.empty() ? "kept.txt" : c.basedir + "/kept.txt";
        fs::remove(kept);
        Run r = cut("//FILE: kept.txt\nkept\n" + c.marker + "\nlost\n", c.basedir, false, true);
        ASSERT_TRUE(r.status) << c.name;
        EXPECT_EQ(r.status->message, c.error) << c.name;
        // Files written before the failure are not removed.
        EXPECT_EQ(read(kept), "kept\n") << c.name << ": earlier files stay";
        EXPECT_EQ(r.err, "") << c.name;
    }
    // A directory made before the failing open remains.
    EXPECT_TRUE(fs::is_directory("missing"));
}

// 30000 lines, each with trailing spaces to trim, followed by another section, must all arrive.
TEST_F(CutTest, LargeSectionsArriveWhole) {
    std::string input = "//FILE: big.txt\n";
    std::string want;
    for (int i = 0; i < 30000; ++i) {
        std::string line = "line " + std::to_string(i);
        input += line + "   \n";
        want += line + "\n";
    }
    input += "//FILE: small.txt\ns";
    Run r = cut(input, "", false, true);
    ASSERT_FALSE(r.status) << r.status->message;
    EXPECT_EQ(read("big.txt"), want);
    EXPECT_EQ(read("small.txt"), "s\n");
}

}  // namespace
