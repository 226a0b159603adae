// The texts of one definition file's run, named by their paths, and the
// printed form of a place in them: "path:line:column: ", the source line and
// a caret under the column, as compilers print it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/finding.h"
#include "util/location.h"

namespace util {

// One text and the path that names it. Line starts are found on the first
// question and kept.
class SourceFile {
public:
    SourceFile() = default;
    SourceFile(std::string path, std::string_view text) : path_(std::move(path)), text_(text) {}

    const std::string& path() const { return path_; }
    std::string_view text() const { return text_; }

    struct Position {
        size_t line = 0;    // 1-based
        size_t column = 0;  // 1-based, in characters
        std::string_view lineText;  // without its line feed
    };
    // The position of a byte offset; an offset past the end counts as the end.
    Position position(size_t offset) const;

private:
    std::string path_;
    std::string_view text_;
    mutable std::vector<size_t> lineStarts_;
};

// The definition file and its template, and where the template's prefix
// body lies: the parser's input is that body followed by the definition.
class Sources {
public:
    Sources(SourceFile definition, SourceFile templ, size_t prefixStart, size_t prefixLength)
        : definition_(std::move(definition)),
          template_(std::move(templ)),
          prefixStart_(prefixStart),
          prefixLength_(prefixLength) {}

    const SourceFile& definition() const { return definition_; }
    const SourceFile& templ() const { return template_; }

    // The file and offset a location points at: an offset into the input
    // falls in the prefix body (so, the template) or in the definition.
    struct Place {
        const SourceFile* file;
        size_t offset;
    };
    Place resolve(const Location& where) const;

    // "path:line:col: <severity>: <note>\n<source line>\n<caret>\n".
    std::string render(const Location& where, Severity severity) const;
    // A finding as it is reported: the location line carries the message;
    // without a location, "<severity>: <message>\n".
    std::string render(const Finding& finding) const;

private:
    SourceFile definition_;
    SourceFile template_;
    size_t prefixStart_;
    size_t prefixLength_;
};

// The located form of one place in a file: see Sources::render.
std::string RenderLocation(const SourceFile& file, size_t offset, Severity severity, std::string_view note);

}  // namespace util
