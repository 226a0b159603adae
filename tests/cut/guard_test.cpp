#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cut/cut.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class GuardTest : public ScratchDirTest {
protected:
    util::Status check(const std::string& path, const cut::Guard& guarded = {}) {
        cut::Sections out;
        out.sections.push_back({"src/ok.go", "x\n"});
        out.sections.push_back({path, "y\n"});
        return cut::CheckPaths(out, guarded);
    }
};

TEST_F(GuardTest, PathsOutsideTheProjectAreRefused) {
    fs::create_directories("src/pkg");
    fs::create_directories("inner");
    fs::create_symlink("/tmp", "src/out");
    fs::create_symlink("../inner", "src/in");
    fs::create_symlink("/tmp/elsewhere", "src/pkg/leaf.go");
    const std::string root = fs::canonical(".").string();
    struct {
        std::string path;
        bool refused;
    } cases[] = {
        {"../x.go", true},
        {"src/../../x.go", true},
        {"/tmp/x.go", true},
        {"src/out/x.go", true},          // a linked directory leading out
        {"src/out/../x.go", true},       // ".." after a link is taken from the link's target
        {"src/pkg/../../x.go", false},
        {root + "/src/x.go", false},     // absolute, but inside
        {"src/in/x.go", false},          // a linked directory that stays inside
        {"src/pkg/leaf.go", false},      // a link as the file itself is replaced, not followed
        {"src/new/dir/../x.go", false},  // missing directories are created as written
    };
    for (const auto& c : cases) {
        util::Status err = check(c.path);
        EXPECT_EQ(bool(err), c.refused) << c.path << (err ? ": " + err->message : "");
        if (err) {
            EXPECT_EQ(err->message, "refusing to write " + c.path + ": it is outside the project directory " + root);
        }
    }
}

TEST_F(GuardTest, FilesOfTheRunAreNeverReplaced) {
    write("src/pkg/x-se.cvd", "package x\n");
    write("template/se.tpl", "t");
    write("defs/y-se.cvd", "package y\n");
    fs::create_symlink("../../defs/y-se.cvd", "src/pkg/y-se.cvd");
    // One guard for the whole run, as the driver keeps it: resolved once, it holds for every cut.
    const cut::Guard guarded({"src/pkg/x-se.cvd", "template/se.tpl", "src//pkg/y-se.cvd"});
    for (std::string path : {"src/pkg/x-se.cvd", "./src//pkg/../pkg/x-se.cvd", "template/se.tpl",
                             "src/pkg/y-se.cvd", "defs/y-se.cvd"}) {
        util::Status err = check(path, guarded);
        ASSERT_TRUE(err) << path;
        EXPECT_EQ(err->message,
                  "refusing to write " + path + ": it would replace a definition file or template of this run");
    }
    EXPECT_FALSE(check("src/pkg/x_generated.go", guarded));
}

// The sections of one output share directories; each still gets its own verdict.
TEST_F(GuardTest, SectionsSharingADirectoryAreEachChecked) {
    write("src/pkg/x-se.cvd", "package x\n");
    fs::create_symlink("/tmp", "src/out");
    const cut::Guard guarded({"src/pkg/x-se.cvd"});
    struct {
        std::vector<std::string> paths;
        std::string refused;  // the first path refused, or none
    } cases[] = {
        {{"src/pkg/a.go", "src/pkg/x-se.cvd"}, "src/pkg/x-se.cvd"},
        {{"src/pkg/a.go", "src/pkg/b.go", "src/out/b.go"}, "src/out/b.go"},
        {{"src/pkg/a.go", "src/pkg/../../../x.go"}, "src/pkg/../../../x.go"},
        {{"src/out/a.go", "src/pkg/a.go"}, "src/out/a.go"},
        {{"src/pkg/a.go", "src/pkg/b.go", "src/c.go", "src/pkg/sub/d.go"}, ""},
    };
    for (const auto& c : cases) {
        cut::Sections out;
        for (const std::string& p : c.paths) out.sections.push_back({p, "x\n"});
        util::Status err = cut::CheckPaths(out, guarded);
        ASSERT_EQ(bool(err), !c.refused.empty()) << c.paths.back();
        if (err) {
            EXPECT_TRUE(err->message.starts_with("refusing to write " + c.refused + ":")) << err->message;
        }
    }
}

}  // namespace
