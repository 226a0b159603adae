/*
 * Runs the checks on one parsed definition after its template ran, and collects findings in order.
 * Check first runs CheckSql on each function, then reports names declared twice among functions
 * and records, then warns about function flags, package flags, lookup keys and import lists that
 * the template run never read, and last warns when the output has no //FILE: section. The model
 * keeps values but not where settings keys were written, so settingsOf rescans the raw input line
 * by line for their offsets. Anything placed before prefixLength came from the template's own
 * prefix and is not reported.
 */
#include "vet/vet.h"

#include <cctype>
#include <map>

#include "util/format.h"
#include "util/text.h"

namespace vet {

namespace {

// A position in the parser's input, given as a byte offset.
util::Location place(size_t offset, std::string note = "") {
    return util::Location{util::TextKind::Input, offset, std::move(note)};
}

// Keeps the name offset of the first entry for each name; every later entry with that name adds an
// error at its own name and a note at the first. Three entries named x give two error and note
// pairs, both notes pointing at the first x.
template <class Named>
void duplicates(const std::vector<Named>& list, const char* what, util::Findings& out) {
    std::map<std::string, size_t> first;
    for (const Named& n : list) {
        auto [it, fresh] = first.try_emplace(n.Name, n.Where.name);
        if (fresh) continue;
        out.push_back({util::Severity::Error, util::format("%s %s is declared more than once", what, n.Name),
                       place(n.Where.name)});
        out.push_back({util::Severity::Note, "declared first here", place(it->second)});
    }
}

// Where the settings statements of the input name their keys: the last
// statement of each kind and key wins, as it does for the model.
struct Settings {
    // Key name to the byte offset of that key in the input; a later statement overwrites an
    // earlier one.
    std::map<std::string, size_t> lookups, imports, packageFlags;
};

// start moves past the line feed before the lambdas run, so lineStart keeps the line's own offset
// for them.
Settings settingsOf(std::string_view input) {
    Settings s;
    for (size_t start = 0; start < input.size();) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        std::string_view line = input.substr(start, end - start);
        std::string_view t = util::TrimSpace(line);
        const size_t lineStart = start;
        start = end + 1;
        auto keyAfter = [&](std::string_view keyword, std::map<std::string, size_t>& into) {
            // The keyword must be followed by space, so "lookups x" and a bare "lookup" record
            // nothing.
            if (!t.starts_with(keyword) || t.size() == keyword.size() || util::SpaceAt(t, keyword.size()) == 0) return;
            std::string_view rest = util::TrimSpace(t.substr(keyword.size()));
            size_t n = 0;
            while (n < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[n])) || rest[n] == '_')) ++n;
            // rest points into line, so the pointer difference is the key's column. For "  lookup
            // db_host" at offset 100 the key sits at column 10, giving 110.
            if (n > 0) into[std::string(rest.substr(0, n))] = lineStart + static_cast<size_t>(rest.data() - line.data());
        };
        keyAfter("lookup", s.lookups);
        keyAfter("import", s.imports);
        // Unlike the keywords, flag: must start the untrimmed line, and its words are taken as
        // written, without trimming.
        if (line.starts_with("flag:")) {
            std::string_view words = line.substr(5);
            size_t from = 0;
            // The <= visits the piece after the last bar; empty pieces are skipped. "flag:a||b" at
            // offset 0 records a at 5 and b at 8.
            while (from <= words.size()) {
                size_t bar = words.find('|', from);
                if (bar == std::string_view::npos) bar = words.size();
                if (bar > from) s.packageFlags[std::string(words.substr(from, bar - from))] = lineStart + 5 + from;
                from = bar + 1;
            }
        }
    }
    return s;
}

// map is the model map's address, the identity reads.read uses. A key with no statement found in
// the input is not reported.
void unread(const std::map<std::string, size_t>& where, const void* map, const std::vector<std::string>& keys,
            const Subject& s, const char* what, util::Findings& out) {
    for (const std::string& key : keys) {
        if (s.reads.read(map, key)) continue;
        auto it = where.find(key);
        if (it == where.end() || it->second < s.prefixLength) continue;  // set by the template's own prefix
        out.push_back({util::Severity::Warning,
                       util::format("%s %q is not used by template %s", what, key, s.templateKey), place(it->second)});
    }
}

template <class Map>
std::vector<std::string> keysOf(const Map& m) {
    std::vector<std::string> k;
    for (const auto& e : m) k.push_back(e.first);
    return k;
}

}  // namespace

util::Findings Check(const Subject& s) {
    util::Findings out;
    const model::Envelope& e = s.envelope;
    // SQL findings come before every other kind.
    for (const model::Func& f : e.FuncList) CheckSql(f, s.input, out);
    duplicates(e.FuncList, "function", out);
    duplicates(e.BeanList, "record", out);

    // Function flags stand in the function's return text, before its payload.
    for (const model::Func& f : e.FuncList) {
        for (const auto& [key, value] : f.Flag) {
            // A flag is reported only if unread and its function lies after the prefix.
            if (s.reads.read(&f.Flag, key) || f.Where.start < s.prefixLength) continue;
            std::string_view head = s.input.substr(f.Where.start, f.Where.payload - f.Where.start);
            // The warning points at the last occurrence of the key's text between the function
            // start and its payload, or at the function start when the text is absent.
            size_t at = head.rfind(key);
            out.push_back({util::Severity::Warning, util::format("flag %q is not used by template %s", key, s.templateKey),
                           place(f.Where.start + (at == std::string_view::npos ? 0 : at))});
        }
    }
    const Settings settings = settingsOf(s.input);
    unread(settings.packageFlags, &e.PackageFlag, keysOf(e.PackageFlag), s, "package flag", out);
    unread(settings.lookups, &e.Lookup, keysOf(e.Lookup), s, "lookup key", out);
    unread(settings.imports, &e.ImportList, keysOf(e.ImportList), s, "import list", out);

    // The marker counts only at the very start of the output or at the start of a line.
    bool writes = s.output.starts_with("//FILE:") || s.output.find("\n//FILE:") != std::string_view::npos;
    if (!writes)
        out.push_back({util::Severity::Warning,
                       util::format("template %s writes no //FILE: section: nothing would be generated", s.templateKey),
                       util::Location{util::TextKind::Template, 0, ""}});
    return out;
}

}  // namespace vet
