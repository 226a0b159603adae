/*
 * Tests SpillBuffer, which keeps appended text in memory until its size reaches the limit and then
 * holds it in a temporary file. Reading back through forEach, take or str must give the same text
 * either way. A failure to create the temporary file is kept and returned by later reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "util/spill.h"

namespace {

// forEach hands the text over in pieces; its Status is empty on success and holds a message on
// error.
std::string readAll(const util::SpillBuffer& b) {
    std::string all;
    util::Status err = b.forEach([&all](std::string_view piece) { all += piece; });
    EXPECT_FALSE(err) << err->message;
    return all;
}

TEST(SpillBuffer, ReadsBackWhatWasWrittenWhereverItIsHeld) {
    std::string text;
    for (int i = 0; i < 300000; ++i) text += "line " + std::to_string(i) + "\n";
    // A limit one byte over the text size stays in memory, while a limit equal to it spills, so
    // spilling starts when the size reaches the limit.
    const struct {
        std::size_t limit;
        bool spilled;
    } cases[] = {{SIZE_MAX, false}, {text.size() + 1, false}, {text.size(), true}, {1000, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        util::SpillBuffer b(c.limit);
        // 777-byte chunks make the limit fall inside a chunk rather than on a chunk boundary.
        for (std::size_t at = 0; at < text.size(); at += 777) b.append(std::string_view(text).substr(at, 777));
        EXPECT_FALSE(b.failure());
        EXPECT_EQ(b.spilled(), c.spilled);
        EXPECT_EQ(b.size(), text.size());
        EXPECT_EQ(readAll(b), text);
        EXPECT_EQ(readAll(b), text);  // read as often as asked
        // take hands over the whole text and leaves the buffer empty but still usable for further
        // appends.
        util::Result<std::string> taken = b.take();
        ASSERT_TRUE(taken.ok());
        EXPECT_EQ(*taken, text);
        EXPECT_TRUE(b.empty());
        EXPECT_EQ(readAll(b), "");
        b.append("again");
        EXPECT_EQ(readAll(b), "again");
    }
}

TEST(SpillBuffer, TemporaryFileFailureIsReported) {
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("TMPDIR", "/nonexistent-cvdgen-dir", 1);
    util::SpillBuffer b(4);
    b.append("0123456789");
    b.append("more");
    ASSERT_TRUE(b.failure());
    EXPECT_EQ(b.failure()->message,
              "temporary output in /nonexistent-cvdgen-dir: create: no such file or directory");
    if (old != nullptr) ::setenv("TMPDIR", saved.c_str(), 1);
    else ::unsetenv("TMPDIR");

    // After a failure forEach must not call the callback and must return the stored failure.
    util::Status read = b.forEach([](std::string_view) { ADD_FAILURE() << "nothing to read after a failure"; });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->message, b.failure()->message);
    EXPECT_FALSE(b.str().ok());
}

}  // namespace
