// The generator's entry point: options, mode selection, collecting the
// definition files and templates, and the pipeline of one definition file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cut/cut.h"
#include "emit/emit.h"
#include "util/console.h"
#include "util/result.h"
#include "util/run_options.h"

namespace dbcheck {
class Checker;
}

namespace driver {

// Template key -> template path.
using TemplateMap = std::map<std::string, std::string>;

// Runs the program with its output on the console; returns the exit status.
int Main(int argc, char** argv, util::Console& con);

// The key of a template path: its base name up to the first ".tpl"
// (template/old/a.tpl.tpl has the key "a"); the whole base name without one.
std::string templateKeyOf(std::string_view templatePath);

// A definition file's stem split at its dashes: the name is the stem up to
// the last "-" (all of it without one), the key the stem after the first "-"
// (empty without one).
struct StemParts {
    std::string envelopeName;
    std::string templatekey;
};
StemParts splitStem(std::string_view stem);

// The template path for a template key: the single template when there is
// exactly one and the key is empty, otherwise the map's entry, or empty.
std::string chooseTemplate(const TemplateMap& templatemap, const std::string& templatekey);

// srcRootDirectory with a "/" appended unless it ends with one.
std::string normaliseSrcRoot(std::string_view srcRootDirectory);

// The directory of a definition file relative to the (normalised) source
// root, always ending in "/": "./" for an empty directory, else the text after
// the first occurrence of the root, or the whole directory when it holds none.
std::string definitionRelativeDirectory(std::string_view definitionDirectory, std::string_view srcRootDirectory);

// What every definition file of a run shares. Read only while the files
// are handled, by as many threads as handle them.
struct RunContext {
    util::RunOptions options;
    TemplateMap templatemap;
    std::string srcRootDirectory;  // as found or given, not yet normalised
    cut::Guard inputs;  // the files of the run, which no generated file may replace; resolved before use
    // -vet -db: the connection the SQL checks share; null without -db.
    dbcheck::Checker* db = nullptr;
    // -vet: the findings reported, by severity.
    struct VetCounts {
        std::size_t errors = 0, warnings = 0, notes = 0;
        VetCounts& operator+=(const VetCounts& o) {
            errors += o.errors, warnings += o.warnings, notes += o.notes;
            return *this;
        }
    };
};

// The templates one thread has read and parsed, each once, by path; a
// prepared template is not for two threads at once.
using TemplateCache = std::map<std::string, std::unique_ptr<emit::Prepared>>;

// What one definition file comes to before anything of it is written.
struct FileOutcome {
    util::Status fatal;  // the whole text to print on standard error
    std::optional<cut::Sections> sections;  // generating: the files to write
    std::size_t staleFiles = 0;             // -check: generated files that differ from the disk
    RunContext::VetCounts vet;              // -vet: its findings
};

// Takes one definition file from reading to its output cut into files,
// printing progress and trace lines, writing nothing: it reads and changes
// no state shared with other files, so files can be prepared side by side.
FileOutcome prepareDefinitionFile(const std::string& definitionfilename, const RunContext& run,
                                  TemplateCache& templates, util::Console& con);

// Writes the files a prepared definition file produced (nothing when it
// failed or the mode writes nothing), with their progress and trace lines.
util::Status writeDefinitionFile(const FileOutcome& outcome, const RunContext& run, util::Console& con);

// The -s mode: the catalogue of built-in templates, or one of them (an
// unknown name is a fatal error).
void listTemplates(util::Console& con);
util::Status showTemplate(std::string_view show, util::Console& con);

}  // namespace driver
