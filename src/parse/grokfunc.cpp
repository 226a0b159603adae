// The function statement: `func NAME ( params ) returns` followed by one
// payload (<< SQL >>, {{ code }} or [[ text ]]) and the optional blocks.
#include <string>

#include "parse/func_parts.h"
#include "util/format.h"
#include "util/sqlscan.h"
#include "util/text.h"

namespace parse {

namespace {

// Parses one function statement from the Rest s and appends the finished model::Func to
// envelope.FuncList, returning the bytes consumed. It finds the parenthesised parameter list,
// chooses the payload kind by whichever of "<<", "{{" or "[[" comes first in the rest, reads the
// return text between ")" and the payload, and fills in the parameters, the payload, the SQL lines
// with their offsets and their injected forms. It then reads an optional text block after a code
// payload and the trailing run and apply blocks in their fixed order. Byte offsets of the
// statement, name, payload, SQL lines and parameters go into Where. Errors get a location at the
// part they concern, naming the function.
constexpr size_t npos = std::string_view::npos;

// Not found becomes -1, so payloadKind can compare positions as signed numbers.
int64_t offsetOrMinusOne(size_t at) { return at == npos ? -1 : static_cast<int64_t>(at); }

enum class PayloadKind { Sql, Code, Text };

struct Delimiters {
    std::string_view open;
    std::string_view close;
};

// The Text case falls through to the return after the switch, so it gets "[[" and "]]".
Delimiters delimitersOf(PayloadKind kind) {
    switch (kind) {
        case PayloadKind::Sql:
            return {"<<", ">>"};
        case PayloadKind::Code:
            return {"{{", "}}"};
        case PayloadKind::Text:
            break;
    }
    return {"[[", "]]"};
}

// The delimiter that comes first in the whole rest decides the payload kind.
PayloadKind payloadKind(int64_t d1, int64_t d2, int64_t d3) {
    // With d1 = 40, d2 = -1 and d3 = 25, "<<" is not first; d2 is absent, so the second test fails
    // and the kind is Text.
    if (d1 >= 0 && (d2 < 0 || d1 < d2) && (d3 < 0 || d1 < d3)) return PayloadKind::Sql;
    if (d2 >= 0 && (d3 < 0 || d2 < d3)) return PayloadKind::Code;
    return PayloadKind::Text;
}

// The non-blank lines of an SQL payload, each as written, with where each starts.
std::vector<std::string> sqlLines(const Rest& s, std::string_view content, std::vector<size_t>& offsets) {
    // Only non-blank lines push to both lines and offsets, so PayloadSql and Where.sqlLines stay
    // index-aligned; offsets is appended to, not cleared.
    std::vector<std::string> lines;
    while (true) {
        size_t nl = content.find('\n');
        std::string_view line = content.substr(0, nl);
        if (!util::TrimSpace(line).empty()) {
            lines.emplace_back(line);
            offsets.push_back(s.offsetOf(line));
        }
        if (nl == npos) break;
        content.remove_prefix(nl + 1);
    }
    return lines;
}

// The name between the keyword and the parameter list.
std::string funcName(std::string_view head) {
    head = util::TrimSpace(head);
    // A head not starting with "func" keeps all of its trimmed text as the name.
    if (util::StartsWith(head, "func")) head.remove_prefix(4);
    return std::string(util::TrimSpace(head));
}

// Where each entry of a parameter list starts (its first non-blank byte).
std::vector<size_t> paramOffsets(const Rest& s, std::string_view list) {
    // Every entry, even an empty one, gets an offset, so "a int, , b" yields three.
    std::vector<size_t> offsets;
    while (true) {
        size_t comma = list.find(',');
        std::string_view entry = list.substr(0, comma);
        std::string_view trimmed = util::TrimSpace(entry);
        offsets.push_back(s.offsetOf(trimmed.empty() ? entry : trimmed));
        if (comma == npos) break;
        list.remove_prefix(comma + 1);
    }
    return offsets;
}

std::string collapseWhitespace(std::string_view s) { return std::string(util::TrimSpace(collapseBlanks(s))); }

bool isRunHead(std::string_view s) { return isRunKeyword(s, "run"); }
bool isRunJavaHead(std::string_view s) { return isRunKeyword(s, "runjava"); }
bool isRunWSHead(std::string_view s) { return isRunKeyword(s, "runws"); }
bool isApplyHead(std::string_view s) { return isKeywordAlone(s, "apply"); }
bool isApplyErrorHead(std::string_view s) { return isKeywordAlone(s, "applyerror"); }

// The trailing blocks, in their fixed order; returns the new position.
util::Result<size_t> grokTrailingBlocks(const Rest& s, size_t pos, model::Func& m, util::Console& con) {
    // Each reader starts at the current pos; pos advances by the bytes it reports, and its error
    // passes up unchanged.
    auto step = [&](auto reader) -> util::Status {
        auto r = reader(s.advance(pos), m, con);
        if (!r) return r.error();
        pos += *r;
        return std::nullopt;
    };
    Rest rest = s.advance(pos);
    // The runjava and runws checks keep those blocks from being taken as a naked run.
    if (matchesStarter(rest, isRunHead, "{{")) {
        if (auto err = step(grokRun)) return *err;
    } else if (!matchesStarter(rest, isRunJavaHead, "{{") && !matchesStarter(rest, isRunWSHead, "{{") &&
               startsWithRunKeyword(rest.str())) {
        if (auto err = step(grokNakedRun)) return *err;
    }
    // Blocks are read only in the order run, runjava, runws, apply; one out of order is left after
    // the returned position.
    if (matchesStarter(s.advance(pos), isRunJavaHead, "{{"))
        if (auto err = step(grokRunJava)) return *err;
    if (matchesStarter(s.advance(pos), isRunWSHead, "{{"))
        if (auto err = step(grokRunWS)) return *err;
    if (matchesStarter(s.advance(pos), isApplyHead, "[[")) {
        if (auto err = step(grokApply)) return *err;
        // An applyerror block is read only directly after an apply block.
        if (matchesStarter(s.advance(pos), isApplyErrorHead, "[["))
            if (auto err = step(grokApplyError)) return *err;
    }
    return pos;
}

}  // namespace

std::vector<std::string> swapParameterHolderByQM(const std::vector<std::string>& sqlsl) {
    std::vector<std::string> out;
    out.reserve(sqlsl.size());
    for (const std::string& line : sqlsl) out.push_back(util::WithQuestionMarks(line));
    return out;
}

util::Result<size_t> grokFunc(const Rest& s, model::Envelope& envelope, util::Console& con) {
    con.trace("grokFunc()\n");
    std::string_view text = s.str();

    util::Snip params = s.delimited("(", ")");
    if (params.start < 0) return util::Error{"func: no opening param-delimiter '(' "};
    if (params.end < 0) return util::Error{"func: no closing param-delimiter ')' "};
    std::string_view paramstring = util::TrimSpace(params.res);
    size_t pr = static_cast<size_t>(params.start);
    size_t pre = static_cast<size_t>(params.end);
    const std::string name = funcName(text.substr(0, pr - 1));
    // An error points at the part of the statement it is about and names the function.
    auto at = [&](size_t offset, util::Error err) {
        // A location the callee already set is kept, since it is more precise than this one.
        if (!err.where) err.where = util::Location{util::TextKind::Input, offset, "in function " + name};
        return err;
    };

    // These searches cover the whole rest of the input, not just this statement.
    int64_t d1 = offsetOrMinusOne(s.find("<<"));
    int64_t d2 = offsetOrMinusOne(s.find("{{"));
    int64_t d3 = offsetOrMinusOne(s.find("[["));
    if (d1 < 0 && d2 < 0 && d3 < 0)
        return at(s.offset(), util::Error{"func: no opening delimiter '<<' nor '{{' nor '[['"});
    PayloadKind kind = payloadKind(d1, d2, d3);
    Delimiters delim = delimitersOf(kind);

    // The payload offsets are relative to the closing ")" at pre: for ") int <<x>>", "<<" sits at
    // 6, so pl = 8.
    util::Snip payload = s.advance(pre).delimited(delim.open, delim.close);
    con.tracef("Delimiter position: d1:%d d2:%d d3:%d\n", d1, d2, d3);
    if (payload.start < 0) return at(s.offset(), util::Error{"func: no opening payload delimiter "});
    // The offset points just after the closing ")".
    if (payload.end < 0) return at(s.offset() + pre + 1, util::Error{"func: no closing payload delimiter "});
    size_t pl = static_cast<size_t>(payload.start);
    size_t ple = static_cast<size_t>(payload.end);

    model::Func m;
    m.Name = name;
    m.Where.start = s.offset();
    m.Where.name = s.offset() + text.substr(0, pr - 1).find(m.Name);
    m.Where.payload = s.offsetOf(payload.res);
    con.tracef("funcid = %s\n", m.Name);
    // Functions read under the same package statement share this placement.
    m.Place = envelope.CurrentPlacement();
    m.Init();

    if (!paramstring.empty()) {
        m.Where.params = paramOffsets(s, paramstring);
        if (auto err = convertParamString(m, paramstring)) return at(s.offsetOf(paramstring), *err);
    }

    m.NoPayloadRunPSFlag = true;
    m.NoPayloadRunJavaPSFlag = true;
    m.NoPayloadRunWSPSFlag = true;

    // With the example above, substr(pre + 1, 8 - 2 - 1) takes " int ", which collapses to "int".
    std::string rs = collapseWhitespace(text.substr(pre + 1, pl - delim.open.size() - 1));
    if (auto err = digestReturnType(m, rs, "func", con)) return at(s.offset() + pre + 1, *err);

    switch (kind) {
        case PayloadKind::Code:
            m.PayloadGoFlag = true;
            m.PayloadGo = std::string(payload.res);
            break;
        case PayloadKind::Text:
            m.Payload3PFlag = true;
            m.Payload3P = std::string(payload.res);
            break;
        case PayloadKind::Sql:
            m.PayloadGoFlag = false;
            m.PayloadSql = sqlLines(s, payload.res, m.Where.sqlLines);
            break;
    }
    // The injection list depends on the Params set by convertParamString, so this must follow it.
    const std::vector<model::NameType> injected = m.InjectionParamList();
    m.HasInjectionParamFlag = !injected.empty();
    if (m.HasInjectionParamFlag) {
        // The Java form has its placeholders as "?", so both injected lists are cut the same way.
        const std::vector<std::string> java = swapParameterHolderByQM(m.PayloadSql);
        if (m.BatchParamFlag) {
            // In a batch function the one name injected is the batch parameter.
            std::vector<model::NameType> batch{model::NameType{m.BatchParamName, "string", "", 0, 0, 0}};
            m.PayloadSqlInjected = injectSqlFields(m.PayloadSql, batch, true);
            m.PayloadSqlJavaInjected = injectSqlFields(java, batch, true);
        } else {
            m.PayloadSqlInjected = injectSqlFields(m.PayloadSql, injected, false);
            m.PayloadSqlJavaInjected = injectSqlFields(java, injected, false);
        }
    }

    // This is the offset in s just past the closing payload delimiter: pre = 10, ple = 20 and ">>"
    // give 32.
    size_t pos = pre + ple + delim.close.size();

    // A code payload may be followed by a text block, with only whitespace between.
    if (kind == PayloadKind::Code) {
        Rest rest = s.advance(pos);
        // A "[[" without its "]]" still sets Payload3PFlag, but leaves Payload3P empty and pos
        // unmoved.
        if (matchesStarter(rest, isBlank, "[[")) {
            util::Snip block = rest.delimited("[[", "]]");
            m.Payload3PFlag = true;
            if (block.end >= 0) {
                m.Payload3P = std::string(block.res);
                // The extra 2 skips the closing "]]".
                pos += static_cast<size_t>(block.end) + 2;
            }
        }
    }

    auto end = grokTrailingBlocks(s, pos, m, con);
    if (!end) {
        // Skipping whitespace makes the error point at the first byte of the failing block, not at
        // the blanks before it.
        size_t block = pos;
        while (block < text.size() && util::SpaceAt(text, block) > 0) block += util::SpaceAt(text, block);
        return at(s.offset() + block, end.error());
    }

    // The lists grew one entry at a time: give back the room they did not use.
    for (auto* lines : {&m.PayloadSql, &m.PayloadSqlInjected, &m.PayloadSqlJavaInjected}) lines->shrink_to_fit();
    m.Where.sqlLines.shrink_to_fit();
    m.Where.params.shrink_to_fit();
    // The effect of AddFunc, without copying the record.
    envelope.FuncList.push_back(std::move(m));
    return *end;
}

}  // namespace parse
