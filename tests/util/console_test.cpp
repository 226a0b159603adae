// The console: which lines each verbosity lets through, and a failed write
// kept as the run's failure.
#include "util/console.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(Console, VerbosityGatesProgressAndTrace) {
    using V = util::Verbosity;
    struct Case {
        V verbosity;
        std::string_view want;
    };
    const Case cases[] = {
        {V::Normal, "result\nprogress\n"},
        {V::Quiet, "result\n"},
        {V::Trace, "result\nprogress\ntrace 7\n"},
        {V::Quiet | V::Trace, "result\ntrace 7\n"},
    };
    for (const Case& c : cases) {
        util::StringConsole con(c.verbosity);
        con.print("result\n");
        con.progress("progress\n");
        con.tracef("trace %d\n", 7);
        con.error("oops\n");
        EXPECT_EQ(con.out(), c.want);
        EXPECT_EQ(con.err(), "oops\n");
        EXPECT_FALSE(con.finish());
    }
}

// Accepts a few bytes, then fails as a full disk does.
class FullSink : public util::Sink {
public:
    bool write(std::string_view text) override {
        if (text.size() > room_) {
            errno = ENOSPC;
            return false;
        }
        room_ -= text.size();
        return true;
    }
    bool flush() override { return true; }

private:
    size_t room_ = 4;
};

TEST(Console, FirstFailedWriteIsKeptAndReported) {
    FullSink out;
    util::StringSink err;
    util::Console con(out, err, util::Verbosity::Normal);
    con.print("abc");
    EXPECT_FALSE(con.failure());
    con.print("defg");
    con.print("h");  // would fit, but nothing more goes to a stream that failed
    ASSERT_TRUE(con.failure());
    util::Status s = con.finish();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->message, "writing standard output: No space left on device");
}

}  // namespace
