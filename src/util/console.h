// The one way the program writes to the terminal: results, progress,
// warnings and trace lines to standard output, errors to standard error.
// Every write is checked; the first failure is kept and reported by the
// driver. Tests point a Console at strings.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "util/format.h"
#include "util/result.h"
#include "util/run_options.h"

namespace util {

// Where a Console's text goes.
class Sink {
public:
    virtual ~Sink() = default;
    // False on failure, with errno set.
    virtual bool write(std::string_view text) = 0;
    virtual bool flush() = 0;
};

// A C stream (stdout, stderr).
class FileSink : public Sink {
public:
    explicit FileSink(std::FILE* f) : f_(f) {}
    bool write(std::string_view text) override;
    bool flush() override;

private:
    std::FILE* f_;
};

// Collects the text, for tests.
class StringSink : public Sink {
public:
    bool write(std::string_view text) override {
        text_.append(text);
        return true;
    }
    bool flush() override { return true; }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
};

class Console {
public:
    Console(Sink& out, Sink& err, Verbosity verbosity) : out_(&out), err_(&err), verbosity_(verbosity) {}

    // The driver learns the verbosity from the options, after the console exists.
    void setVerbosity(Verbosity verbosity) { verbosity_ = verbosity; }

    bool tracing() const { return Has(verbosity_, Verbosity::Trace); }
    bool quiet() const { return Has(verbosity_, Verbosity::Quiet); }

    // What the run produces on standard output (dumps, listings, warnings).
    void print(std::string_view text) { writeOut(text); }
    // Progress lines ("Generating: ..."), silent under -quiet.
    void progress(std::string_view text) {
        if (!quiet()) writeOut(text);
    }
    // Trace lines, only under -trace.
    void trace(std::string_view text) {
        if (tracing()) writeOut(text);
    }
    // A formatted trace line; nothing is formatted unless tracing.
    template <class... A>
    void tracef(std::string_view f, const A&... a) {
        if (tracing()) writeOut(format(f, a...));
    }
    // Errors on standard error, after what standard output holds so far.
    void error(std::string_view text);

    // Flushes both streams. The first failed write or flush of standard
    // output, as "writing standard output: <system reason>".
    Status finish();
    // The first failure of standard output so far.
    const Status& failure() const { return failure_; }

private:
    void writeOut(std::string_view text);
    void outFailed(int err);

    Sink* out_;
    Sink* err_;
    Verbosity verbosity_;
    Status failure_;
};

// A console over two strings: for tests, and for output held back until it
// can be passed on in order.
struct StringSinks {
    StringSink outSink;
    StringSink errSink;
};
class StringConsole : private StringSinks, public Console {
public:
    explicit StringConsole(Verbosity verbosity = Verbosity::Normal) : Console(outSink, errSink, verbosity) {}
    const std::string& out() const { return outSink.text(); }
    const std::string& err() const { return errSink.text(); }
};

}  // namespace util
