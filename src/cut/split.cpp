#include <cstddef>
#include <string>
#include <utility>

#include "cut/cut.h"
#include "util/format.h"
#include "util/text.h"

namespace cut {

namespace {
constexpr std::string_view kMarker = "//FILE:";
}  // namespace

std::string NormaliseBasedir(std::string basedir) {
    if (basedir == "./") {
        basedir.clear();
    } else if (!basedir.empty() && basedir.back() != '/') {
        basedir += '/';
    }
    return basedir;
}

util::Result<Sections> Split(std::string_view input, std::string_view basedir) {
    Sections out;
    Section* current = nullptr;
    int emptyLinesInARow = 0;
    std::size_t lineNumber = 0;

    for (std::size_t start = 0;;) {
        ++lineNumber;
        const std::size_t lf = input.find('\n', start);
        std::string_view line = input.substr(start, lf == std::string_view::npos ? lf : lf - start);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);

        out.bytesRead += line.size();
        if (!line.empty()) emptyLinesInARow = 0;

        if (line.starts_with(kMarker)) {
            std::string_view name = util::TrimSpace(line.substr(kMarker.size()));
            // The system would cut the path at the NUL and write elsewhere.
            if (name.find('\0') != std::string_view::npos)
                return util::Error{util::format("output line %d: file name %q holds a NUL byte", lineNumber, name)};
            Section section;
            section.path.reserve(basedir.size() + name.size());
            section.path.append(basedir).append(name);
            out.sections.push_back(std::move(section));
            current = &out.sections.back();
        } else if (current != nullptr) {
            if (!line.empty()) {
                current->content.append(line).push_back('\n');
                out.bytesWritten += line.size() + 1;
            } else if (emptyLinesInARow < 2) {
                current->content.push_back('\n');
                ++out.bytesWritten;
                ++emptyLinesInARow;
            }
        }

        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return out;
}

}  // namespace cut
