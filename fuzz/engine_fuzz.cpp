// The template engine: any text parsed, and run over fixed data when it parses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/testdata.h"

namespace {

// Records, lists, maps and scalars of every kind the engine meets.
constexpr std::string_view kData = R"({
  "p": {"__record": "Person", "Name": "Ann", "Age": 41, "Score": 2.5, "Admin": true,
        "Tags": ["a", "b"], "Attrs": {"k": "v"}, "Counts": {"n": 3},
        "Home": {"Street": "Main", "City": "X", "Zip": 1234},
        "Friends": [{"__record": "Person", "Name": "Bo"}], "Color": {"R": 1, "G": 2, "B": 3}},
  "l": [1, "two", 3.5, null, true, [1, 2], {"k": "v"}],
  "m": {"a": 1, "b": "x", "c": []}, "s": "text\u00e9", "i": -7, "u": 18446744073709551615, "f": 1e300,
  "t": true, "n": null, "e": "", "el": []
})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const enginetest::Document document(kData);
    if (size == 0) return 0;
    // The first byte picks the options, the rest is the template.
    engine::Options options;
    if (data[0] & 1) {
        options.leftDelim = "\xC2\xAB";
        options.rightDelim = "\xC2\xBB";
    }
    options.missingKey = static_cast<engine::MissingKey>((data[0] >> 1) % 3);
    options.allowNewlineInAction = (data[0] & 8) == 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    util::Result<engine::Template> t = engine::Parse("fuzz", text, {}, options);
    if (!t.ok()) return 0;
    std::string out;
    (void)t->Execute(out, document.root());
    for (const std::string& name : t->names()) {
        out.clear();
        (void)t->ExecuteTemplate(out, name, document.root());
    }
    return 0;
}
