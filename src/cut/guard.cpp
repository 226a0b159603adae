// Where generated files may go: below the directory cvdgen runs in, and
// never over a file the run reads.
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "cut/cut.h"
#include "util/files.h"
#include "util/format.h"

namespace cut {

namespace {

std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) != nullptr ? std::string(buf) : std::string();
}

// path made absolute with every directory before its last name resolved as
// the system will (links followed, "." and ".." applied); the last name
// stays as written, since a link there is replaced rather than followed.
// Missing directories are taken as written: cvdgen creates them as plain
// directories.
std::string resolveParents(std::string_view path, const std::string& cwd) {
    std::string resolved = path.starts_with('/') ? std::string() : cwd;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view name = path.substr(start, slash - start);
        const bool last = path.find_first_not_of('/', slash) == std::string_view::npos;
        start = slash + 1;
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            resolved.resize(resolved.rfind('/') == std::string::npos ? 0 : resolved.rfind('/'));
            continue;
        }
        std::string candidate = resolved + "/" + std::string(name);
        struct stat st;
        if (!last && ::lstat(candidate.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            if (std::string target = realPath(candidate); !target.empty()) candidate = target == "/" ? "" : target;
        }
        resolved = std::move(candidate);
    }
    return resolved.empty() ? "/" : resolved;
}

bool within(const std::string& path, const std::string& root) {
    if (root == "/") return true;
    return path == root || (path.starts_with(root) && path[root.size()] == '/');
}

}  // namespace

void Guard::Resolve() const {
    if (resolved_) return;
    resolved_ = true;
    root_ = realPath(".");
    if (root_.empty()) {
        rootErrno_ = errno;
        return;
    }
    // Both the path as read and the file it leads to: replacing either loses the source.
    // Only a link leads elsewhere than its resolved path, so only a link
    // costs the full resolution.
    for (const std::string& g : guarded_) {
        std::string resolved = resolveParents(g, root_);
        struct stat st;
        const bool link = ::lstat(resolved.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        inputs_.insert(std::move(resolved));
        if (!link) continue;
        if (std::string target = realPath(g); !target.empty()) inputs_.insert(std::move(target));
    }
}

util::Status Guard::Check(const Sections& out) const {
    if (out.sections.empty()) return std::nullopt;
    Resolve();
    if (root_.empty()) return util::Error{util::format("getcwd: %s", util::ErrnoText(rootErrno_))};
    const std::string& root = root_;
    const std::unordered_set<std::string>& inputs = inputs_;

    // The sections of one output mostly share a directory: resolved once.
    std::string_view lastDir;
    std::string lastResolvedDir;
    for (const Section& s : out.sections) {
        std::string target;
        const std::size_t slash = s.path.rfind('/');
        const std::string_view name = std::string_view(s.path).substr(slash == std::string::npos ? 0 : slash + 1);
        if (slash != std::string::npos && slash > 0 && !name.empty() && name != "." && name != "..") {
            const std::string_view dir = std::string_view(s.path).substr(0, slash);
            if (dir != lastDir || lastResolvedDir.empty()) {
                // The directory as the last name of a path, plus one name, resolves as the path.
                lastResolvedDir = resolveParents(std::string(dir) + "/x", root);
                lastResolvedDir.resize(lastResolvedDir.size() - 2);
                lastDir = dir;
            }
            target = lastResolvedDir + "/" + std::string(name);
        } else {
            target = resolveParents(s.path, root);
        }
        if (!within(target, root))
            return util::Error{util::format("refusing to write %s: it is outside the project directory %s", s.path, root)};
        if (inputs.contains(target))
            return util::Error{util::format("refusing to write %s: it would replace a definition file or template of this run", s.path)};
    }
    return std::nullopt;
}

}  // namespace cut
