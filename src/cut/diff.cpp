// Unified diffs of two texts, line by line, from dtl's edit script.
#include <algorithm>
#include <string>
#include <vector>

#include <dtl/dtl.hpp>

#include "cut/cut.h"

namespace cut {

namespace {

// Lines of text without their line feeds; a last line without one carries
// the marker line that says so, as diff and patch write it.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t nl = text.find('\n', p);
        if (nl == std::string_view::npos) {
            lines.emplace_back(std::string(text.substr(p)) + "\n\\ No newline at end of file");
            break;
        }
        lines.emplace_back(text.substr(p, nl - p));
        p = nl + 1;
    }
    return lines;
}

enum class Op : char { Common = ' ', Delete = '-', Add = '+' };

struct Edit {
    Op op;
    const std::string* line;
};

// The diff's edit script is O((N+M)D); beyond this many lines in the part
// that differs, the part is shown as removed and added whole, so a file
// that changed completely costs linear time.
constexpr std::size_t kMaxDiffedLines = 20000;

std::vector<Edit> editScript(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;

    std::vector<Edit> edits;
    for (std::size_t i = 0; i < head; ++i) edits.push_back({Op::Common, &a[i]});
    const std::vector<std::string> midA(a.begin() + head, a.end() - tail), midB(b.begin() + head, b.end() - tail);
    if (midA.empty() || midB.empty() || midA.size() + midB.size() > kMaxDiffedLines) {
        for (std::size_t i = head; i < a.size() - tail; ++i) edits.push_back({Op::Delete, &a[i]});
        for (std::size_t i = head; i < b.size() - tail; ++i) edits.push_back({Op::Add, &b[i]});
    } else {
        dtl::Diff<std::string, std::vector<std::string>> d(midA, midB);
        d.onHuge();
        d.compose();
        for (const auto& [line, info] : d.getSes().getSequence()) {
            // The script holds copies; point at the caller's lines instead.
            const std::size_t at = head + static_cast<std::size_t>(
                                              (info.type == dtl::SES_ADD ? info.afterIdx : info.beforeIdx) - 1);
            if (info.type == dtl::SES_ADD)
                edits.push_back({Op::Add, &b[at]});
            else
                edits.push_back({info.type == dtl::SES_DELETE ? Op::Delete : Op::Common, &a[at]});
        }
    }
    for (std::size_t i = a.size() - tail; i < a.size(); ++i) edits.push_back({Op::Common, &a[i]});
    return edits;
}

// "-start,count" as diff writes it: no count when it is 1; an empty range
// starts at the line before it.
std::string range(std::size_t start, std::size_t count) {
    if (count == 0) return std::to_string(start) + ",0";
    if (count == 1) return std::to_string(start + 1);
    return std::to_string(start + 1) + "," + std::to_string(count);
}

constexpr std::size_t kContext = 3;

}  // namespace

std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel) {
    if (oldText == newText) return {};
    const std::vector<std::string> a = splitLines(oldText), b = splitLines(newText);
    const std::vector<Edit> edits = editScript(a, b);

    std::string out;
    out.append("--- ").append(oldLabel).append("\n+++ ").append(newLabel).append("\n");
    // Line numbers before each edit, to head the hunks.
    std::vector<std::size_t> oldAt(edits.size() + 1), newAt(edits.size() + 1);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        oldAt[i + 1] = oldAt[i] + (edits[i].op != Op::Add);
        newAt[i + 1] = newAt[i] + (edits[i].op != Op::Delete);
    }
    std::size_t i = 0;
    while (i < edits.size()) {
        while (i < edits.size() && edits[i].op == Op::Common) ++i;
        if (i == edits.size()) break;
        // A hunk: changes whose gaps of common lines are short enough to
        // share their context, with kContext lines around them.
        const std::size_t begin = i >= kContext ? i - kContext : 0;
        std::size_t last = i;
        for (std::size_t j = i; j < edits.size(); ++j) {
            if (edits[j].op != Op::Common) {
                last = j;
            } else if (j - last > 2 * kContext) {
                break;
            }
        }
        const std::size_t end = std::min(edits.size(), last + 1 + kContext);
        out.append("@@ -")
            .append(range(oldAt[begin], oldAt[end] - oldAt[begin]))
            .append(" +")
            .append(range(newAt[begin], newAt[end] - newAt[begin]))
            .append(" @@\n");
        for (std::size_t k = begin; k < end; ++k) out.append(1, static_cast<char>(edits[k].op)).append(*edits[k].line).append("\n");
        i = end;
    }
    return out;
}

}  // namespace cut
