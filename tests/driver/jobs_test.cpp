// A run on many threads prints, writes and leaves behind exactly what a run
// on one thread does, in every mode, also when a file in the middle fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "test_files.h"
#include "util/console.h"

namespace fs = std::filesystem;

namespace {

// Two files per definition: its own, and one its directory shares with the
// other definitions there, which holds the last one's name when the files
// were written in order. Package "stop" refuses the definition.
constexpr const char* kTemplate =
    "//FILE:\xC2\xAB.Directory\xC2\xBB\xC2\xAB.Name\xC2\xBB.txt\n"
    "package \xC2\xAB.Package\xC2\xBB\n"
    "\xC2\xABrange .FuncList\xC2\xBB" "func \xC2\xAB.Name\xC2\xBB\n\xC2\xAB" "end\xC2\xBB"
    "\xC2\xABif eq .Package \"stop\"\xC2\xBB\xC2\xAB" "fail \"refused\"\xC2\xBB\xC2\xAB" "end\xC2\xBB"
    "//FILE:\xC2\xAB.Directory\xC2\xBBlast.txt\n"
    "\xC2\xAB.Name\xC2\xBB";

struct Outcome {
    int status = -1;
    std::string out, err;
    std::map<std::string, std::string> tree;  // every file below the project, by relative path
};

using testfiles::readFile;
using testfiles::writeFile;

std::string definition(const std::string& package, int n) {
    std::string text = "package " + package + "\n";
    for (int i = 0; i < n; ++i) text += "\nfunc F" + std::to_string(i) + "() <<\nselect " + std::to_string(i) + "\n>>\n";
    return text;
}

class Jobs : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "cvd-jobs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        scratch_ = tmpl;
    }
    void TearDown() override {
        fs::current_path(saved_);
        ::unsetenv("CVDGEN_JOBS");
        fs::remove_all(scratch_);
    }

    // A project of `count` definition files in three directories; the
    // definition numbered `bad` (if any) gets `badText`, one more file has
    // a key no template has.
    void makeProject(int count, int bad = -1, const std::string& badText = {}) {
        project_ = scratch_ / "project";
        writeFile(project_ / "template" / "t.tpl", kTemplate);
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "p%02d-t.cvd", i);
            writeFile(project_ / "src" / ("d" + std::to_string(i % 3)) / name,
                      i == bad ? badText : definition("pkg" + std::to_string(i), 1 + i % 4));
        }
        writeFile(project_ / "src" / "d1" / "p05x-nokey.cvd", definition("loose", 1));
    }

    // Runs cvdgen with args on `jobs` threads in a fresh copy of the project.
    Outcome run(const std::vector<std::string>& args, int jobs, const fs::path& copyOf = {}) {
        const fs::path dir = scratch_ / ("run" + std::to_string(runs_++));
        fs::copy(copyOf.empty() ? project_ : copyOf, dir, fs::copy_options::recursive);
        fs::current_path(dir);
        ::setenv("CVDGEN_JOBS", std::to_string(jobs).c_str(), 1);
        std::vector<std::string> argvText = {"cvdgen"};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argvText) argv.push_back(a.data());
        util::StringConsole con;
        Outcome o;
        o.status = driver::Main(static_cast<int>(argv.size()), argv.data(), con);
        o.out = con.out();
        o.err = con.err();
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) o.tree[fs::relative(e.path(), dir).string()] = readFile(e.path());
        fs::current_path(saved_);
        last_ = dir;
        return o;
    }

    // The same run on one thread and on four (more than this machine may
    // have cores), compared in full; the one-thread outcome for more checks.
    Outcome same(const std::vector<std::string>& args, const fs::path& copyOf = {}) {
        Outcome one = run(args, 1, copyOf);
        Outcome many = run(args, 4, copyOf);
        EXPECT_EQ(one.status, many.status);
        EXPECT_EQ(one.out, many.out);
        EXPECT_EQ(one.err, many.err);
        EXPECT_EQ(one.tree, many.tree);
        return one;
    }

    fs::path saved_, scratch_, project_, last_;
    int runs_ = 0;
};

TEST_F(Jobs, EveryModeMatchesOneThread) {
    makeProject(24);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"-trace"}, {"-quiet"}, {"-1"}, {"-2"}, {"-dummy"}, {"-vet"}, {"-check"}}) {
        SCOPED_TRACE(args.empty() ? "(no options)" : args[0]);
        Outcome o = same(args);
        EXPECT_FALSE(o.out.empty());
    }
    Outcome first = same({});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.tree.at("src/d0/last.txt"), "p21\n");
    EXPECT_NE(first.out.find("WARNING: no template found for src/d1/p05x-nokey.cvd"), std::string::npos);

    // Over the generated tree: a re-run, and -check with one file changed and one removed.
    const fs::path generated = last_;
    Outcome again = same({}, generated);
    EXPECT_EQ(again.tree, first.tree);
    writeFile(generated / "src/d2/p05.txt", "changed\n");
    fs::remove(generated / "src/d0/p09.txt");
    Outcome check = same({"-check"}, generated);
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("differs: src/d2/p05.txt"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("missing: src/d0/p09.txt"), std::string::npos) << check.out;
}

// A fatal error in the k-th file: everything before it written and printed,
// nothing of it or after it, whether the template refuses or the parse fails.
TEST_F(Jobs, FatalErrorInTheMiddleStopsAtThatFile) {
    for (const std::string& bad : {definition("stop", 2), std::string("package broken\n\nfunc (\n")}) {
        SCOPED_TRACE(bad);
        fs::remove_all(scratch_ / "project");
        makeProject(30, 13, bad);
        Outcome o = same({});
        EXPECT_EQ(o.status, 1);
        EXPECT_NE(o.err.find("src/d1/p13-t.cvd"), std::string::npos) << o.err;
        // In list order: d0 whole, then d1 up to p13, then d2.
        EXPECT_TRUE(o.tree.contains("src/d0/p27.txt"));
        EXPECT_TRUE(o.tree.contains("src/d1/p10.txt"));
        EXPECT_FALSE(o.tree.contains("src/d1/p13.txt"));
        EXPECT_FALSE(o.tree.contains("src/d1/p16.txt"));
        EXPECT_FALSE(o.tree.contains("src/d2/p02.txt"));
        EXPECT_EQ(o.tree.at("src/d1/last.txt"), "p10\n");
        EXPECT_NE(o.out.find("Generating: src/d1/p10.txt"), std::string::npos);
        EXPECT_EQ(o.out.find("p16"), std::string::npos) << o.out;

        // -vet goes on past the error and reports it in place.
        Outcome vet = same({"-vet"});
        EXPECT_EQ(vet.status, 1);
        EXPECT_NE(vet.out.find("p13-t.cvd"), std::string::npos);
    }
}

}  // namespace
