// The differential test: every case of every corpus file runs through the
// engine and through Go's text/template (gotemplate/main.go, built by the
// test's CMake rules); outputs must agree byte for byte, and a case that
// fails must fail in both, at the same stage (parse or execution).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gorun.h"
#include "testdata.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> corpusFiles() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(ENGINE_CORPUS_DIR))
        if (e.path().extension() == ".txt") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class Corpus : public ::testing::TestWithParam<std::string> {};

TEST_P(Corpus, AgreesWithGo) {
    const fs::path file = fs::path(ENGINE_CORPUS_DIR) / GetParam();
    const auto cases = readCases(readFile(file));
    ASSERT_FALSE(cases.empty()) << file;
    std::string problem;
    const auto expected = runGo(file, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    for (const auto& c : cases) {
        SCOPED_TRACE("case \"" + c.name + "\" of " + GetParam());
        auto it = expected.find(c.name);
        ASSERT_NE(it, expected.end()) << "Go gave no result; is the name unique?";
        const GoResult& go = it->second;
        ASSERT_NE(go.status, "bad-case") << go.error;
        // The case's own statement of intent keeps the corpus honest.
        if (c.sections.count("fails")) {
            EXPECT_EQ(go.status, c.section("fails")) << "Go: " << go.error;
        } else {
            EXPECT_EQ(go.status, "ok") << "Go: " << go.error;
        }
        EngineResult got;
        try {
            got = runEngine(c);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "bad case data: " << e.what();
            continue;
        }
        EXPECT_EQ(got.status, go.status) << "engine: " << got.error << "\nGo: " << go.error;
        if (got.status == "ok" && go.status == "ok") {
            EXPECT_EQ(got.output, go.output);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus, ::testing::ValuesIn(corpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace enginetest
