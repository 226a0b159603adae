// Checks against a live server. They run when CVD_TEST_DB holds a connection
// string to a database loaded with schema.sql (tests/dbcheck/run.sh does
// that with a private server); otherwise they are skipped.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>

#include "dbcheck/dbcheck.h"
#include "parse/parse.h"
#include "util/console.h"
#include "util/format.h"

namespace {

const char* conninfo() { return std::getenv("CVD_TEST_DB"); }

#define NEED_SERVER() \
    if (conninfo() == nullptr) GTEST_SKIP() << "CVD_TEST_DB is not set"

model::Envelope grok(const std::string& def) {
    util::StringConsole con;
    auto env = parse::Grok(def, "t", "./", "src/", con);
    EXPECT_TRUE(env.ok()) << (env.ok() ? "" : env.error().message);
    return env.ok() ? std::move(env.value()) : model::Envelope{};
}

// One line per finding: severity, function, SQL line:byte, message.
std::vector<std::string> lines(const model::Envelope& env, const dbcheck::Report& r) {
    std::vector<std::string> out;
    for (const dbcheck::Finding& f : r.findings) {
        const char* sev = f.severity == dbcheck::Severity::Error     ? "error"
                          : f.severity == dbcheck::Severity::Warning ? "warning"
                                                                     : "note";
        out.push_back(util::format("%s %d:%d %s", sev, f.spot.line, f.spot.at, f.message));
    }
    return out;
}

constexpr const char* kRecords = R"(package p
type Person struct {
    Id      int
    Name    string
    Nick    sql.NullString
    Born    time.Time
    Balance float64
}
type Line struct {
    Item string
    Qty  int
}
)";

TEST(Server, EachFindingWhereItBelongs) {
    NEED_SERVER();
    auto checker = dbcheck::Checker::Connect(conninfo());
    ASSERT_TRUE(checker.ok()) << checker.error().message;
    const std::string input = std::string(kRecords) + R"(
func Syntax() Person <<
  selct id, name, nick, born, balance
    from person
>>
func NoTable() int <<
select count(*)
  from persons
>>
func NoColumn(id int) string <<
select name from person where ident = $1
>>
func Placeholders(id int, name string) string <<
select name from person where id = $1
>>
func ParamType(id string) string <<
select name from person where id = $1
>>
func TooFewColumns() []Person <<
select id, name from person
>>
func WrongType() []Line <<
select item, item from "Order Line"
>>
func Nullable() map[int]string <<
select id, nick from person
>>
func Narrow() []int32 <<
select big from person
>>
func VoidSelect(id int) <<
select name from person where id = $1
>>
func NoValue(tab injection) int <<
select count(*) from tab
>>
func BadValue(tab injection) int <<
select count(*) from tab
>>
run {{
    tab := "person; drop table person"
}}
func Injected(tab injection) int <<
select count(*)
  from tab where nosuch = 1
>>
run {{
    tab := "person"
}}
)";
    model::Envelope env = grok(input);
    dbcheck::Report r = checker->Check(env, "se");
    EXPECT_FALSE(r.fault);
    std::vector<std::string> want = {
        "error 0:2 Syntax: the server rejects the SQL: syntax error at or near \"selct\"",
        "error 1:7 NoTable: the server rejects the SQL: relation \"persons\" does not exist",
        "error 0:30 NoColumn: the server rejects the SQL: column \"ident\" does not exist",
        "error 0:0 Placeholders: the server finds placeholders up to $1, but the function binds 2 values",
        "warning 0:0 ParamType: $1 is integer to the server, but parameter id is string",
        "error 0:0 TooFewColumns: the query returns 2 columns, but the result []Person reads 5",
        "error 0:0 WrongType: column 2 (item) is text, which member Qty (int) cannot hold",
        "warning 0:0 Nullable: column 2 (nick) can be NULL, which the map value (string) cannot hold; use "
        "sql.NullString",
        "warning 0:0 Narrow: column 1 (big) is bigint, whose values may not fit the result (int32)",
        "warning 0:0 VoidSelect: the function has no result, but the query returns 1 column",
        "note 0:0 NoValue: not checked against the database: its run block assigns no string literal to the "
        "injected name tab",
        "note 0:0 BadValue: not checked against the database: the run block gives the injected name tab the value "
        "\"person; drop table person\", which is not an SQL name",
        "error 1:17 Injected: the server rejects the SQL: column \"nosuch\" does not exist",
    };
    EXPECT_EQ(lines(env, r), want);
    // Located: the offset into the parsed text lands on the same bytes.
    for (const dbcheck::Finding& f : r.findings) {
        util::Finding located = dbcheck::Located(f, env);
        ASSERT_TRUE(located.where) << f.message;
        EXPECT_EQ(input.substr(located.where->offset, 6), env.FuncList[f.func].PayloadSql[f.spot.line].substr(f.spot.at, 6));
    }
}

TEST(Server, CleanDefinitionsOfEveryKindGiveNoFinding) {
    NEED_SERVER();
    auto checker = dbcheck::Checker::Connect(conninfo());
    ASSERT_TRUE(checker.ok()) << checker.error().message;
    model::Envelope env = grok(std::string(kRecords) + R"(
func One(id int) Person <<
select id, name, nick, born, balance
  from person
 where id = $1
>>
func All() []Person <<
select id, name, nick, born, balance from person order by id
>>
func Stream() chan Person <<
select id, name, nick, born, balance from person
>>
func Count() int <<
select count(*) from person
>>
func Names() []string <<
select name from person
>>
func Nicks() []sql.NullString <<
select nick from person_names
>>
func NickOrName() []string <<
select coalesce(nick, name) from person
>>
func ByItem() map[string]Line <<
select item, item, qty from "Order Line"
>>
func ItemsById() map[int][]string <<
select id, item from "Order Line"
>>
func Balance(id int) float64 <<
select balance from person where id = $1
>>
func Born(born time.Time, big int64) []int <<
select id from person where born = $1 and big > $2
>>
func Rename(id int, name string) <<
update person set name = $2 where id = $1
>>
func AddLines(lines []Line) <<
insert into "Order Line" (id, item, qty) values (1, $1, $2)
>>
func CountIn(tab injection) int <<
select count(*) from tab
>>
run {{
    tab := "person"
}}
func Clear(tabs []injection) <<
delete from tabs
>>
run {{
    tabs := []string{"person", "public.person"}
}}
func Code() int {{
    return 1, nil
}}
)");
    dbcheck::Report r = checker->Check(env, "jt");
    EXPECT_FALSE(r.fault);
    EXPECT_EQ(lines(env, r), std::vector<std::string>{});
}

TEST(Server, JavaGettersUnderJt) {
    NEED_SERVER();
    auto checker = dbcheck::Checker::Connect(conninfo());
    ASSERT_TRUE(checker.ok()) << checker.error().message;
    model::Envelope env = grok("package p\nfunc Big() []int <<\nselect big from person\n>>\n");
    EXPECT_EQ(lines(env, checker->Check(env, "se")), std::vector<std::string>{});
    EXPECT_EQ(lines(env, checker->Check(env, "jt")),
              std::vector<std::string>{"warning 0:0 Big: column 1 (big) is bigint, whose values may not fit the Java "
                                       "Integer that the result (int) is read into"});
}

TEST(Server, ChangesNothingOnTheServer) {
    NEED_SERVER();
    auto checker = dbcheck::Checker::Connect(conninfo());
    ASSERT_TRUE(checker.ok()) << checker.error().message;
    model::Envelope env = grok("package p\nfunc Make() <<\ncreate table made_by_check (n int)\n>>\n"
                               "func Drop() <<\ndrop table person\n>>\n");
    EXPECT_EQ(lines(env, checker->Check(env, "se")), std::vector<std::string>{});
    PGconn* c = PQconnectdb(conninfo());
    PGresult* r = PQexec(c, "select to_regclass('made_by_check') is null, to_regclass('person') is not null");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "t");
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "t");
    PQclear(r);
    PQfinish(c);
}

TEST(Server, UnreachableServerAndBadCredentialsNeverShowThePassword) {
    NEED_SERVER();
    const std::string port = std::getenv("PGPORT") ? std::getenv("PGPORT") : "5432";
    struct Case {
        std::string conninfo;
        std::string says;
    };
    const Case cases[] = {
        {"host=127.0.0.1 port=1 password=s3cret-pw", "-db: cannot connect to 127.0.0.1:1"},
        {"postgresql://cvdgen:s3cret-pw@127.0.0.1:" + port + "/dbcheck", "password authentication failed"},
        {"host=127.0.0.1 password=s3cret-pw junk", "-db: the connection string is not a valid"},
    };
    for (const Case& c : cases) {
        auto checker = dbcheck::Checker::Connect(c.conninfo);
        ASSERT_FALSE(checker.ok()) << c.conninfo;
        EXPECT_NE(checker.error().message.find(c.says), std::string::npos) << checker.error().message;
        EXPECT_EQ(checker.error().message.find("s3cret"), std::string::npos) << checker.error().message;
    }
}

TEST(Server, LostConnectionNamesTheFunctionsNotChecked) {
    NEED_SERVER();
    auto checker = dbcheck::Checker::Connect(std::string(conninfo()) + " application_name=cvdgen-lost");
    ASSERT_TRUE(checker.ok()) << checker.error().message;
    PGconn* c = PQconnectdb(conninfo());
    PGresult* r = PQexec(c, "select pg_terminate_backend(pid) from pg_stat_activity "
                            "where application_name = 'cvdgen-lost'");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQfinish(c);
    model::Envelope env = grok("package p\nfunc A() int <<\nselect 1\n>>\nfunc B() int {{ return 1, nil }}\n"
                               "func C() int <<\nselect 2\n>>\n");
    dbcheck::Report rep = checker->Check(env, "se");
    ASSERT_TRUE(rep.fault);
    EXPECT_NE(rep.fault->message.find("-db: lost the connection"), std::string::npos) << rep.fault->message;
    EXPECT_EQ(rep.unchecked, (std::vector<std::string>{"A", "C"}));
}

}  // namespace
