/*
 * Collects the files below a directory whose names end with a given text, splits path strings at
 * their last slash or dot, and reads whole regular files. listDirectory reads one directory, drops
 * "." and "..", fills in the entry type with lstat when the directory entry leaves it unknown, and
 * sorts the names. walk recurses into the entries marked as directories and appends matching file
 * paths to one vector, which findFiles creates and returns. ReadFile opens the file, checks its
 * type with fstat, then reads in chunks until end of file, closing the descriptor on each return
 * after a successful open.
 */
#include "util/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "util/format.h"

namespace util {

namespace {

// One listed name; isDir decides whether walk descends into it or tests its name.
struct DirEntry {
    std::string name;
    bool isDir = false;
};

// The entries of dir sorted by name; the type of each is the entry's own
// (a link to a directory is not a directory). Empty when dir cannot be listed.
std::vector<DirEntry> listDirectory(const std::string& dir) {
    std::vector<DirEntry> entries;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return entries;
    while (const dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        // Only a real directory reports DT_DIR; a symbolic link reports DT_LNK, so it is kept as a
        // file and never descended into.
        DirEntry entry{std::string(name), e->d_type == DT_DIR};
        // Some file systems leave the type unset; lstat rather than stat keeps links unfollowed,
        // and a failing lstat leaves the entry counted as a file.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            std::string path = dir + "/" + entry.name;
            entry.isDir = lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    closedir(d);
    // readdir gives no particular order; std::string's < compares bytes, so "B.cvd" sorts before
    // "a.cvd".
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return entries;
}

// Depth first: a directory's whole subtree is appended before its next sibling, so for entries a/
// (holding x.cvd) and b.cvd the result is dir/a/x.cvd then dir/b.cvd.
void walk(const std::string& dir, std::string_view ending, std::vector<std::string>& found) {
    for (const DirEntry& e : listDirectory(dir)) {
        std::string path = dir + "/" + e.name;
        if (e.isDir) {
            walk(path, ending, found);
        } else if (e.name.ends_with(ending)) {
            found.push_back(std::move(path));
        }
    }
}

std::vector<std::string> findFiles(std::string_view dir, std::string_view ending) {
    std::vector<std::string> found;
    // An empty dir becomes ".", so the results read "./name".
    walk(dir.empty() ? std::string(".") : std::string(dir), ending, found);
    return found;
}

}  // namespace

std::vector<std::string> FindFileBySuffix(std::string_view dir, std::string_view suffix) {
    return findFiles(dir, suffix);
}

// A name never holds "/", so a filename with one matches nothing.
std::vector<std::string> FindFileByName(std::string_view dir, std::string_view filename) {
    // Matching is the same suffix test, so filename "a.cvd" also matches a file named "ba.cvd".
    return findFiles(dir, filename);
}

std::string_view FileBaseName(std::string_view s) {
    size_t slash = s.rfind('/');
    // For "src/a.cvd" the slash is at 3 and the result is "a.cvd"; a trailing slash gives an empty
    // view.
    return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

std::string_view FileDirName(std::string_view s) {
    size_t slash = s.rfind('/');
    // For "src/x/a" the result is "src/x"; "/a" gives an empty view, the same as a path without
    // any slash.
    return slash == std::string_view::npos ? std::string_view() : s.substr(0, slash);
}

std::string_view FileStemName(std::string_view s) {
    std::string_view base = FileBaseName(s);
    // The dot is searched for only in the base name, so "v1.2/a" gives "a", "a.tar.gz" gives
    // "a.tar" and ".hidden" gives an empty stem.
    size_t dot = base.rfind('.');
    return dot == std::string_view::npos ? base : base.substr(0, dot);
}

bool PathMissing(const std::string& path) {
    struct stat st;
    // errno is read only after stat failed; a permission failure such as EACCES reports the path
    // as not missing.
    return stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string ErrnoText(int err) {
    std::string text = std::strerror(err);
    // Only an ASCII capital first letter is lowered, e.g. "No such file or directory" becomes "no
    // such file or directory".
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

Result<std::string> ReadFile(const std::string& path) {
    // Non-blocking, so that a FIFO cannot stall the open; only regular files
    // are read, so that a device or a FIFO cannot stall or exhaust the run.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Error{format("open %s: %s", path, ErrnoText(errno))};
    struct stat st;
    if (fstat(fd, &st) != 0) {
        // errno is saved before close, which may overwrite it.
        int err = errno;
        close(fd);
        return Error{format("stat %s: %s", path, ErrnoText(err))};
    }
    // Devices, FIFOs and sockets are refused before any read; a directory reuses EISDIR's text in
    // the message.
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        if (S_ISDIR(st.st_mode)) return Error{format("read %s: %s", path, ErrnoText(EISDIR))};
        return Error{format("read %s: not a regular file", path)};
    }
    std::string content;
    // st_size only sizes the reservation; the loop reads until read returns 0, so a file whose
    // size changes meanwhile is still read to its end.
    content.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            // An interrupted read is retried instead of being reported.
            if (errno == EINTR) continue;
            int err = errno;
            close(fd);
            return Error{format("read %s: %s", path, ErrnoText(err))};
        }
        if (n == 0) break;
        content.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return content;
}

}  // namespace util
