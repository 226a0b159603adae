// Writing sections to disk: atomically, and only what changed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <unordered_map>

#include "cut/cut.h"
#include "cut/same_content.h"
#include "util/files.h"

namespace cut {

namespace {


// "op path: reason", the reason as the system words it.
util::Error systemError(std::string_view op, std::string_view path, int err) {
    std::string message(op);
    message.append(" ").append(path).append(": ").append(util::ErrnoText(err));
    return util::Error{std::move(message)};
}

// Creates the directory part of filename, with every missing parent, when it
// does not exist. A failure to create is left to the file creation that
// follows, which reports it.
void ensureParentDirectoryExists(const std::string& filename, util::Console& con, std::string& known) {
    std::size_t slash = filename.rfind('/');
    if (filename.empty() || slash == std::string::npos) return;
    // The sections of one output mostly share a directory: looked at once.
    if (!known.empty() && std::string_view(filename).substr(0, slash) == known) return;
    const std::string dir = filename.substr(0, slash);
    known.clear();
    struct stat st;
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) known = dir;
        return;
    }
    if (errno != ENOENT) return;
    con.tracef("Creating dir %s\n", dir);
    for (std::size_t i = dir.find('/', 1); i != std::string::npos; i = dir.find('/', i + 1)) {
        ::mkdir(dir.substr(0, i).c_str(), 0777);
    }
    ::mkdir(dir.c_str(), 0777);
}

util::Status writeAll(int fd, std::string_view data, const std::string& path) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemError("write", path, errno);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

// A fresh file beside path, named so that it cannot be taken for output.
int createTemporary(const std::string& path, std::string& tmpName) {
    static unsigned counter = 0;
    const std::string_view dir = util::FileDirName(path);
    for (;;) {
        tmpName.assign(dir);
        if (!dir.empty() || path.starts_with('/')) tmpName += '/';
        tmpName += ".cvdgen-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        int fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

// Replaces the file at path with content unless it already holds exactly that.
util::Status writeFile(const std::string& path, const std::string& content) {
    if (path.empty()) return systemError("open", path, ENOENT);
    if (path.back() == '/') return systemError("open", path, EISDIR);
    struct stat st;
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return systemError("open", path, EISDIR);
    const bool regular = exists && S_ISREG(st.st_mode);
    if (regular && static_cast<std::size_t>(st.st_size) == content.size() && HoldsExactly(path, content))
        return std::nullopt;

    std::string tmpName;
    int fd = createTemporary(path, tmpName);
    if (fd < 0) return systemError("open", path, errno);
    util::Status err;
    if (regular && ::fchmod(fd, st.st_mode & 07777) != 0) err = systemError("chmod", path, errno);
    if (!err) err = writeAll(fd, content, path);
    if (::close(fd) != 0 && !err && errno != EINTR) err = systemError("close", path, errno);
    if (!err && ::rename(tmpName.c_str(), path.c_str()) != 0) err = systemError("rename", path, errno);
    if (err) ::unlink(tmpName.c_str());
    return err;
}

}  // namespace

util::Status Commit(const Sections& out, util::Console& con) {
    // A path named twice holds its last section; the earlier ones are never written.
    std::unordered_map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < out.sections.size(); ++i) last[out.sections[i].path] = i;

    std::string knownDirectory;
    for (std::size_t i = 0; i < out.sections.size(); ++i) {
        const Section& s = out.sections[i];
        if (!con.quiet()) con.progress("Generating: " + s.path + "\n");
        ensureParentDirectoryExists(s.path, con, knownDirectory);
        con.tracef("cut.Cut: Opening file to write to = %s\n", s.path);
        if (last[s.path] != i) continue;
        if (util::Status err = writeFile(s.path, s.content)) return err;
    }
    return std::nullopt;
}

}  // namespace cut
