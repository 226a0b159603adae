// The generator's entry point: options, mode selection, collecting the
// definition files and templates, and the pipeline of one definition file.
#pragma once

#include <map>
#include <memory>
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

// What every definition file of a run shares.
struct RunContext {
    util::RunOptions options;
    TemplateMap templatemap;
    std::string srcRootDirectory;  // as found or given, not yet normalised
    cut::Guard inputs;  // the files of the run, which no generated file may replace
    // -check: how many generated files differ from the disk so far. The
    // count of a run, not of its settings, hence mutable.
    mutable std::size_t staleFiles = 0;
    // -vet -db: the connection the SQL checks share; null without -db.
    dbcheck::Checker* db = nullptr;
    // -vet: the findings reported so far, by severity.
    struct VetCounts {
        std::size_t errors = 0, warnings = 0, notes = 0;
    };
    mutable VetCounts vet;
    // Each template file read and parsed once per run, when a definition first needs it.
    mutable std::map<std::string, std::unique_ptr<emit::Prepared>> templates;
};

// Takes one definition file from reading to the files written, printing
// progress and trace lines. A fatal error comes back with the whole text to
// print on standard error.
util::Status handleDefinitionFile(const std::string& definitionfilename, const RunContext& run, util::Console& con);

// The -s mode: the catalogue of built-in templates, or one of them (an
// unknown name is a fatal error).
void listTemplates(util::Console& con);
util::Status showTemplate(std::string_view show, util::Console& con);

}  // namespace driver
