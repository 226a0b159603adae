// Keeps the documentation true: the examples of docs/language.md and
// docs/templates.md are run through the built program, and the model and
// function tables of docs/templates.md are compared with the program's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "emit/funcmap.h"
#include "test_files.h"
#include "model/fields.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDocs = fs::path(CVD_SOURCE_DIR) / "docs";

using testfiles::readFile;
using testfiles::writeFile;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A fenced block: its info word, its text (indentation of the fence removed)
// and the line it starts on.
struct Block {
    std::string lang;
    std::string text;
    size_t line = 0;
};

std::vector<Block> blocks(const std::string& markdown) {
    std::vector<Block> out;
    const std::vector<std::string> ls = lines(markdown);
    for (size_t i = 0; i < ls.size(); ++i) {
        const size_t indent = ls[i].find_first_not_of(' ');
        if (indent == std::string::npos || ls[i].compare(indent, 3, "```") != 0) continue;
        Block b{ls[i].substr(indent + 3), "", i + 1};
        for (++i; i < ls.size(); ++i) {
            const size_t at = ls[i].find_first_not_of(' ');
            if (at != std::string::npos && ls[i].compare(at, 3, "```") == 0) break;
            b.text += ls[i].substr(std::min(indent, ls[i].size())) + "\n";
        }
        out.push_back(b);
    }
    return out;
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs cvdgen with args in dir.
Outcome cvdgen(const fs::path& dir, const std::string& args) {
    const std::string cmd = "cd '" + dir.string() + "' && '" CVD_BINARY "' " + args + " >out.txt 2>err.txt";
    const int raw = std::system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readFile(dir / "out.txt");
    r.err = readFile(dir / "err.txt");
    return r;
}

class Scratch {
public:
    Scratch() {
        std::string t = (fs::temp_directory_path() / "cvd-docs-XXXXXX").string();
        dir_ = mkdtemp(t.data());
    }
    ~Scratch() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// Parses a definition text alone (an empty template, printing the model).
Outcome parseDefinition(const std::string& definition) {
    Scratch s;
    writeFile(s.dir() / "x.cvd", definition);
    writeFile(s.dir() / "t.tpl", "");
    return cvdgen(s.dir(), "-1 -t t.tpl x.cvd");
}

void checkDefinitionBlocks(const std::string& doc) {
    size_t seen = 0;
    for (const Block& b : blocks(readFile(kDocs / doc))) {
        if (b.lang != "cvd" && b.lang != "cvd-error") continue;
        ++seen;
        SCOPED_TRACE(doc + ":" + std::to_string(b.line) + "\n" + b.text);
        const Outcome r = parseDefinition(b.text);
        if (b.lang == "cvd") {
            EXPECT_EQ(r.status, 0) << r.err;
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(r.err.starts_with("Parsing input: ")) << r.err;
        }
    }
    EXPECT_GT(seen, 0u) << "no examples in " << doc;
}

TEST(Docs, LanguageExamplesParseOrFailAsMarked) { checkDefinitionBlocks("language.md"); }

// Each tpl block runs over the cvd block before it (as src/shop/orders-list.cvd)
// and prints the output block after it.
TEST(Docs, TemplateExamplesPrintTheirOutput) {
    checkDefinitionBlocks("templates.md");
    const std::vector<Block> bs = blocks(readFile(kDocs / "templates.md"));
    size_t ran = 0;
    for (size_t i = 0; i < bs.size(); ++i) {
        if (bs[i].lang != "tpl") continue;
        SCOPED_TRACE("templates.md:" + std::to_string(bs[i].line));
        const Block* definition = nullptr;
        for (size_t j = i; j-- > 0;)
            if (bs[j].lang == "cvd") {
                definition = &bs[j];
                break;
            }
        ASSERT_NE(definition, nullptr) << "no cvd block before the template";
        ASSERT_LT(i + 1, bs.size());
        ASSERT_EQ(bs[i + 1].lang, "output") << "no output block after the template";
        Scratch s;
        writeFile(s.dir() / "src/shop/orders-list.cvd", definition->text);
        writeFile(s.dir() / "template/list.tpl", bs[i].text);
        const Outcome r = cvdgen(s.dir(), "-quiet -2 orders-list.cvd");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, bs[i + 1].text);
        ++ran;
    }
    EXPECT_GT(ran, 0u);
}

// The first column's names of the table under each "### Heading".
std::map<std::string, std::vector<std::string>> tablesByHeading(const std::string& markdown) {
    std::map<std::string, std::vector<std::string>> out;
    std::string heading;
    for (const std::string& l : lines(markdown)) {
        if (l.starts_with("## ")) heading.clear();
        if (l.starts_with("### ")) heading = l.substr(4);
        if (heading.empty() || !l.starts_with("| `")) continue;
        const std::string cell = l.substr(2, l.find(" |", 2) - 2);
        // A cell may name several: `a`, `b`.
        for (size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
            const size_t end = cell.find('`', at + 1);
            out[heading].push_back(cell.substr(at + 1, end - at - 1));
            at = end + 1;
        }
    }
    return out;
}

template <class R>
std::vector<std::string> names(const util::RecordType<R>& t) {
    std::vector<std::string> out;
    for (std::string_view n : t.names()) out.emplace_back(n);
    return out;
}

TEST(Docs, ModelTablesListEveryFieldInOrder) {
    const auto tables = tablesByHeading(readFile(kDocs / "templates.md"));
    const std::map<std::string, std::vector<std::string>> want = {
        {"Envelope", names(model::envelopeType())},   {"Func", names(model::funcType())},
        {"Bean", names(model::beanType())},           {"BeanMember", names(model::beanMemberType())},
        {"NameType", names(model::nameTypeType())},   {"MapRt", names(model::mapRtType())},
        {"Import", names(model::importType())},       {"WordSeparator", names(model::wordSeparatorType())},
    };
    for (const auto& [record, fields] : want) {
        auto it = tables.find(record);
        ASSERT_NE(it, tables.end()) << "templates.md has no table for " << record;
        EXPECT_EQ(it->second, fields) << "the fields of " << record;
    }
}

TEST(Docs, FunctionTableListsTheFunctionMap) {
    std::set<std::string> documented;
    bool inTable = false;
    for (const std::string& l : lines(readFile(kDocs / "templates.md"))) {
        if (l.starts_with("## ")) inTable = l == "## Functions";
        if (!inTable || !l.starts_with("| `")) continue;
        const std::string cell = l.substr(2, l.find(" |", 2) - 2);
        for (size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
            const size_t end = cell.find('`', at + 1);
            documented.insert(cell.substr(at + 1, end - at - 1));
            at = end + 1;
        }
    }
    emit::Tables tables;
    emit::Refusal refusal;
    std::set<std::string> have;
    for (const auto& [name, fn] : emit::FuncMap(tables, refusal)) have.insert(std::string(name));
    EXPECT_EQ(documented, have);
}

}  // namespace
