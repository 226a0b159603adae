/*
 * Turns Locations into printed messages: resolve maps a Location to a source file and an offset in
 * it, position finds the line, column and line text, and RenderLocation prints the header, the
 * line and a caret.
 */
#include "util/source.h"

#include <algorithm>

#include "util/format.h"
#include "util/utf8.h"

namespace util {

const char* SeverityName(Severity s) {
    switch (s) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            break;
    }
    return "note";
}

SourceFile::Position SourceFile::position(size_t offset) const {
    // Line starts are computed on the first call and kept: entry 0 is 0, and each line feed adds
    // the offset just after it.
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (size_t i = 0; i < text_.size(); ++i)
            if (text_[i] == '\n') lineStarts_.push_back(i + 1);
    }
    offset = std::min(offset, text_.size());
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    size_t index = static_cast<size_t>(after - lineStarts_.begin()) - 1;
    size_t start = lineStarts_[index];
    size_t end = text_.find('\n', start);
    if (end == std::string_view::npos) end = text_.size();
    Position p;
    p.line = index + 1;
    p.column = utf8::runeCount(text_.substr(start, offset - start)) + 1;
    p.lineText = text_.substr(start, end - start);
    return p;
}

std::string RenderLocation(const SourceFile& file, size_t offset, Severity severity, std::string_view note) {
    SourceFile::Position p = file.position(offset);
    std::string out = format("%s:%d:%d: %s:", file.path(), p.line, p.column, SeverityName(severity));
    if (!note.empty()) {
        out += ' ';
        out += note;
    }
    out += '\n';
    out += p.lineText;
    out += '\n';
    // The caret keeps the tabs of the line before it, so it lines up in any tab width.
    std::string_view before = p.lineText.substr(0, utf8::prefixBytes(p.lineText, p.column - 1));
    size_t i = 0;
    while (i < before.size()) {
        out += before[i] == '\t' ? '\t' : ' ';
        // At least one byte is consumed per step, so the loop always ends.
        i += std::max<size_t>(1, utf8::decode(before.substr(i)).width);
    }
    out += "^\n";
    return out;
}

Sources::Place Sources::resolve(const Location& where) const {
    switch (where.text) {
        case TextKind::Definition:
            return {&definition_, where.offset};
        case TextKind::Template:
            return {&template_, where.offset};
        case TextKind::Input:
            break;
    }
    // Input offsets before prefixLength_ fall in the template's prefix body and the rest in the
    // definition; with prefixStart_ 120 and prefixLength_ 40, offset 10 is template offset 130 and
    // offset 55 is definition offset 15.
    if (where.offset < prefixLength_) return {&template_, prefixStart_ + where.offset};
    return {&definition_, where.offset - prefixLength_};
}

std::string Sources::render(const Location& where, Severity severity) const {
    Place place = resolve(where);
    return RenderLocation(*place.file, place.offset, severity, where.note);
}

std::string Sources::render(const Finding& finding) const {
    if (!finding.where) return format("%s: %s\n", SeverityName(finding.severity), finding.message);
    Location where = *finding.where;
    where.note = finding.message;
    return render(where, finding.severity);
}

}  // namespace util
