#include "dbcheck/runvalues.h"

#include <gtest/gtest.h>

namespace {

using Values = std::optional<std::vector<std::string>>;

TEST(RunValues, StringLiteralsAssignedToTheName) {
    struct Case {
        const char* code;
        Values want;
    };
    const Case cases[] = {
        {"\n    tname := \"customer\"\n", Values{{"customer"}}},
        {"var tname string = `public.customer`", Values{{"public.customer"}}},
        {"var tname = \"a\\\"b\"", Values{{"a\"b"}}},
        {"x := 1\ntname = \"orders\"", Values{{"orders"}}},
        {"cols := []string{ \"a\",\n  \"b\", }", std::nullopt},  // not the name asked for
        {"tname := []string{\"a\", `b`}", Values{{"a", "b"}}},
        // Longer names, comparisons and non-literals are not assignments of a literal.
        {"mytname := \"x\"\ntnames := \"y\"", std::nullopt},
        {"if tname == \"x\" {}", std::nullopt},
        {"tname := pick()", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dbcheck::AssignedStrings(c.code, "tname"), c.want) << c.code;
}

TEST(RunValues, SqlNames) {
    for (const char* ok : {"customer", "public.customer", "_x1", "a.b.c"}) EXPECT_TRUE(dbcheck::IsSqlName(ok)) << ok;
    for (const char* bad : {"", "1a", "a.", ".a", "a..b", "a b", "a;drop table x", "\"A\""})
        EXPECT_FALSE(dbcheck::IsSqlName(bad)) << bad;
}

}  // namespace
