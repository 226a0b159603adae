/*
 * Builds the SQL a function sends by appending each piece from parse::SqlPieces: literal text as
 * is, and each injected name replaced by its value from the map. One Segment is recorded per
 * piece, giving its byte range and its place in the function's SQL lines. spotOfPosition goes the
 * other way: it turns a server's character position into a byte, finds the segment that holds it
 * and maps it back to a line and byte.
 */
#include "dbcheck/sqltext.h"

#include "parse/parse.h"
#include "util/format.h"

namespace dbcheck {

util::Result<SqlText> SqlText::Build(const model::Func& f, const std::map<std::string, std::string>& values) {
    SqlText s;
    for (parse::SqlPiece& p : parse::SqlPieces(f)) {
        // The offset is where this piece starts in text_; its size is set once the piece is
        // appended.
        Segment seg{s.text_.size(), 0, p.literal, {p.line, p.at}};
        if (p.literal) {
            s.text_ += p.text;
        } else {
            auto v = values.find(p.text);
            if (v == values.end()) return util::Error{util::format("no value for the injected name %s", p.text)};
            s.text_ += v->second;
        }
        seg.size = s.text_.size() - seg.offset;
        s.segments_.push_back(seg);
    }
    return s;
}

SqlSpot SqlText::spotOfPosition(int position) const {
    if (segments_.empty()) return {};
    if (position <= 0) return {segments_.front().origin.line, segments_.front().origin.at};
    // Positions count characters: walk the UTF-8 text to the byte.
    size_t byte = 0;
    // In "aéb", position 3 steps from byte 0 past 'a' to byte 1, then past both bytes of é to byte
    // 3, the 'b'.
    for (int chars = 1; chars < position && byte < text_.size(); ++chars) {
        ++byte;
        while (byte < text_.size() && (static_cast<unsigned char>(text_[byte]) & 0xC0) == 0x80) ++byte;
    }
    // A byte past the end of every segment falls to the last one.
    const Segment* seg = &segments_.back();
    for (const Segment& s : segments_)
        if (byte < s.offset + s.size) {
            seg = &s;
            break;
        }
    // An injected value has no bytes of its own in the definition: point at its name.
    if (!seg->literal) return seg->origin;
    // The offset into the piece is clamped to its size, so a position past the end points just
    // after the piece's last byte.
    size_t into = byte < seg->offset ? 0 : std::min(byte - seg->offset, seg->size);
    return {seg->origin.line, seg->origin.at + into};
}

SqlSpot SqlStart(const model::Func& f) {
    if (f.PayloadSql.empty()) return {};
    const std::string& line = f.PayloadSql.front();
    size_t at = line.find_first_not_of(" \t");
    return {0, at == std::string::npos ? 0 : at};
}

}  // namespace dbcheck
