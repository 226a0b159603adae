/*
 * Tests the driver's helpers that decide where output goes and which template applies. These are
 * the directory of a definition relative to the source root, the split of a file stem into
 * envelope name and template key, the key taken from a template path, and the choice of a template
 * for a key. It then checks the form of the version string, and runs the built binary to see that
 * a failed write to standard output ends the run. Table rows use SCOPED_TRACE so a failure names
 * its input.
 */
#include "driver/driver.h"
#include "driver/version.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// The rows expect the part of the directory after the first occurrence of the normalised root,
// plus a slash. A directory that does not hold the root is kept whole, an empty directory gives
// "./", and a root with nothing after it gives "/".
TEST(Driver, DefinitionRelativeDirectory) {
    struct Case {
        std::string_view path;  // the definition file
        std::string_view root;  // the source root as given
        std::string_view want;
    };
    const Case cases[] = {
        {"src/pkg/x-se.cvd", "src/", "pkg/"},
        {"src/a/b/x-se.cvd", "src/", "a/b/"},
        {"x-se.cvd", "src/", "./"},
        {"src/x-se.cvd", "src/", "src/"},  // "src" does not hold "src/"
        {"/data/proj/src/pkg/x-se.cvd", "src/", "pkg/"},
        {"./pkg/x-se.cvd", "./", "pkg/"},
        {"./x-se.cvd", "./", "./"},
        {"src//pkg/x-se.cvd", "src/", "/pkg/"},  // found with -p src/
        {"src/pkg/x-se.cvd", "src", "pkg/"},     // -p src: the root gets its "/"
        {"lib/src/pkg/src/q/x.cvd", "src", "pkg/src/q/"},  // after the first occurrence
        {"other/pkg/x.cvd", "src/", "other/pkg/"},
        {"src/pkg/x.cvd", "src/pkg", "src/pkg/"},
        {"src//x-se.cvd", "src/", "/"},  // -p src/, a file directly below: nothing left becomes "/"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " below " + std::string(c.root));
        // Keeps everything before the last slash, or nothing when there is none:
        // "src/pkg/x-se.cvd" gives "src/pkg", "x-se.cvd" gives "" and "src//x-se.cvd" gives
        // "src/".
        std::string dir(c.path.substr(0, c.path.rfind('/') == std::string_view::npos ? 0 : c.path.rfind('/')));
        // normaliseSrcRoot runs first, so a root given as "src" is matched as "src/".
        EXPECT_EQ(driver::definitionRelativeDirectory(dir, driver::normaliseSrcRoot(c.root)), c.want);
    }
}

TEST(Driver, StemSplitsIntoEnvelopeNameAndTemplateKey) {
    struct Case {
        std::string_view stem, name, key;
    };
    const Case cases[] = {
        {"orders-se", "orders", "se"}, {"a-b-c", "a-b", "b-c"}, {"orders", "orders", ""},
        {"-se", "", "se"},             {"a-", "a", ""},         {"", "", ""},
    };
    // In the rows the name ends before the last dash and the key starts after the first one, so
    // "a-b-c" gives "a-b" and "b-c". A stem with no dash is all name, and a dash at either end
    // leaves that side empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        driver::StemParts p = driver::splitStem(c.stem);
        EXPECT_EQ(p.envelopeName, c.name);
        EXPECT_EQ(p.templatekey, c.key);
    }
}

// The key is the base name up to the first ".tpl" found anywhere in it, so "a.tpl.tpl" and
// "se.tplx" both stop there; a ".tpl" in the directory part does not count.
TEST(Driver, TemplateKeyIsBaseNameUpToFirstTpl) {
    EXPECT_EQ(driver::templateKeyOf("template/se.tpl"), "se");
    EXPECT_EQ(driver::templateKeyOf("template/old/a.tpl.tpl"), "a");
    EXPECT_EQ(driver::templateKeyOf("template/.tpl"), "");
    EXPECT_EQ(driver::templateKeyOf("x.tpl/se.tmpl"), "se.tmpl");  // no ".tpl" in the base name
    EXPECT_EQ(driver::templateKeyOf("se.tplx"), "se");
}

// An exact key match wins, even for the empty key. A file with no key gets the sole template only
// when the map holds exactly one, and an empty path means no template was chosen.
TEST(Driver, ChooseTemplate) {
    const driver::TemplateMap one = {{"se", "template/se.tpl"}};
    const driver::TemplateMap two = {{"se", "template/se.tpl"}, {"s", "template/s.tpl"}};
    const driver::TemplateMap withEmptyKey = {{"", "template/.tpl"}, {"s", "template/s.tpl"}};
    EXPECT_EQ(driver::chooseTemplate(one, ""), "template/se.tpl");  // a file without a key uses the only one
    EXPECT_EQ(driver::chooseTemplate(one, "se"), "template/se.tpl");
    EXPECT_EQ(driver::chooseTemplate(one, "s"), "");
    EXPECT_EQ(driver::chooseTemplate(two, "s"), "template/s.tpl");
    EXPECT_EQ(driver::chooseTemplate(two, ""), "");
    EXPECT_EQ(driver::chooseTemplate(withEmptyKey, ""), "template/.tpl");
}

// The project version, then nothing or "+" and a git description.
TEST(Driver, VersionIsTheProjectVersionPlusTheCheckout) {
    const std::string_view project = CVD_PROJECT_VERSION;
    const std::string_view v = driver::Version();
    ASSERT_TRUE(v.starts_with(project)) << v;
    const std::string_view rest = v.substr(project.size());
    // An empty rest is a plain project version; otherwise it must be "+" and at least one more
    // character with no blank, tab or newline, so "+" alone fails.
    if (!rest.empty()) {
        EXPECT_EQ(rest[0], '+') << v;
        EXPECT_GT(rest.size(), 1u) << v;
        EXPECT_EQ(rest.find_first_of(" \n\t"), std::string_view::npos) << v;
    }
}

}  // namespace

namespace {

// Output that cannot be written fails the run, for every mode that prints.
TEST(Driver, FullStandardOutputFailsTheRun) {
    // Each mode runs through the shell with standard output sent to /dev/full, where every write
    // fails with ENOSPC, and standard error saved to a file.
    for (const char* args : {"-s", "-s se", "-help"}) {
        SCOPED_TRACE(args);
        const std::string err = ::testing::TempDir() + "full_stdout_err.txt";
        const std::string cmd = std::string(CVD_BINARY) + " " + args + " >/dev/full 2>" + err;
        int status = std::system(cmd.c_str());
        // std::system returns a wait status, and WIFEXITED rules out a run ended by a signal
        // before WEXITSTATUS is read.
        ASSERT_TRUE(WIFEXITED(status));
        std::ifstream in(err);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // -help prints to standard error, so the full standard output does not touch it and it
        // still exits 0.
        if (std::string_view(args) == "-help") {  // the usage goes to standard error
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_TRUE(text.starts_with("Usage of ")) << text;
        } else {
            // The printing modes must exit 1 and write only this one line to standard error.
            EXPECT_EQ(WEXITSTATUS(status), 1);
            EXPECT_EQ(text, "writing standard output: No space left on device\n");
        }
    }
}

}  // namespace
