// Times the engine on a real run: a definition file parsed with a template's
// prefix block into an envelope, the template parsed once, then executed
// over the envelope several times. Writes the envelope's JSON (the model of
// the Go reference program in bench/goref) and the output, and prints the
// median CPU time of the process per execution in microseconds (CPU time,
// as a loaded machine disturbs it less than wall time).
//
//   engine_bench DEFINITION TEMPLATE RUNS JSON_OUT OUTPUT_OUT
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "emit/funcmap.h"
#include "engine/engine.h"
#include "model/model.h"
#include "parse/parse.h"
#include "util/console.h"
#include "util/files.h"
#include "util/scan.h"

namespace {

bool writeFile(const char* path, const std::string& text) {
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

double cpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "engine_bench: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return fail("usage: engine_bench DEFINITION TEMPLATE RUNS JSON_OUT OUTPUT_OUT");
    auto definition = util::ReadFile(argv[1]);
    if (!definition) return fail(definition.error().message);
    auto templ = util::ReadFile(argv[2]);
    if (!templ) return fail(templ.error().message);
    const int runs = std::max(1, std::atoi(argv[3]));

    const util::Snip prefix = util::DelimitedBytes(*templ, "\xC2\xAB/*prefix", "*/\xC2\xBB");
    std::string joined(prefix.res);
    joined += *definition;
    util::StringConsole console;
    auto envelope = parse::Grok(joined, "big", "big", "src", console);
    if (!envelope) return fail(envelope.error().message);
    if (!writeFile(argv[4], model::ToJson(*envelope))) return fail(std::string("cannot write ") + argv[4]);

    emit::Tables tables;
    emit::Refusal refusal;
    engine::Options options;
    options.leftDelim = "\xC2\xAB";
    options.rightDelim = "\xC2\xBB";
    options.missingKey = engine::MissingKey::Zero;
    auto t = engine::Parse(envelope->Name, *templ, emit::FuncMap(tables, refusal), options);
    if (!t) return fail(t.error().message);

    const util::Value data = model::toValue(*envelope);
    std::vector<double> micros;
    std::string output;
    for (int i = 0; i < runs; ++i) {
        tables.reset();
        output.clear();
        double start = cpuMicros();
        if (auto err = t->Execute(output, data)) return fail(err->message);
        micros.push_back(cpuMicros() - start);
    }
    if (!writeFile(argv[5], output)) return fail(std::string("cannot write ") + argv[5]);
    std::sort(micros.begin(), micros.end());
    std::printf("%.0f\n", micros[micros.size() / 2]);
    return 0;
}
