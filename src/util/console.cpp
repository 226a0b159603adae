#include "util/console.h"

#include <cerrno>
#include <cstring>

namespace util {

bool FileSink::write(std::string_view text) {
    if (text.empty()) return true;
    return std::fwrite(text.data(), 1, text.size(), f_) == text.size();
}

bool FileSink::flush() { return std::fflush(f_) == 0; }

void Console::outFailed(int err) {
    if (failure_) return;
    std::string reason = err != 0 ? std::strerror(err) : "write failed";
    failure_ = Error{"writing standard output: " + reason};
}

void Console::writeOut(std::string_view text) {
    if (failure_) return;  // nothing more reaches a stream that failed
    errno = 0;
    if (!out_->write(text)) outFailed(errno);
}

void Console::error(std::string_view text) {
    if (!failure_) {
        errno = 0;
        if (!out_->flush()) outFailed(errno);
    }
    err_->write(text);  // standard error is the last resort: a failure there has nowhere to go
    err_->flush();
}

Status Console::finish() {
    if (!failure_) {
        errno = 0;
        if (!out_->flush()) outFailed(errno);
    }
    err_->flush();
    return failure_;
}

}  // namespace util
