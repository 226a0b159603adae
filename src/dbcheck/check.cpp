/*
 * Checks each SQL function of an envelope against the server. Check walks FuncList, asks
 * injectedValues for the value sets of any injected names, builds one SQL text per set and hands
 * each to a FunctionCheck made for that function. FunctionCheck has the Connection describe the
 * statement, compares its placeholders with paramSlots and its columns with resultSlots, and
 * appends findings to the Report that all checks share. Once the connection breaks, report.fault
 * is set, the current function and every later one with SQL go to report.unchecked, and nothing
 * more is sent.
 */
#include <set>

#include "dbcheck/connection.h"
#include "dbcheck/dbcheck.h"
#include "dbcheck/runvalues.h"
#include "dbcheck/types.h"
#include "emit/translate.h"
#include "util/format.h"

namespace dbcheck {

namespace {

// What reads one result column, or what one placeholder binds.
struct Slot {
    std::string label;  // "member Email", "the result", "parameter id"
    std::string goType;
};

// The slots the generated code scans a row into; nullopt when it reads no
// columns the checks understand (blob and clob results).
std::optional<std::vector<Slot>> resultSlots(const model::Func& f) {
    std::vector<Slot> slots;
    // Void and batch functions get an empty list, which checkColumns reads as "expects no
    // columns"; the batch test comes before the blob test.
    if (f.ReturnsVoidFlag || f.BatchParamFlag) return slots;
    if (f.ReturnsBlobFlag || f.ReturnsClobFlag) return std::nullopt;
    // The map key is scanned first, so it takes column 1 and the value or bean members follow it.
    if (f.ReturnsMapFlag || f.ReturnsMapOfListsFlag) slots.push_back({"the map key", f.ReturnMapKeyType});
    if (f.ReturnTypeIsBuiltinGoType) {
        // A builtin result reads a single column whose Go type comes from the list, the channel,
        // the map value or the plain return type, tested in that order.
        std::string t = f.ReturnsListFlag                              ? f.ReturnListType
                        : f.ReturnsChanFlag                            ? f.ReturnChanType
                        : f.ReturnsMapFlag || f.ReturnsMapOfListsFlag ? f.ReturnMapValueType
                                                                       : f.ReturnType;
        slots.push_back({f.ReturnsMapFlag || f.ReturnsMapOfListsFlag ? "the map value" : "the result", t});
        return slots;
    }
    // Otherwise each member of the returned bean reads one column, in the bean's member order.
    for (const model::BeanMember& m : f.ReturnBean->BeanMemberList) slots.push_back({"member " + m.N, m.T});
    return slots;
}

// The values bound to $1, $2, ... in order.
std::vector<Slot> paramSlots(const model::Func& f) {
    std::vector<Slot> slots;
    // A batch binds its bean's members in order, but a batch of injected names binds the ordinary
    // query parameters instead.
    if (f.BatchParamFlag && f.BatchParamType != "injection") {
        for (const model::BeanMember& m : f.BatchParamBean->BeanMemberList)
            slots.push_back({"member " + m.N + " of " + f.BatchParamType, m.T});
        return slots;
    }
    for (const model::NameType& p : f.QueryParamList()) slots.push_back({"parameter " + p.N, p.T});
    return slots;
}

// Column numbers are 1-based for the user: index 0 of a column named id gives "column 1 (id)".
std::string columnName(size_t i, const Column& c) { return util::format("column %d (%s)", i + 1, c.name); }

// Checks the SQL texts of one function and records findings under its index; seen_ lives as long
// as the object, so repeated messages are dropped per function only.
class FunctionCheck {
public:
    FunctionCheck(Connection& conn, const model::Func& f, size_t index, bool java, Report& report)
        : conn_(conn), f_(f), index_(index), java_(java), report_(report) {}

    // Checks one SQL text of the function; false when the connection broke.
    bool run(const SqlText& sql) {
        // A failed Describe means the connection is gone: the error becomes report.fault and false
        // makes Check stop the function.
        util::Result<Described> d = conn_.Describe(sql.text());
        if (!d.ok()) {
            report_.fault = d.error();
            return false;
        }
        // A rejection is a finding, not a fault: the connection stays usable, so the checks go on.
        if (auto* rej = std::get_if<Rejection>(&d.value())) {
            add(Severity::Error, sql.spotOfPosition(rej->position),
                util::format("%s: the server rejects the SQL: %s", f_.Name, rej->message));
            return true;
        }
        const Statement& st = std::get<Statement>(d.value());
        checkParams(st);
        return checkColumns(st);
    }

    void add(Severity s, SqlSpot spot, std::string message) {
        // The values of a batch of injected names may repeat a finding.
        if (!seen_.insert(message).second) return;
        report_.findings.push_back({s, index_, spot, std::move(message)});
    }

private:
    void checkParams(const Statement& st) {
        std::vector<Slot> slots = paramSlots(f_);
        // With the counts unequal, matching by index means nothing, so the types are not compared.
        // Example: $1 and $2 against one parameter gives "placeholders up to $2, but the function
        // binds 1 value".
        if (st.params.size() != slots.size()) {
            std::string seen = st.params.empty() ? std::string("no placeholder")
                                                 : util::format("placeholders up to $%d", st.params.size());
            add(Severity::Error, SqlStart(f_),
                util::format("%s: the server finds %s, but the function binds %d %s", f_.Name, seen, slots.size(),
                              slots.size() == 1 ? "value" : "values"));
            return;
        }
        for (size_t i = 0; i < slots.size(); ++i) {
            ServerType t = ServerTypeOf(st.params[i]);
            // A parameter type that does not fit is only a warning, unlike a column that cannot
            // hold its value.
            if (!ParamFitsGo(GoTypeOf(slots[i].goType), t))
                add(Severity::Warning, SqlStart(f_),
                    util::format("%s: $%d is %s to the server, but %s is %s", f_.Name, i + 1, t.name, slots[i].label,
                                  slots[i].goType));
        }
    }

    bool checkColumns(const Statement& st) {
        std::optional<std::vector<Slot>> slots = resultSlots(f_);
        // Blob and clob results are not checked at all.
        if (!slots) return true;
        const size_t n = st.columns.size();
        if (slots->empty()) {
            if (n != 0)
                add(Severity::Warning, SqlStart(f_),
                    util::format("%s: the function has no result, but the query returns %d %s", f_.Name, n,
                                  n == 1 ? "column" : "columns"));
            return true;
        }
        // Example: three columns read into a bean of two members gives "returns 3 columns, but the
        // result … reads 2".
        if (n != slots->size()) {
            add(Severity::Error, SqlStart(f_),
                util::format("%s: the query returns %d %s, but the result %s reads %d", f_.Name, n,
                              n == 1 ? "column" : "columns", f_.ReturnType, slots->size()));
            return true;
        }
        emit::Tables java;
        for (size_t i = 0; i < n; ++i) {
            const Column& c = st.columns[i];
            const Slot& s = (*slots)[i];
            ServerType t = ServerTypeOf(c.type);
            GoType g = GoTypeOf(s.goType);
            if (!ColumnFitsGo(g, t)) {
                add(Severity::Error, SqlStart(f_),
                    util::format("%s: %s is %s, which %s (%s) cannot hold", f_.Name, columnName(i, c), t.name, s.label,
                                  s.goType));
                continue;
            }
            // An expression's type (count(*) is bigint) says little about its values.
            const bool fromTable = c.table != 0;
            // Only table columns get the warnings about overflow, here and for Java.
            if (fromTable && MayOverflow(g, t))
                add(Severity::Warning, SqlStart(f_),
                    util::format("%s: %s is %s, whose values may not fit %s (%s)", f_.Name, columnName(i, c), t.name,
                                  s.label, s.goType));
            // Applies only to the "jt" template: a Go type that becomes Java Integer against an
            // integer column wider than 32 bits, such as bigint.
            if (fromTable && java_ && java.translateJavaType(s.goType) == "Integer" && t.family == Family::Integer && t.bits > 32)
                add(Severity::Warning, SqlStart(f_),
                    util::format("%s: %s is %s, whose values may not fit the Java Integer that %s (%s) is read into",
                                  f_.Name, columnName(i, c), t.name, s.label, s.goType));
            // Only a known Go type that cannot be NULL needs the catalogue; NotNull answers
            // nullopt for expressions, views and unlisted columns.
            if (g.known && !g.nullable) {
                util::Result<std::optional<bool>> notNull = conn_.NotNull(c.table, c.tableColumn);
                if (!notNull.ok()) {
                    report_.fault = notNull.error();
                    return false;
                }
                // Comparing the optional with false holds only when it contains false, so an
                // unknown answer gives no warning.
                if (notNull.value() == false)
                    add(Severity::Warning, SqlStart(f_),
                        util::format("%s: %s can be NULL, which %s (%s) cannot hold; use %s", f_.Name,
                                      columnName(i, c), s.label, s.goType, NullTypeFor(s.goType)));
            }
        }
        return true;
    }

    Connection& conn_;
    const model::Func& f_;
    size_t index_;
    bool java_;
    Report& report_;
    std::set<std::string> seen_;
};

// The value sets to check an injecting function with: one per element of
// a batch of names; a Note when the run block gives none.
std::optional<std::string> injectedValues(const model::Func& f, std::vector<std::map<std::string, std::string>>& sets) {
    // A function without injected names gets one empty value set, so its SQL is checked once.
    if (!f.HasInjectionParamFlag) {
        sets.emplace_back();
        return std::nullopt;
    }
    std::vector<std::string> names;
    if (f.BatchParamFlag)
        names.push_back(f.BatchParamName);
    else
        for (const model::NameType& p : f.InjectionParamList()) names.push_back(p.N);
    std::map<std::string, std::vector<std::string>> found;
    for (const std::string& n : names) {
        // A name with no string literal assigned, or only an empty list, cannot be checked, and
        // the Note says so.
        auto v = AssignedStrings(f.PayloadRun, n);
        if (!v || v->empty())
            return util::format("%s: not checked against the database: its run block assigns no string literal to "
                                 "the injected name %s",
                                 f.Name, n);
        for (const std::string& s : *v)
            if (!IsSqlName(s))
                return util::format("%s: not checked against the database: the run block gives the injected name %s "
                                     "the value %q, which is not an SQL name",
                                     f.Name, n, s);
        found[n] = *v;
    }
    if (f.BatchParamFlag) {
        // A batch gives one set per value, e.g. {"a","b"} gives two checks; otherwise only the
        // first value of each name is used, in a single set.
        for (const std::string& v : found[f.BatchParamName]) sets.push_back({{f.BatchParamName, v}});
    } else {
        std::map<std::string, std::string> one;
        for (auto& [n, v] : found) one[n] = v.front();
        sets.push_back(std::move(one));
    }
    return std::nullopt;
}

}  // namespace

util::Finding Located(const Finding& f, const model::Envelope& env) {
    util::Finding out{f.severity, f.message, std::nullopt};
    // A function index or SQL line out of range leaves the finding without a location; otherwise
    // its offset is the line's start plus spot.at.
    if (f.func < env.FuncList.size()) {
        const std::vector<size_t>& lines = env.FuncList[f.func].Where.sqlLines;
        if (f.spot.line < lines.size()) out.where = util::Location{util::TextKind::Input, lines[f.spot.line] + f.spot.at, ""};
    }
    return out;
}

Checker::Checker(std::unique_ptr<Connection> c) : conn_(std::move(c)) {}
Checker::Checker(Checker&&) noexcept = default;
Checker& Checker::operator=(Checker&&) noexcept = default;
Checker::~Checker() = default;

util::Result<Checker> Checker::Connect(const std::string& conninfo) {
    util::Result<std::unique_ptr<Connection>> c = Connection::Open(conninfo);
    if (!c.ok()) return c.error();
    return Checker(std::move(c.value()));
}

Report Checker::Check(const model::Envelope& env, std::string_view templateKey) {
    Report report;
    const bool java = templateKey == "jt";
    for (size_t i = 0; i < env.FuncList.size(); ++i) {
        const model::Func& f = env.FuncList[i];
        if (f.PayloadSql.empty()) continue;
        // After a fault the remaining functions are listed without being checked.
        if (report.fault) {
            report.unchecked.push_back(f.Name);
            continue;
        }
        FunctionCheck check(*conn_, f, i, java, report);
        std::vector<std::map<std::string, std::string>> sets;
        // A Note replaces the check when the injected values are unknown or are not SQL names.
        if (auto why = injectedValues(f, sets)) {
            check.add(Severity::Note, SqlStart(f), *why);
            continue;
        }
        for (const auto& values : sets) {
            util::Result<SqlText> sql = SqlText::Build(f, values);
            // A text that cannot be built stops the remaining value sets of this function.
            if (!sql.ok()) {
                check.add(Severity::Note, SqlStart(f),
                          util::format("%s: not checked against the database: %s", f.Name, sql.error().message));
                break;
            }
            // A broken connection lists this function as unchecked; report.fault then skips all
            // that follow.
            if (!check.run(sql.value())) {
                report.unchecked.push_back(f.Name);
                break;
            }
        }
    }
    return report;
}

}  // namespace dbcheck
