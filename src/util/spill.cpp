/*
 * Collects appended text in a string and, once that string reaches the limit, moves all of it to
 * the end of an unnamed temporary file, so the file always holds the earlier text and memory the
 * later. size_ counts every appended byte and fileSize_ those in the file. The first failure to
 * create or write the file is kept in failure_, stops further appends, and is returned by forEach,
 * str and take. Readers go through forEach, which reads the file back in pieces before handing
 * over what memory holds; clear and take close the file and reset everything.
 */
#include "util/spill.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "util/files.h"

namespace util {

namespace {

// 1u << 20 is 1,048,576 bytes per read, so a 3 MiB file is read back in three calls.
constexpr std::size_t kReadPiece = 1u << 20;

std::string temporaryDirectory() {
    // An empty TMPDIR counts as unset.
    const char* env = std::getenv("TMPDIR");
    return env != nullptr && *env != '\0' ? env : "/tmp";
}

Error spillError(std::string_view op, int err) {
    return Error{"temporary output in " + temporaryDirectory() + ": " + std::string(op) + ": " + ErrnoText(err)};
}

// An unnamed file in the temporary directory: nothing is left behind
// whatever way the run ends.
int openUnnamed() {
    const std::string dir = temporaryDirectory();
    // These three errno values mean the file system or kernel cannot make unnamed files, so the
    // code falls back; any other error returns -1 with errno kept for spillError.
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    // A file system without unnamed files: name one and remove the name at once.
    std::string name = dir + "/cvdgen-XXXXXX";
    // mkostemp replaces the XXXXXX in name with a unique suffix; removing the name at once leaves
    // the open descriptor as the file's only reference.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

}  // namespace

SpillBuffer::SpillBuffer(std::size_t memoryLimit) : limit_(memoryLimit) {}

SpillBuffer::~SpillBuffer() {
    if (fd_ >= 0) ::close(fd_);
}

void SpillBuffer::append(std::string_view text) {
    if (failure_) return;
    memory_.append(text);
    size_ += text.size();
    // With the default 8 MiB limit, the append that brings memory to 8 MiB or more moves all of it
    // to the file; a failed spill is recorded in failure_ and memory_ keeps its text.
    if (memory_.size() >= limit_) spill();
}

// Moves what memory holds to the end of the file.
bool SpillBuffer::spill() {
    if (fd_ < 0) {
        fd_ = openUnnamed();
        if (fd_ < 0) {
            failure_ = spillError("create", errno);
            return false;
        }
    }
    std::string_view data = memory_;
    while (!data.empty()) {
        // Each write goes to the explicit offset fileSize_, so the descriptor's own position is
        // never used; short writes loop for the rest and EINTR retries.
        ssize_t n = ::pwrite(fd_, data.data(), data.size(), static_cast<off_t>(fileSize_));
        if (n < 0) {
            if (errno == EINTR) continue;
            failure_ = spillError("write", errno);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
        fileSize_ += static_cast<std::size_t>(n);
    }
    // Memory is emptied only after every byte reached the file, keeping memory_ the text that
    // follows the file.
    memory_.clear();
    return true;
}

void SpillBuffer::clear() {
    // Closing the descriptor releases the unnamed file's storage.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    fileSize_ = size_ = 0;
    memory_.clear();
    failure_.reset();
}

Status SpillBuffer::forEach(const std::function<void(std::string_view)>& read) const {
    if (failure_) return failure_;
    if (fileSize_ > 0) {
        std::vector<char> piece(kReadPiece);
        for (std::size_t at = 0; at < fileSize_;) {
            // Asks for no more than what is left, and an EINTR retries the same offset.
            ssize_t n = ::pread(fd_, piece.data(), std::min(piece.size(), fileSize_ - at), static_cast<off_t>(at));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return spillError("read", errno);
            if (n == 0) return spillError("read", EIO);  // the file lost its end
            read(std::string_view(piece.data(), static_cast<std::size_t>(n)));
            at += static_cast<std::size_t>(n);
        }
    }
    // Memory goes last because it holds the text written after the file's.
    if (!memory_.empty()) read(memory_);
    return std::nullopt;
}

Result<std::string> SpillBuffer::str() const {
    std::string whole;
    // Reserving size_ up front lets every piece append without regrowing.
    whole.reserve(size_);
    if (Status err = forEach([&whole](std::string_view piece) { whole.append(piece); })) return *err;
    return whole;
}

Result<std::string> SpillBuffer::take() {
    // A failed or spilled buffer must go through str, which reports the failure or reads the file;
    // the buffer is emptied either way.
    if (failure_ || spilled()) {
        Result<std::string> whole = str();
        clear();
        return whole;
    }
    // Nothing was spilled, so the string is moved out rather than copied.
    std::string whole = std::move(memory_);
    clear();
    return whole;
}

}  // namespace util
