#include <cstdio>
#include <exception>
#include <new>

#include "driver/driver.h"

int main(int argc, char** argv) {
    util::FileSink out(stdout);
    util::FileSink err(stderr);
    util::Console con(out, err, util::Verbosity::Normal);
    // Whatever escapes the pipeline ends the run with one line, never an abort.
    try {
        return driver::Main(argc, argv, con);
    } catch (const std::bad_alloc&) {
        std::fputs("cvdgen: out of memory\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cvdgen: internal error: %s\n", e.what());
    } catch (...) {
        std::fputs("cvdgen: internal error\n", stderr);
    }
    return 1;
}
