#include "dbcheck/connection.h"

#include <libpq-fe.h>

#include <cstdlib>

#include "util/format.h"

namespace dbcheck {

namespace {

// One libpq result, freed with its owner.
struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

std::string field(const PGresult* r, int code) {
    const char* v = PQresultErrorField(r, code);
    return v ? v : "";
}

// libpq's multi-line messages as one line.
std::string oneLine(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == '\n' || c == '\t' || c == '\r' || c == ' ') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

constexpr const char* kRollback = "ROLLBACK";
// A new transaction: read-only, and a table locked by someone else makes
// the prepare fail rather than wait for ever.
constexpr const char* kBegin[] = {"BEGIN TRANSACTION READ ONLY", "SET LOCAL lock_timeout = '10s'"};

bool send(PGconn* conn, const char* command) {
    return PQsendQueryParams(conn, command, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}
bool sendBegin(PGconn* conn) { return send(conn, kBegin[0]) && send(conn, kBegin[1]); }

// Why the commands of kBegin, whose results start at rs[first], failed; empty when they did not.
std::string refusal(const std::vector<PgResult>& rs, size_t first) {
    for (size_t i = first; i < first + 2; ++i)
        if (PQresultStatus(rs[i].get()) != PGRES_COMMAND_OK)
            return "-db: the server refuses a read-only transaction: " + oneLine(PQresultErrorMessage(rs[i].get()));
    return "";
}

// Reads the results of a pipeline up to and including its syncs-th sync:
// one result per command, in order, and the syncs as results of their own.
bool readPipeline(PGconn* conn, int syncs, std::vector<PgResult>& out) {
    int nulls = 0;
    while (syncs > 0) {
        PGresult* r = PQgetResult(conn);
        if (r == nullptr) {
            // One NULL ends each command's results; two in a row mean nothing is coming.
            if (++nulls > 1 || PQstatus(conn) == CONNECTION_BAD) return false;
            continue;
        }
        nulls = 0;
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) --syncs;
        out.emplace_back(r);
    }
    return PQstatus(conn) == CONNECTION_OK;
}

}  // namespace

util::Result<std::unique_ptr<Connection>> Connection::Open(const std::string& conninfo) {
    // Parse first: a connection string libpq cannot read is not echoed,
    // since the unreadable part may be a password.
    char* parseError = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &parseError);
    if (options == nullptr) {
        if (parseError) PQfreemem(parseError);
        return util::Error{"-db: the connection string is not a valid libpq connection string or URI"};
    }
    std::vector<std::string> secrets;
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o)
        if (std::string_view(o->keyword) == "password" && o->val != nullptr && *o->val != '\0')
            secrets.emplace_back(o->val);
    PQconninfoFree(options);
    if (const char* pw = std::getenv("PGPASSWORD"); pw != nullptr && *pw != '\0') secrets.emplace_back(pw);

    // Later entries override earlier ones: a timeout of our own only when
    // neither the string nor the environment sets one; positions of errors
    // count characters of UTF-8 text.
    std::vector<const char*> keys, values;
    if (std::getenv("PGCONNECT_TIMEOUT") == nullptr) {
        keys.push_back("connect_timeout");
        values.push_back("10");
    }
    keys.push_back("fallback_application_name");
    values.push_back("cvdgen");
    keys.push_back("dbname");
    values.push_back(conninfo.c_str());
    keys.push_back("client_encoding");
    values.push_back("UTF8");
    keys.push_back(nullptr);
    values.push_back(nullptr);

    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (conn == nullptr) return util::Error{"-db: out of memory while connecting"};
    std::unique_ptr<Connection> c(new Connection(conn, std::move(secrets)));
    if (PQstatus(conn) != CONNECTION_OK)
        return util::Error{c->redact(util::format("-db: cannot connect to %s: %s", c->Target(),
                                                   oneLine(PQerrorMessage(conn))))};
    std::vector<PgResult> rs;
    if (PQenterPipelineMode(conn) != 1 || !sendBegin(conn) || PQpipelineSync(conn) != 1 || !readPipeline(conn, 1, rs) ||
        rs.size() != 3)
        return c->lost("starting the read-only transaction");
    if (std::string why = refusal(rs, 0); !why.empty()) return util::Error{c->redact(why)};
    return c;
}

Connection::~Connection() {
    // Closing the connection rolls the transaction back as well; say it.
    if (PQstatus(conn_) == CONNECTION_OK && PQpipelineStatus(conn_) == PQ_PIPELINE_ON &&
        send(conn_, kRollback) && PQpipelineSync(conn_) == 1) {
        for (int i = 0; i < 3; ++i) PgResult r(PQgetResult(conn_));
    }
    PQfinish(conn_);
}

std::string Connection::Target() const {
    const char* host = PQhost(conn_);
    const char* port = PQport(conn_);
    const char* db = PQdb(conn_);
    const char* user = PQuser(conn_);
    std::string where = host && *host ? host : "localhost";
    if (!where.empty() && where[0] == '/') where = "socket " + where;
    if (port && *port) where += util::format(":%s", port);
    return util::format("%s (database %q, user %q)", where, db ? db : "", user ? user : "");
}

std::string Connection::redact(std::string text) const {
    for (const std::string& s : secrets_) {
        for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 3)) text.replace(at, s.size(), "***");
    }
    return text;
}

util::Error Connection::lost(const std::string& what) const {
    return util::Error{redact(util::format("-db: lost the connection to %s while %s: %s", Target(), what,
                                            oneLine(PQerrorMessage(conn_))))};
}


util::Result<Described> Connection::Describe(const std::string& sql) {
    // One round trip: prepare and describe in the open read-only
    // transaction. A rejected statement aborts it: the next round trip
    // first rolls it back and begins another.
    const bool renew = aborted_;
    bool sent = (!renew || (send(conn_, kRollback) && sendBegin(conn_))) &&
                PQsendPrepare(conn_, "", sql.c_str(), 0, nullptr) == 1 && PQsendDescribePrepared(conn_, "") == 1 &&
                PQpipelineSync(conn_) == 1;
    std::vector<PgResult> all;
    const size_t first = renew ? 3 : 0;
    if (!sent || !readPipeline(conn_, 1, all) || all.size() != first + 3) return lost("preparing a statement");
    if (renew) {
        if (PQresultStatus(all[0].get()) != PGRES_COMMAND_OK) return lost("rolling back");
        if (std::string why = refusal(all, 1); !why.empty()) return util::Error{redact(why)};
        aborted_ = false;
    }
    std::vector<PgResult> rs(std::make_move_iterator(all.begin() + first), std::make_move_iterator(all.end()));
    const PGresult* prepared = rs[0].get();
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) {
        aborted_ = true;
        Rejection rej{redact(field(prepared, PG_DIAG_MESSAGE_PRIMARY)), field(prepared, PG_DIAG_SQLSTATE), 0};
        if (std::string pos = field(prepared, PG_DIAG_STATEMENT_POSITION); !pos.empty()) rej.position = std::atoi(pos.c_str());
        return Described{std::move(rej)};
    }
    const PGresult* d = rs[1].get();
    if (PQresultStatus(d) != PGRES_COMMAND_OK) return lost("describing a statement");
    Statement st;
    for (int i = 0; i < PQnparams(d); ++i) st.params.push_back(PQparamtype(d, i));
    for (int i = 0; i < PQnfields(d); ++i)
        st.columns.push_back(Column{PQfname(d, i), PQftype(d, i), PQftable(d, i), PQftablecol(d, i)});
    return Described{std::move(st)};
}

util::Result<std::optional<bool>> Connection::NotNull(TypeOid table, int col) {
    if (table == 0 || col <= 0) return std::optional<bool>{};
    auto it = notNull_.find(table);
    if (it == notNull_.end()) {
        // Views and other relations declare nothing about NULL: only tables count.
        static constexpr const char* kColumns =
            "SELECT a.attnum, a.attnotnull, c.relkind IN ('r', 'p', 'f') FROM pg_catalog.pg_attribute a "
            "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
            "WHERE a.attrelid = $1 AND a.attnum > 0 AND NOT a.attisdropped";
        const Oid types[] = {26};
        std::string id = std::to_string(table);
        const char* values[] = {id.c_str()};
        bool sent = PQsendQueryParams(conn_, kColumns, 1, types, values, nullptr, nullptr, 0) == 1 &&
                    PQpipelineSync(conn_) == 1;
        std::vector<PgResult> rs;
        if (!sent || !readPipeline(conn_, 1, rs) || rs.size() != 2) return lost("reading the catalogue");
        const PGresult* r = rs[0].get();
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            return util::Error{redact("-db: cannot read the catalogue: " + oneLine(PQresultErrorMessage(r)))};
        std::map<int, std::optional<bool>> cols;
        for (int row = 0; row < PQntuples(r); ++row) {
            bool isTable = PQgetvalue(r, row, 2)[0] == 't';
            cols[std::atoi(PQgetvalue(r, row, 0))] =
                isTable ? std::optional<bool>(PQgetvalue(r, row, 1)[0] == 't') : std::nullopt;
        }
        it = notNull_.emplace(table, std::move(cols)).first;
    }
    auto c = it->second.find(col);
    return c == it->second.end() ? std::optional<bool>{} : c->second;
}

}  // namespace dbcheck
