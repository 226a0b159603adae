// Comparing sections with the files on disk, for -check: reads only.
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <unordered_map>

#include "cut/cut.h"
#include "cut/same_content.h"
#include "util/files.h"

namespace cut {

util::Result<std::vector<FileCheck>> Check(const Sections& out) {
    // A path named twice holds its last section, as Commit writes it.
    std::unordered_map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < out.sections.size(); ++i) last[out.sections[i].path] = i;

    std::vector<FileCheck> checks;
    for (std::size_t i = 0; i < out.sections.size(); ++i) {
        const Section& s = out.sections[i];
        if (last[s.path] != i) continue;
        FileCheck c{s.path, FileState::UpToDate, {}};
        struct stat st;
        if (::lstat(s.path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
            c.state = FileState::Missing;
            c.diff = UnifiedDiff("", s.content, "/dev/null", s.path);
        } else if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == s.content.size() &&
                   HoldsExactly(s.path, s.content)) {
            // Up to date, found without holding the file whole.
        } else {
            // A file that cannot be read fails the check as it would fail a run.
            util::Result<std::string> disk = util::ReadFile(s.path);
            if (!disk.ok()) return disk.error();
            // A link is replaced by a run even when its target holds the content.
            if (*disk != s.content || !S_ISREG(st.st_mode)) {
                c.state = FileState::Differs;
                c.diff = UnifiedDiff(*disk, s.content, s.path, s.path);
            }
        }
        checks.push_back(std::move(c));
    }
    return checks;
}

namespace {

template <class Input>
util::Result<std::vector<FileCheck>> checkInput(const Input& input, std::string basedir, const Guard& guarded) {
    util::Result<Sections> out = Split(input, NormaliseBasedir(std::move(basedir)));
    if (!out.ok()) return out.error();
    if (util::Status err = CheckPaths(*out, guarded)) return *err;
    return Check(*out);
}

}  // namespace

util::Result<std::vector<FileCheck>> CheckOutput(std::string_view input, std::string basedir,
                                                 const Guard& guarded) {
    return checkInput(input, std::move(basedir), guarded);
}

util::Result<std::vector<FileCheck>> CheckOutput(const util::SpillBuffer& input, std::string basedir,
                                                 const Guard& guarded) {
    return checkInput(input, std::move(basedir), guarded);
}

}  // namespace cut
