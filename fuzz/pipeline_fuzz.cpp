// The whole run of one definition file short of writing: prefix block,
// parse, emit, cut into sections (also from a spilled copy of the output)
// and the path checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cut/cut.h"
#include "emit/emit.h"
#include "model/model.h"
#include "parse/parse.h"
#include "util/console.h"
#include "templates/catalogue.h"
#include "util/scan.h"
#include "util/spill.h"

namespace {

// Between a template of its own and the definition in an input that brings one.
constexpr std::string_view kSeparator = "\n%%%%\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> builtins = [] {
        std::vector<std::string> texts;
        for (const templates::Entry& e : templates::Catalogue()) texts.push_back(*templates::GetTemplateByName(e.name));
        return texts;
    }();
    if (size == 0) return 0;
    // The first byte picks a built-in template, or says the input brings its own.
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string_view templ, definition = rest;
    if (data[0] < builtins.size()) {
        templ = builtins[data[0]];
    } else {
        size_t sep = rest.find(kSeparator);
        if (sep == std::string_view::npos) return 0;
        templ = rest.substr(0, sep);
        definition = rest.substr(sep + kSeparator.size());
    }

    const util::Snip prefix = util::DelimitedBytes(templ, "\xC2\xAB/*prefix", "*/\xC2\xBB");
    std::string joined(prefix.res);
    joined.append(definition);
    util::StringConsole con;
    util::Result<model::Envelope> envelope = parse::Grok(joined, "fuzz", "pkg/", "src/", con);
    if (!envelope.ok()) return 0;
    util::Result<std::string> output = emit::Emit(*envelope, templ);
    if (!output.ok()) return 0;
    util::Result<cut::Sections> sections = cut::Split(*output, "src/");
    // Output spilled to a temporary file and read back in pieces cuts the same.
    util::SpillBuffer spilled(4096);
    for (size_t at = 0; at < output->size(); at += 1000) spilled.append(std::string_view(*output).substr(at, 1000));
    util::Result<cut::Sections> fromSpill = cut::Split(spilled, "src/");
    if (fromSpill.ok() != sections.ok()) __builtin_trap();
    if (!sections.ok()) return 0;
    if (fromSpill->sections.size() != sections->sections.size()) __builtin_trap();
    for (size_t i = 0; i < sections->sections.size(); ++i)
        if (fromSpill->sections[i].path != sections->sections[i].path ||
            fromSpill->sections[i].content != sections->sections[i].content)
            __builtin_trap();
    static const cut::Guard guard(std::vector<std::string>{"src/pkg/fuzz-se.cvd", "template/se.tpl"});
    (void)cut::CheckPaths(*sections, guard);
    return 0;
}
