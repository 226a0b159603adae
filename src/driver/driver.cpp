/*
 * Runs the command line. The flags pick a mode, generate finds the definition (.cvd) and template
 * (.tpl) files, and each definition file goes through prepare. prepare reads the file, puts the
 * template's prefix block in front, parses the joined text into a model, emits it through the
 * template, and then, by mode, prints, vets, compares with the disk or cuts the output into
 * sections. Preparing a file and writing its sections are separate steps, so with several threads
 * files are prepared in parallel while console output and writes stay on the calling thread in
 * list order. Each worker keeps its own TemplateCache, and the RunContext is built, with its input
 * guard resolved, before any file is prepared. The first fatal error ends the run; stale files
 * under -check or errors under -vet turn a finished run into exit status 1.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "cut/cut.h"
#include "driver/fatal.h"
#include "driver/flags.h"
#include "driver/inorder.h"
#include "driver/version.h"
#include "driver/vetdb.h"
#include "emit/emit.h"
#include "engine/engine.h"
#include "vet/vet.h"
#include "model/model.h"
#include "parse/parse.h"
#include "templates/catalogue.h"
#include "util/files.h"
#include "util/format.h"
#include "util/memory.h"
#include "util/scan.h"
#include "util/source.h"
#include "util/spill.h"
#include "util/text.h"

namespace driver {

namespace {

// The prefix block of a template: project-wide settings in the definition language.
constexpr std::string_view kPrefixOpen = "\xC2\xAB/*prefix";
constexpr std::string_view kPrefixClose = "*/\xC2\xBB";

// The rule of dashes printed above and below the joined text in the trace.
const std::string kDashes(33, '-');

}  // namespace

// The key is the base name up to its first ".tpl": "template/go.tpl" gives "go", and a name
// without ".tpl" is kept whole because find returns npos.
std::string templateKeyOf(std::string_view templatePath) {
    std::string_view base = util::FileBaseName(templatePath);
    return std::string(base.substr(0, base.find(".tpl")));
}

// For "users-go" the envelope is "users" and the key is "go". A stem with no dash keeps itself as
// the envelope name, because rfind gives npos, and its key stays empty. The envelope name ends at
// the last dash, while the key starts after the first.
StemParts splitStem(std::string_view stem) {
    StemParts parts;
    parts.envelopeName = std::string(stem.substr(0, stem.rfind('-')));
    if (size_t dash = stem.find('-'); dash != std::string_view::npos)
        parts.templatekey = std::string(stem.substr(dash + 1));
    return parts;
}

// A lone template serves a file with no key; otherwise only an exact key match counts, and an
// empty result means no template.
std::string chooseTemplate(const TemplateMap& templatemap, const std::string& templatekey) {
    if (templatemap.size() == 1 && templatekey.empty()) return templatemap.begin()->second;
    auto it = templatemap.find(templatekey);
    return it == templatemap.end() ? std::string() : it->second;
}

// Ensures a trailing slash, so "src" becomes "src/" and the root can be matched and joined as a
// directory prefix.
std::string normaliseSrcRoot(std::string_view srcRootDirectory) {
    std::string root(srcRootDirectory);
    if (!root.ends_with('/')) root += '/';
    return root;
}

// Gives the definition's directory below the source root, always ending in '/': with root "src/",
// "src/app" gives "app/", and an empty directory gives "./".
std::string definitionRelativeDirectory(std::string_view definitionDirectory, std::string_view srcRootDirectory) {
    std::string rel;
    if (definitionDirectory.empty()) {
        rel = "./";
    } else if (size_t at = definitionDirectory.find(srcRootDirectory); at != std::string_view::npos) {
        // The root is searched anywhere in the directory, not only at its start, so "x/src/app"
        // also gives "app/".
        rel = definitionDirectory.substr(at + srcRootDirectory.size());
    } else {
        // A directory that does not contain the root is used as it stands.
        rel = definitionDirectory;
    }
    if (!rel.ends_with('/')) rel += '/';
    return rel;
}

namespace {

// -check: the files the output names, compared with the disk. A file that
// differs (or is missing) is shown with its diff and counted; an up-to-date
// one only in the trace.
util::Status checkOutput(const util::SpillBuffer& output, const std::string& srcRoot, const RunContext& run,
                         util::Console& con, std::size_t& staleFiles) {
    util::Result<std::vector<cut::FileCheck>> checks = cut::CheckOutput(output, srcRoot, run.inputs);
    // Any failure of the comparison is fatal and ends the run.
    if (!checks) return Fatal("cutting up output ", checks.error());
    for (const cut::FileCheck& c : *checks) {
        if (c.state == cut::FileState::UpToDate) {
            con.tracef("up to date: %s\n", c.path);
            continue;
        }
        con.print(util::format("%s: %s\n", c.state == cut::FileState::Missing ? "missing" : "differs", c.path));
        con.print(c.diff);
        // Counted here and added to the run's total by the caller; a nonzero total makes Main exit
        // 1.
        ++staleFiles;
    }
    return std::nullopt;
}

// The pipeline of one definition file up to the write; what it finds goes to `outcome`.
util::Status prepare(const std::string& definitionfilename, const RunContext& run, TemplateCache& templates,
                     util::Console& con, FileOutcome& outcome) {
    const util::Mode mode = run.options.mode;
    util::Result<std::string> definition = util::ReadFile(definitionfilename);
    if (!definition) return Fatal(util::format("Reading definition file %s", definitionfilename), definition.error());
    // Line ends become LF before anything reads the text, so positions and output do not depend on
    // CRLF input.
    util::CrlfToLf(*definition);

    const StemParts stem = splitStem(util::FileStemName(definitionfilename));
    const std::string templatefilename = chooseTemplate(run.templatemap, stem.templatekey);
    const bool vetting = mode == util::Mode::Vet;
    // Under -vet a missing key or template is a warning against this file, which is then skipped
    // without a fatal error.
    if (vetting) {
        if (stem.templatekey.empty())
            vetReport(outcome.vet, con, util::Severity::Warning,
                      util::format("%s: warning: the file name has no template key (NAME-KEY.cvd)\n", definitionfilename));
        if (templatefilename.empty()) {
            if (!stem.templatekey.empty())
                vetReport(outcome.vet, con, util::Severity::Warning,
                          util::format("%s: warning: no template has the key %q\n", definitionfilename, stem.templatekey));
            return std::nullopt;
        }
    }
    // Outside -vet a file with no template is only announced and skipped, and the run goes on with
    // the next file.
    if (templatefilename.empty()) {
        con.print(util::format("WARNING: no template found for %s, doing nothing!\n", definitionfilename));
        return std::nullopt;
    }
    con.progress(util::format("%s * %s \n", templatefilename, definitionfilename));
    // -dummy stops once the pairing of template and definition has been shown.
    if (mode == util::Mode::DryRun) return std::nullopt;

    const std::string_view definitionDirectory = util::FileDirName(definitionfilename);
    con.tracef("Definition dir: %q\n", definitionDirectory);
    const std::string srcRoot = normaliseSrcRoot(run.srcRootDirectory);
    const std::string relativeDirectory = definitionRelativeDirectory(definitionDirectory, srcRoot);
    con.tracef("Envelope name : %q\n", stem.envelopeName);
    con.tracef("Src Root Dir: : %q\n", srcRoot);
    con.tracef("Defn Rel Dir: : %q\n", relativeDirectory);

    // operator[] makes an empty slot on first use, so each cache reads a template file once and
    // later files with the same template reuse the prepared one.
    std::unique_ptr<emit::Prepared>& templ = templates[templatefilename];
    if (!templ) {
        util::Result<std::string> templcontent = util::ReadFile(templatefilename);
        if (!templcontent) return Fatal(util::format("Reading template file %s", templatefilename), templcontent.error());
        templ = std::make_unique<emit::Prepared>(std::move(*templcontent));
    }

    // The template's prefix block goes in front of the definition so the parser reads the
    // project-wide settings first.
    const util::Snip prefix = util::DelimitedBytes(templ->text(), kPrefixOpen, kPrefixClose);
    std::string joined;
    joined.reserve(prefix.res.size() + definition->size());
    joined.append(prefix.res);
    joined.append(*definition);
    // From here on the definition is read where it lies in the joined text.
    std::string().swap(*definition);
    // definitionText views the definition inside joined; the swap above freed the separate buffer,
    // so only one copy of its bytes is held per file.
    const std::string_view definitionText = std::string_view(joined).substr(prefix.res.size());
    con.tracef("%s\n%s\n%s\n", kDashes, joined, kDashes);
    // Sources maps an error position in joined back to the definition file or the template's
    // prefix; a negative prefix start is taken as 0.
    const util::Sources sources(util::SourceFile(definitionfilename, definitionText),
                                util::SourceFile(templatefilename, templ->text()),
                                prefix.start < 0 ? 0 : static_cast<size_t>(prefix.start), prefix.res.size());

    util::Result<model::Envelope> envelope =
        parse::Grok(joined, stem.envelopeName, relativeDirectory, srcRoot, con);
    // Under -vet a parse error becomes a reported error and the file is skipped; in every other
    // mode it is fatal and ends the run.
    if (!envelope) {
        util::Error fatal = Fatal("Parsing input", envelope.error(), &sources);
        if (!vetting) return fatal;
        vetReport(outcome.vet, con, util::Severity::Error, fatal.message);
        return std::nullopt;
    }
    if (mode == util::Mode::Dump) {
        // -1 shows the parsed model and stops before the template runs.
        model::WriteDump(*envelope, [&con](std::string_view piece) { con.print(piece); });
        con.print("\n");
        return std::nullopt;
    }

    // -vet records which keys of the settings maps the template reads.
    model::KeyReads reads;
    // The pointers aim at reads, a local of this call, which vet::Check reads below before the
    // call returns.
    if (vetting) {
        envelope->Reads = &reads;
        for (model::Func& f : envelope->FuncList) f.Reads = &reads;
    }
    util::SpillBuffer output;
    // An emit failure is treated like a parse failure: reported under -vet, fatal otherwise.
    if (util::Status err = emit::Emit(*envelope, *templ, output, definitionfilename)) {
        util::Error fatal = Fatal("emitting template", *err, &sources);
        if (!vetting) return fatal;
        vetReport(outcome.vet, con, util::Severity::Error, fatal.message);
        return std::nullopt;
    }
    con.tracef("Emit() produced output of length: %d.\n", output.size());
    // -2 prints the generated text piece by piece and stops before the cut.
    if (mode == util::Mode::Print) {
        if (util::Status err = output.forEach([&con](std::string_view piece) { con.print(piece); }))
            return Fatal("emitting template", *err);
        con.print("\n");
        return std::nullopt;
    }
    if (mode == util::Mode::Vet) {
        util::Result<std::string> text = output.take();
        if (!text) return Fatal("emitting template", text.error());
        // The prefix body the parser read ahead of the definition lies in the template.
        const size_t prefixStart = prefix.res.empty() ? 0 : size_t(prefix.res.data() - templ->text().data());
        const util::Sources sources(util::SourceFile(definitionfilename, definitionText),
                                    util::SourceFile(templatefilename, templ->text()), prefixStart, prefix.res.size());
        const std::string key = templateKeyOf(templatefilename);
        // The subject gives vet::Check the model, the joined text with the prefix length, the
        // recorded key reads, the template key and the generated text.
        const vet::Subject subject{*envelope, joined, prefix.res.size(), reads, key, *text};
        return vetDefinition(*envelope, sources, stem.templatekey, definitionfilename, run, outcome.vet, con,
                             vet::Check(subject));
    }
    // Empty output has nothing to cut or compare, so no sections are stored.
    if (output.empty()) return std::nullopt;
    // Cutting needs neither the model nor the text it came from: their
    // memory goes back before the files are made.
    { model::Envelope done = std::move(*envelope); }
    std::string().swap(joined);
    // Only worth its walk over the heap when the model was large.
    if (output.spilled()) util::ReturnFreedMemory();
    // -check compares instead of cutting, so no sections are stored and writeDefinitionFile writes
    // nothing for this file.
    if (mode == util::Mode::Check) return checkOutput(output, srcRoot, run, con, outcome.staleFiles);
    util::Result<cut::Sections> sections = cut::Prepare(output, srcRoot, con);
    if (!sections) return Fatal("cutting up output ", sections.error());
    // The sections stay in the outcome and are written later by writeDefinitionFile on the calling
    // thread.
    outcome.sections = std::move(*sections);
    return std::nullopt;
}

}  // namespace

// Any fatal error is kept in the outcome next to the counts and sections, so the write step can
// report it in list order.
FileOutcome prepareDefinitionFile(const std::string& definitionfilename, const RunContext& run,
                                  TemplateCache& templates, util::Console& con) {
    FileOutcome outcome;
    outcome.fatal = prepare(definitionfilename, run, templates, con, outcome);
    return outcome;
}

util::Status writeDefinitionFile(const FileOutcome& outcome, const RunContext& run, util::Console& con) {
    // A fatal outcome is returned before anything is written.
    if (outcome.fatal) return outcome.fatal;
    // No sections means nothing to write: a skipped file, a mode other than generating, or empty
    // output.
    if (!outcome.sections) return std::nullopt;
    if (util::Status err = cut::Write(*outcome.sections, run.inputs, con)) return Fatal("cutting up output ", *err);
    return std::nullopt;
}

void listTemplates(util::Console& con) {
    con.print("Available templates:\n");
    for (const templates::Entry& e : templates::Catalogue())
        con.print(util::format("%7s : %s\n", e.name, e.description));
}

util::Status showTemplate(std::string_view show, util::Console& con) {
    util::Result<std::string> text = templates::GetTemplateByName(show);
    // On standard error with status 1, so that "cvdgen -s NAME > template/NAME.tpl"
    // cannot leave an error line as a template behind a successful exit.
    if (!text.ok()) return Fatal(util::format("Error: %v", text.error().message));
    con.print(util::format("%s\n", *text));
    return std::nullopt;
}

namespace {

// The options as one value.
util::RunOptions runOptions(bool one, bool two, bool dummyrun, bool check, bool vet, bool quiet, bool trace) {
    // When several of these flags are given, the first in the order dummy, 1, 2, check, vet wins;
    // none of them gives Generate.
    util::RunOptions o;
    // -dummy stops before the parse, -1 before the template, -2 before the
    // cut, which -check replaces.
    o.mode = dummyrun ? util::Mode::DryRun
             : one    ? util::Mode::Dump
             : two    ? util::Mode::Print
             : check  ? util::Mode::Check
             : vet    ? util::Mode::Vet
                      : util::Mode::Generate;
    o.verbosity = util::Verbosity::Normal;
    // Quiet and Trace are bits added to Normal, so both can be set at once.
    if (quiet) o.verbosity = o.verbosity | util::Verbosity::Quiet;
    if (trace) o.verbosity = o.verbosity | util::Verbosity::Trace;
    return o;
}

// Threads for the definition files: one per core, or CVDGEN_JOBS when set
// (tests compare runs on one thread and on many); one when the files share
// a connection (-vet -db), or for a single file, whose output then goes
// straight to the console.
unsigned jobsFor(const RunContext& run, std::size_t files) {
    if (run.db != nullptr || files < 2) return 1;
    // hardware_concurrency may return 0, hence the floor of 1.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    if (const char* env = std::getenv("CVDGEN_JOBS")) {
        char* end = nullptr;
        // Only a whole decimal number of at least 1 is taken: "8x" and "0" are ignored and keep
        // the core count, and "1000" is capped at 256.
        const unsigned long n = std::strtoul(env, &end, 10);
        if (end != env && *end == '\0' && n >= 1) jobs = static_cast<unsigned>(std::min(n, 256ul));
    }
    // Never more threads than files: 3 files on 8 cores give 3.
    return static_cast<unsigned>(std::min<std::size_t>(jobs, files));
}

// The generate modes: collect the definition files and templates, then run
// each definition file; the first fatal error ends the run.
util::Status generate(const FlagSet& flags, const std::string& templatefilename, const std::string& pathoffset,
                      const util::RunOptions& options, dbcheck::Checker* db, util::Console& con,
                      std::size_t& staleFiles, RunContext::VetCounts& vet) {
    const std::vector<std::string>& positional = flags.Args();
    std::vector<std::string> definitionfilenamelist;
    std::string srcRootDirectory = "src/";
    // With no arguments, -p names both the search directory and the source root. Otherwise src is
    // searched, and only when it holds no .cvd file is the current directory searched, with root
    // "./".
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
            // A bare name is searched for below src; more than one match is fatal, and none falls
            // through to the "No definition files found" error below.
            std::vector<std::string> found = util::FindFileByName("src", positional[0]);
            if (found.size() > 1) return Fatal(util::format("Multiple files found: %q", found));
            definitionfilenamelist = std::move(found);
        } else {
            definitionfilenamelist = positional;
        }
    } else {
        definitionfilenamelist = positional;
    }
    if (definitionfilenamelist.empty()) return Fatal("No definition files found!");
    con.tracef("\nWill handle following definition files:\n%v\n", definitionfilenamelist);

    std::vector<std::string> templatefilenamelist;
    // -t restricts the run to one template, whose key still comes from its file name.
    if (!templatefilename.empty()) {
        templatefilenamelist.push_back(templatefilename);
    } else {
        templatefilenamelist = util::FindFileBySuffix("template", ".tpl");
        if (templatefilenamelist.empty()) return Fatal("No templates found!");
    }
    RunContext run{options, {}, srcRootDirectory, {}, db};
    // When two templates share a key, only the later path stays in the map.
    for (const std::string& path : templatefilenamelist) run.templatemap[templateKeyOf(path)] = path;
    con.tracef("\nHave these templates:\n%v\n", run.templatemap);

    // Generated files never replace what the run reads.
    std::vector<std::string> inputs = definitionfilenamelist;
    inputs.insert(inputs.end(), templatefilenamelist.begin(), templatefilenamelist.end());
    run.inputs = cut::Guard(std::move(inputs));
    run.inputs.Resolve();  // before any thread checks against it

    // Set by write; the first fatal error it holds is what generate returns.
    util::Status fatal;
    // Counts a file's findings, then writes its files.
    auto write = [&](const FileOutcome& outcome) {
        // Counts are added even for a failing file before its sections are written; a false result
        // stops the single-thread loop.
        staleFiles += outcome.staleFiles;
        vet += outcome.vet;
        fatal = writeDefinitionFile(outcome, run, con);
        return !fatal;
    };
    const unsigned jobs = jobsFor(run, definitionfilenamelist.size());
    if (jobs == 1) {
        // A single job runs the files in order on the engine stack with one cache, and stops at
        // the first file whose write fails.
        engine::OnEngineStack([&] {
            TemplateCache templates;
            for (const std::string& definitionfilename : definitionfilenamelist)
                if (!write(prepareDefinitionFile(definitionfilename, run, templates, con))) return;
        });
        return fatal;
    }
    // Each file prepared on some thread with its lines held back, then
    // printed and written here in list order: the same lines and files as above.
    struct Held : Made {
        // Each Held buffers its file's console lines in this StringConsole, so files prepared in
        // parallel print nothing until taken.
        util::StringConsole con;
        FileOutcome outcome;
        explicit Held(util::Verbosity v) : con(v) {}
        // last() is true for an outcome that carries a fatal error.
        bool last() const override { return outcome.fatal.has_value(); }
    };
    // One cache per worker, picked by the worker index, so no template cache is shared between
    // threads.
    std::vector<TemplateCache> templates(jobs);
    InOrder work;
    work.count = definitionfilenamelist.size();
    work.workers = jobs;
    work.window = 2 * std::size_t{jobs};
    // Prepares one item with the worker's own cache and the held console.
    work.make = [&](std::size_t item, unsigned worker) {
        auto held = std::make_unique<Held>(options.verbosity);
        held->outcome = prepareDefinitionFile(definitionfilenamelist[item], run, templates[worker], held->con);
        return held;
    };
    // The file's held lines reach the console before its sections are written, and write's result
    // is passed back.
    work.take = [&](std::size_t, Made& made) {
        Held& held = static_cast<Held&>(made);
        con.print(held.con.out());
        return write(held.outcome);
    };
    RunInOrder(work);
    return fatal;
}

}  // namespace

// Returns the process exit status: 2 for bad flags or -db without -vet; 1 for a fatal error,
// unwritable output, stale files or vet errors; otherwise 0.
int Main(int argc, char** argv, util::Console& con) {
    bool help = false, trace = false, quiet = false, one = false, two = false, dummyrun = false, show = false,
         version = false, check = false, vet = false;
    std::string templatefilename, pathoffset, dbconninfo;

    // argv[0] names the program in the usage text; with argc 0 the name is empty.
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
    flags.Bool(&check, "check", "write nothing; show the generated files that differ from those on disk, exit 1 if any");
    flags.Bool(&vet, "vet", "write nothing; check every definition file and report its mistakes, exit 1 on an error");
    flags.String(&dbconninfo, "db",
                 "with -vet: also check every function's SQL on this PostgreSQL database (libpq connection string or URI)");

    // Everything after the program name; with argc 0 the range is empty.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (util::Status err = flags.Parse(arguments)) {
        // kErrHelp marks a help request from the parser, so only the usage is printed, still with
        // status 2.
        if (err->message != kErrHelp) con.error(util::format("%s\n", err->message));
        con.error(flags.Usage());
        return 2;
    }
    const util::RunOptions options = runOptions(one, two, dummyrun, check, vet, quiet, trace);
    con.setVerbosity(options.verbosity);
    // An empty -db is libpq's empty connection string: all from the PG* variables.
    const bool db = flags.IsSet("db");
    // -db in any other mode is refused before anything runs.
    if (db && options.mode != util::Mode::Vet) {
        con.error("flag -db works only with -vet\n");
        con.error(flags.Usage());
        return 2;
    }

    util::Status fatal;
    std::size_t staleFiles = 0;
    RunContext::VetCounts vetCounts;
    // -help, then -version, then -s take precedence over generating, in that order.
    if (help) {
        con.error(flags.Usage());
    } else if (version) {
        con.print(util::format("cvdgen %s\n", Version()));
    } else if (show) {
        // -s alone lists the catalogue; -s NAME prints that template.
        if (flags.Args().empty()) {
            listTemplates(con);
        } else {
            fatal = showTemplate(flags.Args()[0], con);
        }
    } else {
        // The checker lives in Main so that one connection serves every file of the run; jobsFor
        // then keeps to one thread.
        std::optional<dbcheck::Checker> checker;
        if (db) {
            util::Result<dbcheck::Checker> connected = dbcheck::Checker::Connect(dbconninfo);
            // A failed connection is fatal before any file is read.
            if (!connected.ok()) fatal = Fatal(connected.error().message);
            else checker.emplace(std::move(connected.value()));
        }
        if (!fatal) fatal = generate(flags, templatefilename, pathoffset, options, checker ? &*checker : nullptr, con, staleFiles, vetCounts);
        // The summary is printed only when the vet run ended without a fatal error.
        if (!fatal && options.mode == util::Mode::Vet) con.print(vetSummary(vetCounts));
    }
    if (fatal) {
        con.error(fatal->message);
        return 1;
    }
    // Output that did not reach standard output is a failed run.
    if (util::Status err = con.finish()) {
        con.error(util::format("%s\n", err->message));
        return 1;
    }
    // Stale files under -check or vet errors make an otherwise finished run fail.
    return staleFiles > 0 || vetCounts.errors > 0 ? 1 : 0;
}

}  // namespace driver
