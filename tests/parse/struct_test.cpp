// The struct statement: members and their kinds, the record added, and the
// reasons that turn a struct statement into the loop's no-match error.
#include "grok_helpers.h"
#include "util/format.h"

namespace {

using cvdtest::grokOk;

// The kind fields of a member in one line.
std::string kind(const model::BeanMember& m) {
    // The three numbers print as one run of digits, so #012 is I0=0, I1=1, I2=2; valuenotbuiltin
    // prints whenever MapValueTypeIsBuiltinGoType is unset.
    std::string s = m.N + ":" + m.T + " #" + std::to_string(m.I0) + std::to_string(m.I1) + std::to_string(m.I2);
    if (m.P) s += " P";
    if (m.NullType) s += " null";
    if (m.ListFlag) s += " list=" + m.ListType;
    if (m.MapFlag) s += " map";
    if (m.MapOfListsFlag) s += " maplists";
    if (!m.MapKeyType.empty() || !m.MapValueType.empty()) s += " " + m.MapKeyType + "->" + m.MapValueType;
    if (!m.MapValueTypeIsBuiltinGoType) s += " valuenotbuiltin";
    return s;
}

TEST(Struct, MembersAndTheirKinds) {
    // The blank line and the single-word line yield no member, and the numbers count members only:
    // Qualified, the fourth, gets 3, 4 and 5. A type of two words, "some type", is kept whole.
    model::Envelope e = grokOk(
        "type Customer struct {\n"
        "   Id int\n"
        "\n"
        "   skipped\n"
        "\tName    NullString\n"
        "   Tags []string\n"
        "   Qualified sql.NullString\n"
        "   Counts map[string]int\n"
        "   Groups map [ int ] [] Customer\n"
        "   Spaced some type\n"
        "}\n");
    ASSERT_EQ(e.BeanList.size(), 1u);
    const model::Bean& b = e.BeanList[0];
    EXPECT_EQ(b.Name, "Customer");
    EXPECT_EQ(model::PlacementOf(b.Place).Package, "shop");
    EXPECT_EQ(model::PlacementOf(b.Place).EnvelopeName, "orders");
    EXPECT_FALSE(b.IsPlainBeanFlag);
    std::vector<std::string> got;
    for (const auto& m : b.BeanMemberList) got.push_back(kind(m));
    // Among these members P is set for int, NullString and sql.NullString only, and the value flag
    // is unset only for Groups.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Id:int #012 P",
                       "Name:NullString #123 P null",
                       "Tags:[]string #234 list=string",
                       "Qualified:sql.NullString #345 P",
                       "Counts:map[string]int #456 map string->int",
                       "Groups:map [ int ] [] Customer #567 maplists int->Customer valuenotbuiltin",
                       "Spaced:some type #678",
                   }));
    // Nlc is the member name in lower case.
    EXPECT_EQ(b.BeanMemberList[1].Nlc, "name");
    EXPECT_EQ(b.BeanMemberList.back().S, " ");
}

TEST(Struct, PackageAtTheMomentOfTheStatement) {
    // Each struct takes the package in force when its statement is read, and an empty struct is a
    // plain bean with no members.
    model::Envelope e = grokOk("type A struct {}\npackage billing\ntype B struct { x int }\n");
    ASSERT_EQ(e.BeanList.size(), 2u);
    EXPECT_EQ(model::PlacementOf(e.BeanList[0].Place).Package, "shop");
    EXPECT_TRUE(e.BeanList[0].IsPlainBeanFlag);
    EXPECT_TRUE(e.BeanList[0].BeanMemberList.empty());
    EXPECT_EQ(e.BeanList[1].Name, "B");
    EXPECT_EQ(model::PlacementOf(e.BeanList[1].Place).Package, "billing");
}

TEST(Struct, ReasonsReportedBeforeTheNoMatchError) {
    const std::pair<const char*, const char*> cases[] = {
        {"type A struct {\n  x *int\n}\n", "Unacceptable characters in the member list: * "},
        {"type A struct {\n  x int // note\n}\n", "Unacceptable characters in the member list: // "},
        {"type A struct {\n  x int\n", "struct: no closing delimiter '}' "},
        {"type A struct {\n  x mapping\n}\n", "convertBeanMemberString mapping: invalid map type"},
        {"type A struct {\n  x map[string]\n}\n", "convertBeanMemberString map[string]: invalid map type"},
    };
    for (const auto& [text, reason] : cases) {
        // Each row gets its own console, so only its reason line is compared; the loop then
        // reports the whole text, quoted, as no match.
        util::StringConsole con;
        std::string err = cvdtest::grokError(text, con);
        EXPECT_EQ(con.out(), std::string("Reasons(s) : [") + reason + "]\n") << text;
        EXPECT_EQ(err, "PARSE ERROR! No match for: " + util::Quote(text) + "\n") << text;
    }
}

TEST(Struct, ReaderReasonsAndConsumedBytes) {
    model::Envelope e;
    // Called directly, grokStruct needs an envelope that Init has set up; the outcome gives the
    // reason in warn and the consumed bytes in p.
    e.Init("orders", "shop/", "src/");
    cvdtest::Text noBrace("type A struct\n");
    EXPECT_EQ(parse::grokStruct(noBrace.rest(), e, cvdtest::unread()).warn, "struct: no opening delimiter '{' ");
    cvdtest::Text badName("type A-b struct { x int }");
    EXPECT_EQ(parse::grokStruct(badName.rest(), e, cvdtest::unread()).warn,
              "Unacceptable characters in the structId \"A-b\" : \"-\" ");
    // Square brackets may stand in the name (the loop's starter lets none through).
    cvdtest::Text good("type A[] struct { x int } trailing");
    parse::StructOutcome out = parse::grokStruct(good.rest(), e, cvdtest::unread());
    EXPECT_EQ(out.warn, "");
    // p ends at the closing brace, leaving " trailing" unread.
    EXPECT_EQ(out.p, std::string("type A[] struct { x int }").size());
    ASSERT_EQ(e.BeanList.size(), 1u);
    EXPECT_EQ(e.BeanList[0].Name, "A[]");
}

TEST(Struct, TraceLines) {
    util::StringConsole con(util::Verbosity::Trace);
    ASSERT_TRUE(parse::convertBeanMemberString("\n  Id int\n  one\n  Tags []string\n", con).ok());
    EXPECT_EQ(con.out(),
              "1) {n=Id} {t=int} {p=true} {nlc=id}\n"
              "3) {n=Tags} {t=[]string} {p=false} {nlc=tags}\n");
}

}  // namespace
