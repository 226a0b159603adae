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

#include "testdata.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

struct GoResult {
    std::string status;  // ok, parse, exec
    std::string output;
    std::string error;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string base64Decode(std::string_view in) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        int v = value(c);
        if (v < 0) continue;  // padding
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

// Runs the Go program over a corpus file; results by case name.
std::map<std::string, GoResult> runGo(const fs::path& corpus, std::string& problem) {
    std::map<std::string, GoResult> results;
    const std::string program = ENGINE_GOTEMPLATE;
    if (program.empty()) {
        problem = "the go toolchain was not found when the build was configured; install golang-go";
        return results;
    }
    std::string command = "'" + program + "' '" + corpus.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        problem = "cannot run " + command;
        return results;
    }
    std::string text;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    if (pclose(pipe) != 0) {
        problem = command + " failed";
        return results;
    }
    for (const auto& r : parseJson(text).items)
        results[r.at("name").s] = GoResult{r.at("status").s, base64Decode(r.at("output").s), r.at("error").s};
    return results;
}

struct EngineResult {
    std::string status;
    std::string output;
    std::string error;
};

EngineResult runEngine(const Case& c) {
    Document doc(c.section("data"));
    auto t = engine::Parse("t", c.section("template"), testFunctions(), caseOptions(c));
    if (!t) return {"parse", "", t.error().message};
    auto out = t->Execute(doc.root());
    if (!out) return {"exec", "", out.error().message};
    return {"ok", *out, ""};
}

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
