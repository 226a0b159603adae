// Parse time against the size of the definition: a generated definition of
// n functions (with records, run blocks, flags and injection parameters),
// of n import statements, or of one SQL line with n injected names, must
// parse in time proportional to n. The only "[[" and the last "{{"
// stand at the very end, so every function's search for them reaches far.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <limits>
#include <string>

#include "parse/parse.h"
#include "util/console.h"

namespace {

std::string definition(int64_t n) {
    std::string text = "package bench\nlookup dbhgetter = \"db.Get\"\nimport func ( \"fmt\" )\n";
    for (int64_t i = 0; i < n; ++i) {
        std::string id = std::to_string(i);
        if (i % 10 == 0) text += "type Row" + id + " struct {\n  Id int\n  Name NullString\n  Tags []string\n}\n";
        std::string row = "Row" + std::to_string(i - i % 10);
        switch (i % 4) {
            case 0:
                text += "func get" + id + "(id int, name string) " + row + " flag:returnJson\n<<\n" +
                        "select id, name, tags\n  from rows\n  where id = $1 and name = $2 and note = 'x$3'\n>>\n" +
                        "run {{ id := " + id + " }}\n{{ check(err) }}\n";
                break;
            case 1:
                text += "func list" + id + "(tname injection, n int) []" + row + "\n<<\n" +
                        "select * from tname where n > $1\n>>\nnorun\n";
                break;
            case 2:
                text += "func code" + id + "() map[string][]int {{ return m << 1 }}\nrunjava {{ j }}\n";
                break;
            default:
                text += "func put" + id + "(rows []" + row + ")\n<<\ninsert into rows values ($1)\n>>\n";
                break;
        }
    }
    text += "func last() [[ text ]] apply [[ a ]] applyerror [[ b ]]\nlookup tail {{ end }}\n";
    return text;
}

// The same number of small functions without records: the model stays
// small, so the time per function shows the parser's own cost.
std::string plainDefinition(int64_t n) {
    std::string text;
    for (int64_t i = 0; i < n; ++i) text += "func f" + std::to_string(i) + "(id int) int <<select $1>>\n";
    return text + "lookup tail {{ [[ end ]] }}\n";
}

// n separate import statements, then n unimports of every other entry:
// each statement must cost its own length, whatever the list holds.
std::string importDefinition(int64_t n) {
    std::string text;
    for (int64_t i = 0; i < n; ++i) text += "import func ( \"a" + std::to_string(i) + "\" )\n";
    for (int64_t i = 0; i < n; i += 2) text += "unimport func ( \"a" + std::to_string(i) + "\" )\n";
    return text;
}

// One SQL line of n "(t)" groups with the injection parameter t.
std::string injectionDefinition(int64_t n) {
    std::string text = "func f(t injection) <<select ";
    for (int64_t i = 0; i < n; ++i) text += "(t)";
    return text + ">>\n";
}

void run(benchmark::State& state, const std::string& text) {
    // One untimed parse first, with freed memory kept in the process: the
    // timed parses then measure the parser, not the kernel's first touch of
    // fresh pages (which a cold parse of 100,000 functions pays as well,
    // and which grows with the size of the model).
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    util::StringConsole con;
    benchmark::DoNotOptimize(parse::Grok(text, "bench", "bench/", "src/", con));
    {
        // The heap the finished model holds, per statement of the text.
        size_t before = mallinfo2().uordblks;
        auto model = parse::Grok(text, "bench", "bench/", "src/", con);
        size_t held = mallinfo2().uordblks - before;
        state.counters["model_bytes_per_n"] = static_cast<double>(held) / static_cast<double>(state.range(0));
        benchmark::DoNotOptimize(model);
    }
    for (auto _ : state) {
        auto r = parse::Grok(text, "bench", "bench/", "src/", con);
        if (!r) state.SkipWithError(r.error().message.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_Grok(benchmark::State& state) { run(state, definition(state.range(0))); }
void BM_GrokPlain(benchmark::State& state) { run(state, plainDefinition(state.range(0))); }
void BM_GrokImports(benchmark::State& state) { run(state, importDefinition(state.range(0))); }
void BM_GrokInjection(benchmark::State& state) { run(state, injectionDefinition(state.range(0))); }

BENCHMARK(BM_Grok)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK(BM_GrokPlain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK(BM_GrokImports)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_GrokInjection)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A tiny size for the test run, so that the benchmark stays in working order.
BENCHMARK(BM_Grok)->Name("BM_GrokTiny")->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
