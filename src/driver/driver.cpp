#include "driver/driver.h"

#include <cstdio>
#include <vector>

#include "cut/cut.h"
#include "driver/die.h"
#include "driver/flags.h"
#include "driver/version.h"
#include "emit/emit.h"
#include "model/model.h"
#include "parse/parse.h"
#include "templates/catalogue.h"
#include "util/files.h"
#include "util/format.h"
#include "util/scan.h"
#include "util/text.h"

namespace driver {

namespace {

void print(std::string_view s) { std::fwrite(s.data(), 1, s.size(), stdout); }
void printErr(std::string_view s) { std::fwrite(s.data(), 1, s.size(), stderr); }

// The prefix block of a template: project-wide settings in the definition language.
constexpr std::string_view kPrefixOpen = "\xC2\xAB/*prefix";
constexpr std::string_view kPrefixClose = "*/\xC2\xBB";

const std::string kDashes(33, '-');

}  // namespace

std::string templateKeyOf(std::string_view templatePath) {
    std::string_view base = util::FileBaseName(templatePath);
    return std::string(base.substr(0, base.find(".tpl")));
}

StemParts splitStem(std::string_view stem) {
    StemParts parts;
    parts.envelopeName = std::string(stem.substr(0, stem.rfind('-')));
    if (size_t dash = stem.find('-'); dash != std::string_view::npos)
        parts.templatekey = std::string(stem.substr(dash + 1));
    return parts;
}

std::string chooseTemplate(const TemplateMap& templatemap, const std::string& templatekey) {
    if (templatemap.size() == 1 && templatekey.empty()) return templatemap.begin()->second;
    auto it = templatemap.find(templatekey);
    return it == templatemap.end() ? std::string() : it->second;
}

std::string normaliseSrcRoot(std::string_view srcRootDirectory) {
    std::string root(srcRootDirectory);
    if (!root.ends_with('/')) root += '/';
    return root;
}

std::string definitionRelativeDirectory(std::string_view definitionDirectory, std::string_view srcRootDirectory) {
    std::string rel;
    if (definitionDirectory.empty()) {
        rel = "./";
    } else if (size_t at = definitionDirectory.find(srcRootDirectory); at != std::string_view::npos) {
        rel = definitionDirectory.substr(at + srcRootDirectory.size());
    } else {
        rel = definitionDirectory;
    }
    if (!rel.ends_with('/')) rel += '/';
    return rel;
}

void handleDefinitionFile(const std::string& definitionfilename, const TemplateMap& templatemap, bool oneFlag,
                          bool twoFlag, bool dummyrun, bool quietFlag, const std::string& srcRootDirectory,
                          bool trace, const std::vector<std::string>& inputs) {
    util::Result<std::string> definition = util::ReadFile(definitionfilename);
    OnErrDie(definition, util::format("Reading definition file %s", definitionfilename));
    util::CrlfToLf(*definition);

    const StemParts stem = splitStem(util::FileStemName(definitionfilename));
    const std::string templatefilename = chooseTemplate(templatemap, stem.templatekey);
    if (templatefilename.empty()) {
        print(util::format("WARNING: no template found for %s, doing nothing!\n", definitionfilename));
        return;
    }
    if (!quietFlag) print(util::format("%s * %s \n", templatefilename, definitionfilename));
    if (dummyrun) return;

    const std::string_view definitionDirectory = util::FileDirName(definitionfilename);
    if (trace) print(util::format("Definition dir: %q\n", definitionDirectory));
    const std::string srcRoot = normaliseSrcRoot(srcRootDirectory);
    const std::string relativeDirectory = definitionRelativeDirectory(definitionDirectory, srcRoot);
    if (trace) {
        print(util::format("Envelope name : %q\n", stem.envelopeName));
        print(util::format("Src Root Dir: : %q\n", srcRoot));
        print(util::format("Defn Rel Dir: : %q\n", relativeDirectory));
    }

    util::Result<std::string> templcontent = util::ReadFile(templatefilename);
    OnErrDie(templcontent, util::format("Reading template file %s", templatefilename));

    const util::Snip prefix = util::DelimitedBytes(*templcontent, kPrefixOpen, kPrefixClose);
    std::string joined;
    joined.reserve(prefix.res.size() + definition->size());
    joined.append(prefix.res);
    joined.append(*definition);
    if (trace) print(util::format("%s\n%s\n%s\n", kDashes, joined, kDashes));

    util::Result<model::Envelope> envelope =
        parse::Grok(joined, stem.envelopeName, relativeDirectory, srcRoot, trace);
    OnErrDie(envelope, "Parsing input");
    if (oneFlag) {
        print(util::format("%s\n", model::String(*envelope)));
        return;
    }

    util::Result<std::string> output = emit::Emit(*envelope, *templcontent, definitionfilename);
    OnErrDie(output, "emitting template");
    if (trace) print(util::format("Emit() produced output of length: %d.\n", output->size()));
    if (twoFlag) {
        print(util::format("%s\n", *output));
        return;
    }
    if (!output->empty()) OnErrDie(cut::Cut(*output, srcRoot, inputs, trace, quietFlag), "cutting up output ");
}

void listTemplates() {
    print("Available templates:\n");
    for (const templates::Entry& e : templates::Catalogue()) print(util::format("%7s : %s\n", e.name, e.description));
}

void showTemplate(std::string_view show) {
    util::Result<std::string> text = templates::GetTemplateByName(show);
    // On standard error with status 1, so that "cvdgen -s NAME > template/NAME.tpl"
    // cannot leave an error line as a template behind a successful exit.
    if (!text.ok()) Die(util::format("Error: %v", text.error().message));
    print(util::format("%s\n", *text));
}

int Main(int argc, char** argv) {
    bool help = false, trace = false, quiet = false, one = false, two = false, dummyrun = false, show = false,
         version = false;
    std::string templatefilename, pathoffset;

    FlagSet flags(argc > 0 ? argv[0] : "");
    flags.Bool(&help, "help", "Show usage");
    flags.Bool(&trace, "trace", "show detailed debuggin information");
    flags.Bool(&quiet, "quiet", "don't show the normally shown info like files created etc. ");
    flags.Bool(&one, "1", "only perform step 1, and show envelope content");
    flags.Bool(&two, "2", "only perform steps 1 and 2, and show template generated output");
    flags.Bool(&dummyrun, "dummy", "dummyrun, only show which templates will be applied to which definition files");
    flags.String(&templatefilename, "t", "Template file to use.");
    flags.String(&pathoffset, "p", "Path offset. Eg -p src");
    flags.Bool(&show, "s", "List/Show templates.");
    flags.Bool(&version, "version", "print the version and exit");

    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (util::Status err = flags.Parse(arguments)) {
        if (err->message != kErrHelp) printErr(util::format("%s\n", err->message));
        printErr(flags.Usage());
        return 2;
    }
    const std::vector<std::string>& positional = flags.Args();

    if (help) {
        printErr(flags.Usage());
        return 0;
    }
    if (version) {
        print(util::format("cvdgen %s\n", Version()));
        return 0;
    }
    if (show) {
        if (positional.empty()) {
            listTemplates();
        } else {
            showTemplate(positional[0]);
        }
        return 0;
    }

    std::vector<std::string> definitionfilenamelist;
    std::string srcRootDirectory = "src/";
    if (positional.empty()) {
        if (!pathoffset.empty()) {
            definitionfilenamelist = util::FindFileBySuffix(pathoffset, ".cvd");
            srcRootDirectory = pathoffset;
        } else {
            definitionfilenamelist = util::FindFileBySuffix("src", ".cvd");
            if (definitionfilenamelist.empty()) {
                definitionfilenamelist = util::FindFileBySuffix(".", ".cvd");
                srcRootDirectory = "./";
            }
        }
    } else if (positional.size() == 1) {
        // A name that is not a path here is looked up below src.
        if (util::PathMissing(positional[0])) {
            std::vector<std::string> found = util::FindFileByName("src", positional[0]);
            if (found.size() > 1) Die(util::format("Multiple files found: %q", found));
            definitionfilenamelist = std::move(found);
        } else {
            definitionfilenamelist = positional;
        }
    } else {
        definitionfilenamelist = positional;
    }
    if (definitionfilenamelist.empty()) Die("No definition files found!");
    if (trace) print(util::format("\nWill handle following definition files:\n%v\n", definitionfilenamelist));

    std::vector<std::string> templatefilenamelist;
    if (!templatefilename.empty()) {
        templatefilenamelist.push_back(templatefilename);
    } else {
        templatefilenamelist = util::FindFileBySuffix("template", ".tpl");
        if (templatefilenamelist.empty()) Die("No templates found!");
    }
    TemplateMap templatemap;
    for (const std::string& path : templatefilenamelist) templatemap[templateKeyOf(path)] = path;
    if (trace) print(util::format("\nHave these templates:\n%v\n", templatemap));

    // Generated files never replace what the run reads.
    std::vector<std::string> inputs = definitionfilenamelist;
    inputs.insert(inputs.end(), templatefilenamelist.begin(), templatefilenamelist.end());
    for (const std::string& definitionfilename : definitionfilenamelist)
        handleDefinitionFile(definitionfilename, templatemap, one, two, dummyrun, quiet, srcRootDirectory, trace,
                             inputs);
    return 0;
}

}  // namespace driver
