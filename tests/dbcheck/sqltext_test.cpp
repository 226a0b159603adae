#include "dbcheck/sqltext.h"

#include <gtest/gtest.h>

#include "parse/parse.h"
#include "util/console.h"

namespace {

model::Func parseOne(const std::string& def) {
    util::StringConsole con;
    auto env = parse::Grok("package p\n" + def, "t", "./", "src/", con);
    EXPECT_TRUE(env.ok()) << (env.ok() ? "" : env.error().message);
    return env.value().FuncList.at(0);
}

TEST(SqlText, JoinsTheLinesAsTheGeneratedCodeDoes) {
    model::Func f = parseOne("func F(id int) <<\n  select a\n   from t where id = $1\n>>\n");
    auto s = dbcheck::SqlText::Build(f, {});
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->text(), "  select a   from t where id = $1");
    // Character 14 is the f of "from": line 1, byte 3.
    dbcheck::SqlSpot spot = s->spotOfPosition(14);
    EXPECT_EQ(spot.line, 1u);
    EXPECT_EQ(spot.at, 3u);
    spot = s->spotOfPosition(0);
    EXPECT_EQ(spot.line, 0u);
    EXPECT_EQ(spot.at, 0u);
    // Past the end: the end of the last line.
    spot = s->spotOfPosition(500);
    EXPECT_EQ(spot.line, 1u);
    EXPECT_EQ(spot.at, 23u);
}

TEST(SqlText, InjectedValuesAndCharacterPositions) {
    model::Func f = parseOne("func F(tab injection) <<\nselect 'é' from tab\n  wher x\n>>\n");
    auto missing = dbcheck::SqlText::Build(f, {});
    EXPECT_FALSE(missing.ok());
    auto s = dbcheck::SqlText::Build(f, {{"tab", "public.customer"}});
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s->text(), "select 'é' from public.customer  wher x");
    // A position inside the value points at the name in the definition.
    dbcheck::SqlSpot spot = s->spotOfPosition(20);
    EXPECT_EQ(spot.line, 0u);
    EXPECT_EQ(spot.at, 17u);
    // The second occurrence of a name on a line has its own place.
    model::Func twice = parseOne("func G(tb injection) <<\n  select 1 from tb join tb using (id)\n>>\n");
    auto s2 = dbcheck::SqlText::Build(twice, {{"tb", "abc"}});
    ASSERT_TRUE(s2.ok());
    EXPECT_EQ(s2->text(), "  select 1 from abc join abc using (id)");
    EXPECT_EQ(s2->spotOfPosition(26).at, 24u);
    EXPECT_EQ(s2->spotOfPosition(30).at, 27u);
    // "wher" is character 34; the é before it counts once but takes two bytes.
    spot = s->spotOfPosition(34);
    EXPECT_EQ(spot.line, 1u);
    EXPECT_EQ(spot.at, 2u);
}

}  // namespace
