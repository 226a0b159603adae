/*
 * Prepare and Cut each take either a string view or a spill buffer, and both forms call one
 * template, so the two kinds of input split the same way. Prepare normalises the base directory
 * and splits, tracing the input length and the base directory first. Write runs the guard's path
 * check before Commit writes anything, then traces the byte totals. Cut chains the two halves and
 * stops at the first error.
 */
#include "cut/cut.h"

#include <string>

namespace cut {

namespace {

template <class Input>
util::Result<Sections> prepareInput(const Input& input, std::string basedir, util::Console& con) {
    con.tracef("cut.Cut: string of len %d\n", input.size());
    // Split gets the normalised form: "" and "./" both join as "", and any other value ends in
    // "/".
    basedir = NormaliseBasedir(std::move(basedir));
    con.tracef("cut.Cut: basedir = %s\n", basedir);
    return Split(input, basedir);
}

template <class Input>
util::Status cutInput(const Input& input, std::string basedir, const Guard& guarded, util::Console& con) {
    util::Result<Sections> out = prepareInput(input, std::move(basedir), con);
    if (!out.ok()) return out.error();
    return Write(*out, guarded, con);
}

}  // namespace

util::Result<Sections> Prepare(std::string_view input, std::string basedir, util::Console& con) {
    return prepareInput(input, std::move(basedir), con);
}

util::Result<Sections> Prepare(const util::SpillBuffer& input, std::string basedir, util::Console& con) {
    return prepareInput(input, std::move(basedir), con);
}

util::Status Write(const Sections& out, const Guard& guarded, util::Console& con) {
    if (util::Status err = CheckPaths(out, guarded)) return err;
    if (util::Status err = Commit(out, con)) return err;
    con.tracef("cut.Cut: Total bytes read from input: %d\n", out.bytesRead);
    con.tracef("cut.Cut: Total bytes written to %d file(s): %d\n", out.sections.size(), out.bytesWritten);
    return std::nullopt;
}

util::Status Cut(std::string_view input, std::string basedir, const Guard& guarded, util::Console& con) {
    return cutInput(input, std::move(basedir), guarded, con);
}

util::Status Cut(const util::SpillBuffer& input, std::string basedir, const Guard& guarded, util::Console& con) {
    return cutInput(input, std::move(basedir), guarded, con);
}

}  // namespace cut
