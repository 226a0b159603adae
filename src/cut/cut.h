// Turns generated output into files at its //FILE: lines: Split cuts the
// text into sections without touching the disk, CheckPaths refuses paths
// that must not be written, Commit writes the sections. Cut does all three.
// Check compares the sections with the files on disk instead of writing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "util/console.h"
#include "util/result.h"
#include "util/spill.h"

namespace cut {

// One //FILE: section: the path (base directory joined with the name, as
// written) and its tidied content.
struct Section {
    std::string path;
    std::string content;
};

// A cut output. A path may be named by several sections; the last one is
// what the file holds.
struct Sections {
    std::vector<Section> sections;
    std::size_t bytesRead = 0;     // trimmed line lengths, for the trace
    std::size_t bytesWritten = 0;  // content bytes of all sections
};

// The base directory as paths are joined to it: "" for "" and "./", else
// ending in "/".
std::string NormaliseBasedir(std::string basedir);

// Cuts input into sections below basedir: trailing blanks removed from each
// line, at most two empty lines in a row, text before the first marker
// dropped. Fails on a name holding a NUL byte.
util::Result<Sections> Split(std::string_view input, std::string_view basedir);
// The same over text held in a spill buffer; each content is made at its
// final size, read from the buffer piece by piece.
util::Result<Sections> Split(const util::SpillBuffer& input, std::string_view basedir);

// The files of a run that no generated file may replace (its definition
// files and templates) and the directory it may write below, resolved on
// the first check and kept for the rest: a run of many definition files
// resolves each path once. Not for two threads at once until resolved;
// after Resolve, Check only reads and serves any number of threads.
class Guard {
public:
    Guard() = default;
    Guard(std::vector<std::string> guarded) : guarded_(std::move(guarded)) {}
    // Refuses, before anything is written, a path that leaves the current
    // directory or that would replace one of the guarded files.
    util::Status Check(const Sections& out) const;
    // Resolves the paths now rather than at the first check. A failure is
    // kept and reported by the first check that has a section to refuse.
    void Resolve() const;

private:
    std::vector<std::string> guarded_;
    mutable bool resolved_ = false;
    mutable std::string root_;  // empty when the current directory could not be resolved
    mutable int rootErrno_ = 0;
    mutable std::unordered_set<std::string> inputs_;
};

inline util::Status CheckPaths(const Sections& out, const Guard& guard) { return guard.Check(out); }

// Writes each file atomically (a temporary file beside it, then a rename;
// a link at the path is replaced, a replaced file keeps its permission
// bits) and only when its content differs from what is on disk, creating
// missing directories. Returns the first system error. Prints a
// "Generating" progress line per section and trace lines on the console.
util::Status Commit(const Sections& out, util::Console& con);

// How a section compares with the file at its path.
enum class FileState { UpToDate, Differs, Missing };

struct FileCheck {
    std::string path;
    FileState state;
    std::string diff;  // from the file on disk (or /dev/null) to the section; empty when up to date
};

// Compares each path's last section with the file on disk, writing nothing,
// in the order the paths first appear. A file that exists but cannot be
// read is an error.
util::Result<std::vector<FileCheck>> Check(const Sections& out);

// What Cut would do, with Check in place of Commit: the output's files
// compared with the disk, and nothing written.
util::Result<std::vector<FileCheck>> CheckOutput(std::string_view input, std::string basedir,
                                                 const Guard& guarded);
util::Result<std::vector<FileCheck>> CheckOutput(const util::SpillBuffer& input, std::string basedir,
                                                 const Guard& guarded);

// A unified diff from oldText to newText, headed "--- oldLabel" and
// "+++ newLabel", with three lines of context; empty when the texts are equal.
std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel);

// Split, CheckPaths and Commit, with the trace lines of a whole cut.
util::Status Cut(std::string_view input, std::string basedir, const Guard& guarded,
                 util::Console& con);
util::Status Cut(const util::SpillBuffer& input, std::string basedir, const Guard& guarded,
                 util::Console& con);

// Cut in two halves, for a caller that cuts on another thread than it
// writes: Prepare splits, with the trace lines before the split; Write
// checks the paths and commits, with the trace lines that close the cut.
// The check belongs to the writing side, as it reads the tree being written.
util::Result<Sections> Prepare(std::string_view input, std::string basedir, util::Console& con);
util::Result<Sections> Prepare(const util::SpillBuffer& input, std::string basedir, util::Console& con);
util::Status Write(const Sections& out, const Guard& guarded, util::Console& con);

}  // namespace cut
