#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "cut/cut.h"
#include "util/format.h"
#include "util/text.h"

namespace cut {

namespace {
constexpr std::string_view kMarker = "//FILE:";
}  // namespace

std::string NormaliseBasedir(std::string basedir) {
    if (basedir == "./") {
        basedir.clear();
    } else if (!basedir.empty() && basedir.back() != '/') {
        basedir += '/';
    }
    return basedir;
}

namespace {

// Cuts text handed over in pieces into trimmed lines and those into
// sections. It runs twice over the same text: the first run finds the
// sections and measures them, the second fills each content at its final
// size, so that no content is copied as it grows.
class Splitter {
public:
    Splitter(std::string_view basedir, Sections& out, std::vector<std::size_t>& sizes, bool fill)
        : basedir_(basedir), out_(out), sizes_(sizes), fill_(fill) {}

    void feed(std::string_view piece) {
        while (!piece.empty() && !error_) {
            const std::size_t lf = piece.find('\n');
            if (lf == std::string_view::npos) {
                carry_.append(piece);
                return;
            }
            if (carry_.empty()) {
                line(piece.substr(0, lf));
            } else {
                carry_.append(piece.substr(0, lf));
                line(carry_);
                carry_.clear();
            }
            piece.remove_prefix(lf + 1);
        }
    }

    // The text after the last line feed is a line too, also when empty.
    util::Status finish() {
        if (!error_) line(carry_);
        carry_.clear();
        return error_;
    }

private:
    void line(std::string_view line) {
        ++lineNumber_;
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (!fill_) out_.bytesRead += line.size();
        if (!line.empty()) emptyLinesInARow_ = 0;

        if (line.starts_with(kMarker)) {
            startSection(util::TrimSpace(line.substr(kMarker.size())));
        } else if (current_ != nullptr) {
            if (!line.empty()) {
                add(line, true);
            } else if (emptyLinesInARow_ < 2) {
                add({}, true);
                ++emptyLinesInARow_;
            }
        }
    }

    void startSection(std::string_view name) {
        if (fill_) {
            current_ = &out_.sections[next_];
            current_->content.reserve(sizes_[next_]);
            ++next_;
            return;
        }
        // The system would cut the path at the NUL and write elsewhere.
        if (name.find('\0') != std::string_view::npos) {
            error_ = util::Error{util::format("output line %d: file name %q holds a NUL byte", lineNumber_, name)};
            return;
        }
        Section section;
        section.path.reserve(basedir_.size() + name.size());
        section.path.append(basedir_).append(name);
        out_.sections.push_back(std::move(section));
        sizes_.push_back(0);
        current_ = &out_.sections.back();
    }

    void add(std::string_view text, bool lineFeed) {
        const std::size_t n = text.size() + (lineFeed ? 1 : 0);
        if (fill_) {
            current_->content.append(text);
            if (lineFeed) current_->content.push_back('\n');
            return;
        }
        sizes_.back() += n;
        out_.bytesWritten += n;
    }

    std::string_view basedir_;
    Sections& out_;
    std::vector<std::size_t>& sizes_;
    const bool fill_;
    std::string carry_;  // a line cut by the end of a piece
    Section* current_ = nullptr;
    std::size_t next_ = 0;
    int emptyLinesInARow_ = 0;
    std::size_t lineNumber_ = 0;
    util::Status error_;
};

// Runs both passes over the text that `each` hands over.
template <class Each>
util::Result<Sections> splitPieces(const Each& each, std::string_view basedir) {
    Sections out;
    std::vector<std::size_t> sizes;
    for (bool fill : {false, true}) {
        Splitter splitter(basedir, out, sizes, fill);
        if (util::Status err = each([&splitter](std::string_view piece) { splitter.feed(piece); })) return *err;
        if (util::Status err = splitter.finish()) return *err;
    }
    return out;
}

}  // namespace

util::Result<Sections> Split(std::string_view input, std::string_view basedir) {
    return splitPieces(
        [input](const auto& read) -> util::Status {
            read(input);
            return std::nullopt;
        },
        basedir);
}

util::Result<Sections> Split(const util::SpillBuffer& input, std::string_view basedir) {
    return splitPieces([&input](const auto& read) { return input.forEach(read); }, basedir);
}

}  // namespace cut
