// The randomized differential test: templates generated from a grammar of
// the language run over one fixed model through the engine and through Go's
// text/template; outputs must agree byte for byte, and failures must happen
// at the same stage (parse or execution).
//
// The test command runs a few hundred cases of a fixed seed. A long run:
//   ENGINE_RANDOM_CASES=20000 ENGINE_RANDOM_SEED=7 build/tests/engine/engine_tests --gtest_filter='Random.*'
// A failing case is written to the file the failure names, in the corpus
// format, ready to be reduced and added to corpus/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "gorun.h"
#include "testdata.h"

namespace enginetest {
namespace {

// Every shape the model offers: texts, numbers of each kind, truth values,
// lists, maps, records, null and an absent key. Its texts are ASCII, as the
// test's upper knows no other case mappings.
constexpr std::string_view kData =
    R"({"s": "hello", "e": "", "n": 3, "neg": -2, "z": 0, "f": 1.5, "b": true, "no": false, "nul": null,
 "l": [1, 2, 3], "sl": ["a", "b"], "el": [], "mix": [1, "x", true, null],
 "m": {"a": 1, "b": "x", "c": [1, 2]}, "em": {},
 "p": {"__record": "Person", "Name": "Ann", "Age": 30, "Score": 2.5, "Admin": true, "Tags": ["t1", "t2"],
       "Attrs": {"k": "v", "j": "w"}, "Counts": {"a": 1, "b": 0}, "Home": {"Street": "Main", "City": "Oslo", "Zip": 123},
       "Friends": [{"Name": "Bob", "Age": 4, "Tags": ["x"], "Attrs": {"q": "r"}, "Counts": {"c": 2},
                    "Friends": [], "Lists": {"l": ["m"]}}],
       "Color": {"R": 255, "G": 16, "B": 0}, "Lists": {"a": ["x", "y"], "e": []}}})";

// Produces cases from one seeded stream. It keeps the variables in scope, the definitions made so
// far, the nesting depth and whether a range body is open, so that variables used, templates
// called and break or continue appear only where the language allows them.
class Generator {
public:
    explicit Generator(uint64_t seed) : rng_(seed) {}

    Case next(int index) {
        Case c;
        c.name = "random " + std::to_string(index);
        // Two empty entries: half the cases use no option, and a quarter each use zero or error.
        static constexpr std::string_view kMissing[] = {"", "", "missingkey=zero", "missingkey=error"};
        std::string_view option = pick(kMissing);
        if (!option.empty()) c.sections["options"] = std::string(option);
        c.sections["data"] = std::string(kData);
        // Scope state starts afresh for each case, but the random stream carries on, so case N
        // depends on the seed and every earlier case.
        vars_ = {"$"};
        defines_ = 0;
        depth_ = 0;
        rangeDepth_ = 0;
        std::string text;
        // One case in four draws 0 to 2 definitions, so even those may have none.
        int definitions = chance(4) ? static_cast<int>(below(3)) : 0;
        for (int i = 0; i < definitions; ++i) {
            // A definition sees only its own $ and calls only earlier definitions.
            auto saved = std::exchange(vars_, {"$"});
            // While definition i is written, defines_ is i, so it can call only d0 through d(i-1)
            // and never recurses.
            text += "{{define \"d" + std::to_string(i) + "\"}}" + list(2) + "{{end}}";
            vars_ = std::move(saved);
            ++defines_;
        }
        text += list(4);
        c.sections["template"] = std::move(text);
        return c;
    }

private:
    // n must be nonzero; the one caller that passes defines_ checks it first.
    uint64_t below(uint64_t n) { return rng_() % n; }
    bool chance(int oneIn) { return below(static_cast<uint64_t>(oneIn)) == 0; }
    template <class T, size_t N>
    const T& pick(const T (&items)[N]) { return items[below(N)]; }

    // Draws 1 to maxItems items, so a list is never empty.
    std::string list(int maxItems) {
        std::string s;
        int n = static_cast<int>(below(static_cast<uint64_t>(maxItems))) + 1;
        for (int i = 0; i < n; ++i) s += item();
        return s;
    }

    // Trim markers appear on each side independently, one time in five.
    std::string open() { return chance(5) ? "{{- " : "{{"; }
    std::string close() { return chance(5) ? " -}}" : "}}"; }

    std::string item() {
        static constexpr std::string_view kText[] = {"a", " ", "\n", "x y", "é", "<&>", "\t."};
        // Below depth 4 all eleven choices are open; deeper, only choices 0 to 4 (text, actions,
        // comments) are drawn, which bounds the nesting.
        bool nest = depth_ < 4;
        switch (below(nest ? 11 : 5)) {
            case 0:
            case 1: return std::string(pick(kText));
            case 2: return open() + pipeline(true) + close();
            case 3: return open() + "/* c */" + close();
            case 4:
                // Inside a range body, half the time the item is a break or a continue.
                if (rangeDepth_ > 0 && chance(2)) return chance(2) ? "{{break}}" : "{{continue}}";
                return open() + pipeline(false) + close();
            case 5:
            case 6: return branch("if");
            case 7: return branch("with");
            case 8:
            case 9: return rangeOver();
            default:
                // The operand becomes dot for the called definition.
                if (defines_ > 0) return "{{template \"d" + std::to_string(below(defines_)) + "\" " + operand() + "}}";
                return branch("if");
        }
    }

    // mark records the scope, so variables declared in the condition or body are dropped again at
    // {{end}}. A third of the else branches of an if become else if.
    std::string branch(std::string_view keyword) {
        ++depth_;
        size_t mark = vars_.size();
        std::string s = open() + std::string(keyword) + " " + pipeline(true) + close() + list(3);
        if (chance(2)) s += (chance(3) && keyword == "if" ? "{{else if " + pipeline(false) + "}}" : "{{else}}") + list(2);
        s += "{{end}}";
        vars_.resize(mark);
        --depth_;
        return s;
    }

    // The rangeable list also holds values that cannot be ranged over, such as .s, so execution
    // errors are exercised.
    std::string rangeOver() {
        // Not over numbers: Go 1.19 cannot, the engine can (as Go 1.22).
        static constexpr std::string_view kRangeable[] = {
            ".l", ".sl", ".el", ".mix", ".m", ".em", ".p.Tags", ".p.Counts", ".p.Friends", ".p.Lists",
            ".p.Lists.a", ".missing", ".nul", ".s", "(slice .l 1)", "$", ".p.Attrs", "(index .m \"c\")"};
        // Names use the current scope size, so they stay unique when nested: with only $ in scope,
        // mark is 1, giving $v1 or $i1, $v1.
        ++depth_;
        size_t mark = vars_.size();
        std::string decl;
        switch (below(3)) {
            case 0: decl = "$v" + std::to_string(mark) + " := "; vars_.push_back("$v" + std::to_string(mark)); break;
            case 1:
                decl = "$i" + std::to_string(mark) + ", $v" + std::to_string(mark) + " := ";
                vars_.push_back("$i" + std::to_string(mark));
                vars_.push_back("$v" + std::to_string(mark));
                break;
            default: break;
        }
        std::string s = open() + "range " + decl + std::string(pick(kRangeable)) + close();
        // rangeDepth_ covers only the body, so break and continue never land in the else.
        ++rangeDepth_;
        s += list(3);
        --rangeDepth_;
        if (chance(3)) s += "{{else}}" + list(2);
        s += "{{end}}";
        vars_.resize(mark);
        --depth_;
        return s;
    }

    // One time in five, a pipeline that may declare becomes "$xN := command", where N is the scope
    // size, with no pipe after it.
    std::string pipeline(bool mayDeclare) {
        std::string s;
        if (mayDeclare && chance(5)) {
            std::string name = "$x" + std::to_string(vars_.size());
            s = name + " := ";
            s += command();
            vars_.push_back(name);
            return s;
        }
        // Assignment is tried only once a variable besides $ exists, one time in twelve.
        if (vars_.size() > 1 && chance(12)) s = vars_[below(vars_.size())] + " = ";
        s += command();
        // The piped value becomes the last argument of the chosen call.
        if (chance(5)) s += " | " + pipedCall();
        return s;
    }

    std::string pipedCall() {
        static constexpr std::string_view kPiped[] = {"printf \"%v\"", "print", "len", "html", "upper", "id",
                                                     "printf \"%q|%d\"", "not", "eq 1", "index .m", "js"};
        return std::string(pick(kPiped));
    }

    std::string command() {
        if (chance(2)) return operand();
        return call();
    }

    // printf gets a format first, repeat gets an operand and a count of 0 to 2, and fail always
    // gets "boom". Other functions get 0 to 3 operands, so wrong argument counts are generated
    // too.
    std::string call() {
        static constexpr std::string_view kFunctions[] = {
            "and", "or", "not", "len", "index", "slice", "print", "println", "html", "js", "urlquery", "eq",
            "ne", "lt", "le", "gt", "ge", "upper", "join", "id", "call", "printf", "fail", "repeat"};
        std::string_view f = pick(kFunctions);
        std::string s(f);
        if (f == "printf") {
            static constexpr std::string_view kFormats[] = {"\"%v\"", "\"%d %s\"", "\"%T\"", "\"%q\"", "\"%5.2f|%x\"",
                                                           "\"%+v\"", "\"%c\"", "\"[%3d]\"", "\"%t\"", "\"%#v\""};
            s += " " + std::string(pick(kFormats));
        } else if (f == "repeat") {
            return s + " " + operand() + " " + std::to_string(below(3));
        } else if (f == "fail") {
            return s + " \"boom\"";
        } else if (f == "slice") {
            // Go 1.19 refuses an index taken straight from a map of
            // anything ("cannot index slice/array with type interface {}").
            static constexpr std::string_view kIndexes[] = {"0", "1", "2", "5", "-1", "$", "nil", "(len .l)"};
            s += " " + operand();
            for (uint64_t i = below(4); i > 0; --i) s += " " + std::string(pick(kIndexes));
            return s;
        }
        int args = static_cast<int>(below(4));
        for (int i = 0; i < args; ++i) s += " " + operand();
        return s;
    }

    std::string operand() {
        static constexpr std::string_view kFields[] = {
            ".s", ".e", ".n", ".neg", ".z", ".f", ".b", ".no", ".nul", ".l", ".sl", ".el", ".m", ".m.a", ".m.b",
            ".m.zz", ".em", ".missing", ".missing.deeper", ".p", ".p.Name", ".p.Age", ".p.Score", ".p.Admin",
            ".p.Tags", ".p.Attrs", ".p.Attrs.k", ".p.Attrs.none", ".p.Counts.a", ".p.Counts.none", ".p.Home",
            ".p.Home.City", ".p.Greeting", ".p.Color", ".p.Color.G", ".p.Lists", ".p.Lists.a", ".p.Lists.none",
            ".p.Nope", ".s.x", ".", "$", "$.n", ".mix"};
        static constexpr std::string_view kLiterals[] = {
            "0", "1", "-1", "3", "0x10", "1.5", "1e3", "'a'", "\"a\"", "\"\"", "`raw`", "\"\\n\"", "true", "false",
            "nil", "-0.0", "077", "9223372036854775807", "\"%\"", "2"};
        // Operands count toward depth_. Below 4 they may be parenthesized commands, optionally
        // with a field taken from the result.
        ++depth_;
        std::string s;
        switch (below(depth_ < 4 ? 8 : 6)) {
            case 0:
            case 1:
            case 2: s = std::string(pick(kFields)); break;
            case 3:
            case 4: s = std::string(pick(kLiterals)); break;
            // vars_ always holds $, so the pick never draws from an empty list.
            case 5: s = vars_[below(vars_.size())]; break;
            case 6: s = "(" + command() + ")"; break;
            default: s = "(" + command() + ")" + (chance(2) ? ".Name" : ".a"); break;
        }
        --depth_;
        return s;
    }

    std::mt19937_64 rng_;
    std::vector<std::string> vars_;
    uint64_t defines_ = 0;
    int depth_ = 0;
    int rangeDepth_ = 0;
};

// An unset or empty variable gives the fallback; text that is not a number gives 0 through
// strtoull.
uint64_t setting(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : fallback;
}

// Writes the corpus format: "=== name", then "--- section" and its body for each section.
std::string write(const Case& c) {
    std::string s = "=== " + c.name + "\n";
    for (const auto& [section, body] : c.sections) s += "--- " + section + "\n" + body + "\n";
    return s;
}

TEST(Random, AgreesWithGo) {
    const uint64_t seed = setting("ENGINE_RANDOM_SEED", 20261215);
    const uint64_t count = setting("ENGINE_RANDOM_CASES", 400);
    Generator gen(seed);
    std::vector<Case> cases;
    std::string corpus;
    for (uint64_t i = 0; i < count; ++i) {
        cases.push_back(gen.next(static_cast<int>(i)));
        corpus += write(cases.back());
    }
    // All cases go into one file, so Go runs only once. The file is named by the seed in gtest's
    // temporary directory.
    const fs::path file = fs::path(::testing::TempDir()) / ("engine-random-" + std::to_string(seed) + ".txt");
    {
        std::ofstream out(file, std::ios::binary);
        out << corpus;
        // The stream is flushed and closed at the end of this block, before the Go program reads
        // the file.
        ASSERT_TRUE(out.flush()) << file;
    }
    std::string problem;
    const auto expected = runGo(file, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    int failures = 0;
    for (const auto& c : cases) {
        auto it = expected.find(c.name);
        ASSERT_NE(it, expected.end()) << c.name;
        const GoResult& go = it->second;
        EngineResult got = runEngine(c);
        // Statuses must match, and outputs are compared only when both succeeded.
        bool same = got.status == go.status && (got.status != "ok" || got.output == go.output);
        // Only the first ten mismatches are printed, but every one is counted.
        if (!same && ++failures <= 10) {
            ADD_FAILURE() << c.name << " of seed " << seed << " (all cases in " << file.string() << ")\n"
                          << "template: " << c.section("template") << "\noptions: " << c.section("options")
                          << "\nengine: " << got.status << " " << got.error << "\n" << got.output << "\nGo: " << go.status
                          << " " << go.error << "\n" << go.output;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace enginetest
