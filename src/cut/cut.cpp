#include "cut/cut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace cut {
namespace {

constexpr std::string_view kMarker = "//FILE:";
// Bytes collected for a file before they go to the system.
constexpr std::size_t kFlushSize = 64 * 1024;

void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// "op path: reason", the reason as the system words it, starting in lower case.
util::Error systemError(std::string_view op, std::string_view path, int err) {
    std::string reason = std::strerror(err);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    std::string message(op);
    message += ' ';
    message += path;
    message += ": ";
    message += reason;
    return util::Error{std::move(message)};
}

// True when seq is exactly the UTF-8 form of one white-space character
// beyond ASCII (U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000).
bool isWideSpace(std::string_view seq) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(seq[i]); };
    if (seq.size() == 2) return b(0) == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0);
    if (seq.size() != 3) return false;
    switch (b(0)) {
        case 0xE1: return b(1) == 0x9A && b(2) == 0x80;
        case 0xE2:
            if (b(1) == 0x80) return b(2) <= 0x8A ? b(2) >= 0x80 : (b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF);
            return b(1) == 0x81 && b(2) == 0x9F;
        case 0xE3: return b(1) == 0x80 && b(2) == 0x80;
        default: return false;
    }
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// s without white space (ASCII and Unicode) at both ends.
std::string_view trimSpace(std::string_view s) {
    for (;;) {
        if (!s.empty() && isAsciiSpace(s.front())) { s.remove_prefix(1); continue; }
        if (s.size() >= 2 && isWideSpace(s.substr(0, 2))) { s.remove_prefix(2); continue; }
        if (s.size() >= 3 && isWideSpace(s.substr(0, 3))) { s.remove_prefix(3); continue; }
        break;
    }
    for (;;) {
        if (!s.empty() && isAsciiSpace(s.back())) { s.remove_suffix(1); continue; }
        if (s.size() >= 2 && isWideSpace(s.substr(s.size() - 2))) { s.remove_suffix(2); continue; }
        if (s.size() >= 3 && isWideSpace(s.substr(s.size() - 3))) { s.remove_suffix(3); continue; }
        break;
    }
    return s;
}

// The output file being written: created or truncated at open, its content
// collected and handed to the system in large pieces.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }

    util::Status open(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return systemError("open", path, errno);
        fd_ = fd;
        path_ = path;
        buffer_.clear();
        return std::nullopt;
    }

    // Collects one line of content and its line feed.
    util::Status writeLine(std::string_view line) {
        buffer_ += line;
        buffer_ += '\n';
        return buffer_.size() >= kFlushSize ? flush() : std::nullopt;
    }

    util::Status flush() {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                int err = errno;
                buffer_.clear();
                return systemError("write", path_, err);
            }
            done += static_cast<std::size_t>(n);
        }
        buffer_.clear();
        return std::nullopt;
    }

    // Closes the file without writing what is still collected; afterwards
    // no file is open, whatever the outcome.
    util::Status close() {
        int fd = fd_;
        fd_ = -1;
        buffer_.clear();
        if (::close(fd) != 0 && errno != EINTR) return systemError("close", path_, errno);
        return std::nullopt;
    }

private:
    int fd_ = -1;
    std::string path_;
    std::string buffer_;
};

// Creates the directory part of filename, with every missing parent, when it
// does not exist. A failure to create is left to the file creation that
// follows, which reports it; the result is always success.
util::Status ensureParentDirectoryExists(const std::string& filename, bool trace) {
    std::size_t slash = filename.rfind('/');
    if (filename.empty() || slash == std::string::npos) return std::nullopt;
    const std::string dir = filename.substr(0, slash);
    struct stat st;
    if (::stat(dir.c_str(), &st) == 0 || errno != ENOENT) return std::nullopt;
    if (trace) print(stdout, "Creating dir " + dir + "\n");
    for (std::size_t i = dir.find('/', 1); i != std::string::npos; i = dir.find('/', i + 1)) {
        ::mkdir(dir.substr(0, i).c_str(), 0777);
    }
    ::mkdir(dir.c_str(), 0777);
    return std::nullopt;
}

// Closes the file still open when Cut returns; a failure here has no caller
// left to take it and goes to standard error.
struct CloseAtExit {
    OutputFile& file;
    ~CloseAtExit() {
        if (!file.isOpen()) return;
        if (util::Status err = file.close()) {
            print(stderr, "cut.Cut() err on file close: " + err->message + "\n");
        }
    }
};

}  // namespace

util::Status Cut(std::string_view input, std::string basedir, bool trace, bool quiet) {
    if (trace) print(stdout, "cut.Cut: string of len " + std::to_string(input.size()) + "\n");
    if (basedir == "./") {
        basedir.clear();
    } else if (!basedir.empty() && basedir.back() != '/') {
        basedir += '/';
    }
    if (trace) print(stdout, "cut.Cut: basedir = " + basedir + "\n");

    OutputFile file;
    CloseAtExit closeAtExit{file};
    std::size_t numFiles = 0;
    std::size_t bytesRead = 0;
    std::size_t bytesWritten = 0;
    int emptyLineWrittenCounter = 0;

    for (std::size_t start = 0;;) {
        const std::size_t lf = input.find('\n', start);
        std::string_view line = input.substr(start, lf == std::string_view::npos ? lf : lf - start);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);

        bytesRead += line.size();
        if (!line.empty()) emptyLineWrittenCounter = 0;

        if (line.starts_with(kMarker)) {
            if (file.isOpen()) {
                if (util::Status err = file.flush()) return err;
                if (util::Status err = file.close()) return err;
            }
            std::string filename = basedir;
            filename += trimSpace(line.substr(kMarker.size()));
            if (!quiet) print(stdout, "Generating: " + filename + "\n");
            ensureParentDirectoryExists(filename, trace);
            if (trace) print(stdout, "cut.Cut: Opening file to write to = " + filename + "\n");
            if (util::Status err = file.open(filename)) return err;
            ++numFiles;
        } else if (file.isOpen()) {
            if (!line.empty()) {
                if (util::Status err = file.writeLine(line)) return err;
                bytesWritten += line.size() + 1;
            } else if (emptyLineWrittenCounter < 2) {
                if (util::Status err = file.writeLine("")) return err;
                ++bytesWritten;
                ++emptyLineWrittenCounter;
            }
        }

        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }

    if (file.isOpen()) {
        if (util::Status err = file.flush()) return err;
    }
    if (trace) {
        print(stdout, "cut.Cut: Total bytes read from input: " + std::to_string(bytesRead) + "\n");
        print(stdout, "cut.Cut: Total bytes written to " + std::to_string(numFiles) + " file(s): " +
                          std::to_string(bytesWritten) + "\n");
    }
    return std::nullopt;
}

}  // namespace cut
