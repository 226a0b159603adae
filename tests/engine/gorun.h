// Runs corpus files through Go's text/template (the program
// gotemplate/main.go, built by the test's CMake rules) and cases through
// the engine, so that the two can be compared.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "test_files.h"
#include "testdata.h"

namespace enginetest {

namespace fs = std::filesystem;

// corpus_test also expects "bad-case" here, and fails on it.
struct GoResult {
    std::string status;  // ok, parse, exec
    std::string output;
    std::string error;
};

using testfiles::readFile;

// Decodes the standard base64 alphabet and skips every other character, including '=' padding and
// newlines. Bits gather six at a time, and whenever eight or more are held, the top eight become a
// byte: four characters give 24 bits and three bytes, while three characters and one '=' give 18
// bits, two bytes and two unused bits.
inline std::string base64Decode(std::string_view in) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    // Only the low bits still unread matter; older ones may shift out of the 32-bit value.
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
inline std::map<std::string, GoResult> runGo(const fs::path& corpus, std::string& problem) {
    std::map<std::string, GoResult> results;
    // ENGINE_GOTEMPLATE is set at build time; empty means no Go toolchain was found.
    const std::string program = ENGINE_GOTEMPLATE;
    if (program.empty()) {
        problem = "the go toolchain was not found when the build was configured; install golang-go";
        return results;
    }
    // The program path and the corpus path are each single-quoted for the shell that popen runs.
    std::string command = "'" + program + "' '" + corpus.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        problem = "cannot run " + command;
        return results;
    }
    std::string text;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    // A nonzero exit fails the whole file, and the output read is discarded.
    if (pclose(pipe) != 0) {
        problem = command + " failed";
        return results;
    }
    // Each output arrives base64-encoded in the JSON and is decoded back to raw bytes. A repeated
    // case name keeps its last result.
    for (const auto& r : parseJson(text).items)
        results[r.at("name").s] = GoResult{r.at("status").s, base64Decode(r.at("output").s), r.at("error").s};
    return results;
}

struct EngineResult {
    std::string status;
    std::string output;
    std::string error;
};

// Mirrors the Go side: template named "t", the same test functions and the case's options. A parse
// failure gives "parse", an execution failure gives "exec", and either one leaves the output
// empty.
inline EngineResult runEngine(const Case& c) {
    Document doc(c.section("data"));
    auto t = engine::Parse("t", c.section("template"), testFunctions(), caseOptions(c));
    if (!t) return {"parse", "", t.error().message};
    auto out = t->Execute(doc.root());
    if (!out) return {"exec", "", out.error().message};
    return {"ok", *out, ""};
}

}  // namespace enginetest
