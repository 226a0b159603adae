#include "cut/cut.h"

#include <cstdio>
#include <string>

namespace cut {

namespace {
void print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }
}  // namespace

util::Status Cut(std::string_view input, std::string basedir, const std::vector<std::string>& guarded, bool trace,
                 bool quiet) {
    if (trace) print("cut.Cut: string of len " + std::to_string(input.size()) + "\n");
    basedir = NormaliseBasedir(std::move(basedir));
    if (trace) print("cut.Cut: basedir = " + basedir + "\n");

    util::Result<Sections> out = Split(input, basedir);
    if (!out.ok()) return out.error();
    if (util::Status err = CheckPaths(*out, guarded)) return err;
    if (util::Status err = Commit(*out, Verbosity{trace, quiet})) return err;
    if (trace) {
        print("cut.Cut: Total bytes read from input: " + std::to_string(out->bytesRead) + "\n");
        print("cut.Cut: Total bytes written to " + std::to_string(out->sections.size()) + " file(s): " +
              std::to_string(out->bytesWritten) + "\n");
    }
    return std::nullopt;
}

}  // namespace cut
