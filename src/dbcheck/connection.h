// One libpq connection for checking SQL: every statement is prepared
// unnamed and described inside a read-only transaction that is never
// committed (rolled back after a rejected statement and at the end), so
// nothing is executed and nothing changes on the server.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dbcheck/types.h"
#include "util/result.h"

struct pg_conn;

namespace dbcheck {

// What the server says about one result column.
struct Column {
    std::string name;
    TypeOid type = 0;
    TypeOid table = 0;  // 0 for an expression
    int tableColumn = 0;
};

// A prepared statement's description.
struct Statement {
    std::vector<TypeOid> params;
    std::vector<Column> columns;
};

// The server rejected the SQL.
struct Rejection {
    std::string message;   // the primary message
    std::string sqlstate;
    int position = 0;      // 1-based character in the SQL, 0 for none
};

using Described = std::variant<Statement, Rejection>;

class Connection {
public:
    // Connects with a libpq connection string or URI (libpq's PG*
    // environment variables fill in the rest). Errors never show a password.
    static util::Result<std::unique_ptr<Connection>> Open(const std::string& conninfo);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Prepares and describes sql. An Error means the connection is gone.
    util::Result<Described> Describe(const std::string& sql);

    // Whether column col of table is declared NOT NULL; nullopt when that is
    // not known (a view, a column the catalogue does not list). Cached per table.
    util::Result<std::optional<bool>> NotNull(TypeOid table, int col);

    // "host:port, database "d", user "u"", for messages.
    std::string Target() const;

private:
    explicit Connection(pg_conn* conn, std::vector<std::string> secrets)
        : conn_(conn), secrets_(std::move(secrets)) {}
    util::Error lost(const std::string& what) const;
    std::string redact(std::string text) const;

    pg_conn* conn_;
    std::vector<std::string> secrets_;  // passwords never to be shown
    bool aborted_ = false;              // a rejected statement ended the transaction's use
    std::map<TypeOid, std::map<int, std::optional<bool>>> notNull_;
};

}  // namespace dbcheck
