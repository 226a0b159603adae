// Runs the generator on every case below tests/cli/cases, or below
// $CVD_CLI_CASES (format in README.md), and compares its exit status, its two
// streams and the files it leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "driver/version.h"

namespace fs = std::filesystem;

namespace {

// CVD_CLI_CASES names another directory of cases: those that need a database
// server run from a script that starts one.
const fs::path kCases = std::getenv("CVD_CLI_CASES") ? fs::path(std::getenv("CVD_CLI_CASES"))
                                                      : fs::path(CVD_SOURCE_DIR) / "tests" / "cli" / "cases";
// Stands for the absolute path of the case's working directory in args, stdout and stderr.
constexpr std::string_view kWorkDir = "@WORKDIR@";
// Stands for the program's version in stdout, which depends on the checkout.
constexpr std::string_view kVersion = "@VERSION@";
constexpr auto kTimeout = std::chrono::seconds(60);

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kCases, ec))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// One argument per line; the final line feed ends the last line. An empty
// file means no arguments; an empty line is an empty argument.
std::vector<std::string> splitArgs(const std::string& text) {
    std::vector<std::string> args;
    size_t p = 0;
    while (p < text.size()) {
        size_t nl = text.find('\n', p);
        if (nl == std::string::npos) nl = text.size();
        args.push_back(text.substr(p, nl - p));
        p = nl + 1;
    }
    return args;
}

// Files (and links) below dir by relative path, with their content (a link's target).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    if (!fs::exists(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string rel = fs::relative(e.path(), dir).string();
        if (e.is_symlink())
            files[rel] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            files[rel] = readFile(e.path()).value_or("");
    }
    return files;
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the generator as "cvdgen" in workDir; the streams go to files in scratch.
RunResult runGenerator(const std::vector<std::string>& args, const fs::path& workDir, const fs::path& scratch) {
    const std::string outPath = (scratch / "stdout").string();
    const std::string errPath = (scratch / "stderr").string();
    std::vector<std::string> argvText = {"cvdgen"};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    RunResult run;
    pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return run;
    }
    if (pid == 0) {
        int in = open("/dev/null", O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || chdir(workDir.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(CVD_BINARY, argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    int wstatus = 0;
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "cvdgen did not finish within " << kTimeout.count() << "s";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(wstatus))
        run.status = WEXITSTATUS(wstatus);
    else
        ADD_FAILURE() << "cvdgen ended by signal " << WTERMSIG(wstatus);
    run.out = readFile(outPath).value_or("");
    run.err = readFile(errPath).value_or("");
    return run;
}

class Cli : public ::testing::TestWithParam<std::string> {};

TEST_P(Cli, Case) {
    const fs::path dir = kCases / GetParam();
    std::map<std::string, std::string> want;
    for (const char* name : {"args", "stdout", "stderr", "status"}) {
        std::optional<std::string> text = readFile(dir / name);
        ASSERT_TRUE(text.has_value()) << "case " << GetParam() << " lacks the file " << name;
        want[name] = *text;
    }

    std::string scratchTemplate = (fs::temp_directory_path() / "cvd-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(scratchTemplate.data()), nullptr);
    const fs::path scratch = scratchTemplate;
    const fs::path work = scratch / "work";
    fs::create_directory(work);
    if (fs::exists(dir / "tree"))
        fs::copy(dir / "tree", work, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string workText = work.string();

    std::vector<std::string> args = splitArgs(want["args"]);
    for (std::string& a : args) a = replaceAll(a, kWorkDir, workText);
    const RunResult run = runGenerator(args, work, scratch);

    EXPECT_EQ(run.status, std::stoi(want["status"])) << "exit status";
    EXPECT_EQ(run.out, replaceAll(replaceAll(want["stdout"], kWorkDir, workText), kVersion, driver::Version()))
        << "standard output";
    EXPECT_EQ(run.err, replaceAll(want["stderr"], kWorkDir, workText)) << "standard error";

    // With expect/: the tree's files stay as they were unless expect/ names
    // them, every file of expect/ exists with that content, and nothing else
    // was written.
    if (fs::exists(dir / "expect")) {
        std::map<std::string, std::string> wantFiles = snapshot(dir / "tree");
        for (auto& [path, content] : snapshot(dir / "expect")) wantFiles[path] = content;
        const std::map<std::string, std::string> got = snapshot(work);
        for (const auto& [path, content] : wantFiles) {
            auto it = got.find(path);
            if (it == got.end())
                ADD_FAILURE() << "missing file " << path;
            else
                EXPECT_EQ(it->second, content) << "content of " << path;
        }
        for (const auto& [path, content] : got)
            if (!wantFiles.contains(path)) ADD_FAILURE() << "unexpected file " << path;
    }

    if (HasFailure())
        std::cerr << "kept the working directory " << workText << "\n";
    else
        fs::remove_all(scratch);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Cli, ::testing::ValuesIn(caseNames()), testName);

}  // namespace
