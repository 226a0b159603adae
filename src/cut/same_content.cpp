/*
 * Tells whether the file at path holds exactly content, comparing it block by block against the
 * next stretch of content. A file that cannot be opened counts as different.
 */
#include "cut/same_content.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace cut {

bool HoldsExactly(const std::string& path, std::string_view content) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The block is one byte longer than content, capped at 1 MiB, so a longer file is caught by
    // the size test below.
    std::vector<char> block(std::min<std::size_t>(content.size() + 1, 1u << 20));
    bool same = true;
    for (std::size_t at = 0;;) {
        ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = n == 0 && at == content.size();
            break;
        }
        const auto got = static_cast<std::size_t>(n);
        if (got > content.size() - at || std::memcmp(block.data(), content.data() + at, got) != 0) {
            same = false;
            break;
        }
        at += got;
    }
    ::close(fd);
    return same;
}

}  // namespace cut
