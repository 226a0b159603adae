// Text of any length, written once in pieces and then read back in order:
// held in memory up to a limit, beyond it in an unnamed temporary file. A
// generated output of hundreds of megabytes then never needs its whole size
// in memory beside the model it was made from.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace util {

class SpillBuffer {
public:
    static constexpr std::size_t kDefaultMemoryLimit = 8u << 20;

    // The temporary file goes to $TMPDIR, else /tmp.
    explicit SpillBuffer(std::size_t memoryLimit = kDefaultMemoryLimit);
    ~SpillBuffer();
    SpillBuffer(const SpillBuffer&) = delete;
    SpillBuffer& operator=(const SpillBuffer&) = delete;

    // Adds text at the end. A failure of the temporary file is kept and
    // reported by failure(); nothing more is added after it.
    void append(std::string_view text);
    // Empties the buffer (and the failure).
    void clear();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool spilled() const { return fd_ >= 0; }
    const Status& failure() const { return failure_; }

    // Hands the text to `read` in order, in pieces; may be called any number
    // of times. Fails when the buffer failed or its file cannot be read.
    Status forEach(const std::function<void(std::string_view)>& read) const;
    // The text whole, for the few callers that need it at once.
    Result<std::string> str() const;
    // The same, taking the text out of memory rather than copying it when
    // nothing was spilled; the buffer is left empty.
    Result<std::string> take();

private:
    bool spill();

    std::size_t limit_;
    std::string memory_;  // the text after what the file holds
    int fd_ = -1;
    std::size_t fileSize_ = 0;
    std::size_t size_ = 0;
    Status failure_;
};

}  // namespace util
