// Parameter lists and SQL field injection.
#include "grok_helpers.h"

namespace {

using Lines = std::vector<std::string>;

std::string entries(const std::vector<model::NameType>& l) {
    std::string s;
    for (const auto& nt : l)
        s += nt.N + ":" + nt.T + ":" + std::to_string(nt.I0) + std::to_string(nt.I1) + std::to_string(nt.I2) + " ";
    return s;
}

TEST(ParamString, EntriesWithPositionsAlsoOverSeveralLines) {
    for (const char* params : {"a int, b string", "\n  a\tint\n ,\n b   string\n\n"}) {
        model::Func m;
        m.Name = "f";
        ASSERT_FALSE(parse::convertParamString(m, params).has_value()) << params;
        EXPECT_EQ(entries(m.AllParamList()), "a:int:012 b:string:123 ") << params;
        EXPECT_FALSE(m.BatchParamFlag);
    }
    EXPECT_EQ(parse::splitParamString(" a  int ,\n\tb string "), (Lines{"a int", "b string"}));
}

TEST(ParamString, BatchParameterFromAListType) {
    for (const char* type : {"[]Customer", "[][]Customer"}) {
        model::Func m;
        m.Name = "f";
        ASSERT_FALSE(parse::convertParamString(m, std::string("rows ") + type).has_value()) << type;
        EXPECT_TRUE(m.BatchParamFlag);
        EXPECT_EQ(m.BatchParamName, "rows");
        EXPECT_EQ(m.BatchParamType, "Customer");
        // The entry keeps its declared type.
        EXPECT_EQ(entries(m.QueryParamList()), std::string("rows:") + type + ":012 ");
    }
}

TEST(ParamString, EntriesThatAreNotOneNameAndOneType) {
    const std::pair<const char*, std::string> cases[] = {
        {"a int,", " \"a int,\" has odd number of parameters/types in func \"f\""},
        {"a", " \"a\" has odd number of parameters/types in func \"f\""},
        {"a int, , b int", " \"a int, , b int\" has odd number of parameters/types in func \"f\""},
        // A missing comma is reported, not read as something else.
        {"a int b string",
         " \"a int b string\" has more than one parameter/type pair in \"a int b string\" in func \"f\" (missing "
         "comma?)"},
    };
    for (const auto& [params, want] : cases) {
        model::Func m;
        m.Name = "f";
        auto err = parse::convertParamString(m, params);
        ASSERT_TRUE(err.has_value()) << params;
        EXPECT_EQ(err->message, want);
    }
}

model::NameType param(const char* name) { return {name, "injection", "", 0, 1, 2}; }

TEST(Injection, FragmentsPerLineAndName) {
    struct Case {
        Lines sql;
        std::vector<model::NameType> params;
        bool batch;
        Lines want;
    };
    const Case cases[] = {
        {{"select * from tname", "  where id = $1"},
         {param("tname")},
         false,
         {"\"select * from \"", "tname", "\"  where id = $1\""}},
        {{"select * from tname", "  where id = $1"},
         {param("tname")},
         true,
         {"\"select * from \"", "_tname", "\"  where id = $1\""}},
        // A name alone on an indented line follows the previous literal directly.
        {{"select a from t", "    tname", " where b"},
         {param("tname")},
         false,
         {"\"select a from t\"", "tname", "\" where b\""}},
        // Names inside longer words are injected too; trailing blanks go.
        {{"select width, id   "}, {param("id")}, false, {"\"select w\"", "id", "\"th, \"", "id"}},
        // Whitespace between two names is dropped; the first fragment stays, even empty.
        {{"a b"}, {param("a"), param("b")}, false, {"\"\"", "a", "b"}},
        // A later name is searched in names injected before; of the two
        // empty fragments then left at the end, only the first goes.
        {{"x tname"}, {param("tname"), param("name")}, false, {"\"x \"", "t", "name", "\"\""}},
        // Every occurrence in one line, next to each other.
        {{"(t)(t) t"}, {param("t")}, false, {"\"(\"", "t", "\")(\"", "t", "\") \"", "t"}},
        {{}, {param("a")}, false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse::injectSqlFields(c.sql, c.params, c.batch), c.want);
}

TEST(Injection, OfTwoBlankFragmentsInARowOnlyTheFirstGoes) {
    parse::Quos head("a", true);
    head.next = std::make_unique<parse::Quos>("", true);
    head.next->next = std::make_unique<parse::Quos>("  ", true);
    head.next->next->next = std::make_unique<parse::Quos>("b", false);
    parse::removeSpacesLL(&head);
    Lines bodies;
    for (const parse::Quos* q = &head; q; q = q->next.get()) bodies.push_back(q->body);
    EXPECT_EQ(bodies, (Lines{"a", "  ", "b"}));
}

}  // namespace
