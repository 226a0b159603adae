// The definition parser over any text: an envelope or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "parse/parse.h"
#include "util/console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    util::StringConsole con;
    util::Result<model::Envelope> envelope = parse::Grok(text, "fuzz", "pkg/", "src/", con);
    if (envelope.ok()) (void)model::String(*envelope);
    return 0;
}
