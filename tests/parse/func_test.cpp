// The function statement: payload kinds, SQL lines and their question-mark
// form, the name, the second text block, and the statement's errors.
#include "grok_helpers.h"

namespace {

using cvdtest::grokError;
using cvdtest::grokOk;
using cvdtest::onlyFunc;
using Lines = std::vector<std::string>;

// A field of a function as templates read it.
util::Value field(const model::Func& f, std::string_view name) { return *toValue(f).asComposite().field(name); }
std::string text(const model::Func& f, std::string_view name) { return std::string(field(f, name).asString()); }
Lines lines(const model::Func& f, std::string_view name) {
    Lines out;
    util::Value list = field(f, name);
    for (size_t i = 0; i < list.asComposite().size(); ++i) out.emplace_back(list.asComposite().at(i).asString());
    return out;
}

TEST(FuncPayload, TheFirstDelimiterOfTheRestDecidesTheKind) {
    struct Case {
        const char* text;
        bool go, threeP;
        const char* goText;
        const char* threePText;
        Lines sql;
    };
    const Case cases[] = {
        {"func f() <<select 1>>\n", false, false, "", "", {"select 1"}},
        // A shift inside code: "{{" comes first.
        {"func f() {{ x := a << 2 }}\n", true, false, " x := a << 2 ", "", {}},
        {"func f() [[ some text ]]\n", false, true, "", " some text ", {}},
        // A code payload with a text block after blanks: both kinds.
        {"func f() {{ code }}  \n\t [[ words here ]]\n", true, true, " code ", " words here ", {}},
        // A text block does not follow an SQL payload.
        {"func f() <<a>>\n", false, false, "", "", {"a"}},
    };
    for (const Case& c : cases) {
        model::Func f = onlyFunc(c.text);
        EXPECT_EQ(f.PayloadGoFlag, c.go) << c.text;
        EXPECT_EQ(f.Payload3PFlag, c.threeP) << c.text;
        EXPECT_EQ(f.PayloadGo, c.goText) << c.text;
        EXPECT_EQ(f.Payload3P, c.threePText) << c.text;
        EXPECT_EQ(f.PayloadSql, c.sql) << c.text;
        EXPECT_EQ(lines(f, "PayloadSqlJava"), c.sql) << c.text;
    }
}

TEST(FuncPayload, SqlKeepsNonBlankLinesAsWritten) {
    model::Func f = onlyFunc("func f() <<select a,  \n\n  \t \n   from t\n  where x = 1>>\n");
    EXPECT_EQ(f.PayloadSql, (Lines{"select a,  ", "   from t", "  where x = 1"}));
}

TEST(FuncPayload, QuestionMarksOnlyOutsideQuotedLiterals) {
    const std::pair<std::string, std::string> cases[] = {
        {"where a = $1 and b = $2 and c = '$3'", "where a = ? and b = ? and c = '$3'"},
        {"set x = \"$1\", y = $12", "set x = \"$1\", y = ?"},
        // Masking keeps byte positions, also after letters of two bytes.
        {"name = 'Müller' and id = $1", "name = 'Müller' and id = ?"},
        // Bytes that are not UTF-8 (Latin-1) are masked like any other.
        {"name = 'M\xfcller $2' and id = $1", "name = 'M\xfcller $2' and id = ?"},
        {"a = '\xe9' or b = \"\xe9$1\" or c = $3", "a = '\xe9' or b = \"\xe9$1\" or c = ?"},
        // An unclosed quote masks nothing.
        {"a = 'x and b = $1", "a = 'x and b = ?"},
        {"a = $1' and b = $2", "a = ?' and b = ?"},
        // An empty literal: the mask runs from its first quote to the next quote.
        {"a = '' and b = $1 and c = 'x'", "a = '' and b = $1 and c = 'x'"},
        {"no placeholders", "no placeholders"},
    };
    for (const auto& [in, want] : cases) {
        EXPECT_EQ(parse::swapParameterHolderByQM({in}), Lines{want}) << in;
        model::Func f;
        f.PayloadSql = {in, "second $1"};
        EXPECT_EQ(lines(f, "PayloadSqlJava"), (Lines{want, "second ?"})) << in;
        EXPECT_EQ(f.PayloadSqlJava(), (Lines{want, "second ?"})) << in;
    }
}

TEST(FuncHead, NameParametersAndPackage) {
    model::Envelope e = grokOk(
        "func \n   first  (id int) <<a>>\n"
        "package billing\n"
        "func second() <<b>>\n");
    ASSERT_EQ(e.FuncList.size(), 2u);
    const model::Func& first = e.FuncList[0];
    EXPECT_EQ(first.Name, "first");
    EXPECT_EQ(text(first, "Namelc"), "first");
    EXPECT_EQ(text(first, "Package"), "shop");  // read before the package statement
    EXPECT_EQ(text(first, "PackageCompletePath"), "shop");
    EXPECT_EQ(text(first, "EnvelopeName"), "orders");
    ASSERT_EQ(first.AllParamList().size(), 1u);
    EXPECT_EQ(first.AllParamList()[0].N, "id");

    const model::Func& second = e.FuncList[1];
    EXPECT_EQ(text(second, "Package"), "billing");
    EXPECT_EQ(text(second, "EnvelopeName"), "orders");
    EXPECT_TRUE(second.AllParamList().empty());
    EXPECT_TRUE(second.ReturnsVoidFlag);
    EXPECT_TRUE(second.NoPayloadRunPSFlag && second.NoPayloadRunJavaPSFlag && second.NoPayloadRunWSPSFlag);
    EXPECT_FALSE(second.GenerateRunCodeFlag);
}

TEST(FuncErrors, MessagesInTheOrderOfTheSteps) {
    const std::pair<const char*, std::string> cases[] = {
        {"func f( a int <<x>>\n", "func: no closing param-delimiter ')' "},
        {"func f() int\n", "func: no opening delimiter '<<' nor '{{' nor '[['"},
        // The only "[[" stands inside the parameter list.
        {"func f(a [[b]]) int\n", "func: no opening payload delimiter "},
        {"func f() <<select 1\n", "func: no closing payload delimiter "},
        {"func f(a int,) <<x>>\n", " \"a int,\" has odd number of parameters/types in func \"f\""},
        {"func f(a Foo) <<x>>\n", "Invalid parameter type \"Foo\" in func \"f\"."},
        {"func f() []byte <<x>>\n", "func : inacceptable returntype: \"byte\""},
        // Without a payload of its own, the function's return string runs
        // into the next statement.
        {"func a() int\nfunc b() <<x>>\n", "func: unacceptable characters \"()\" in return-string \"int func b()\""},
        {"func f() <<x>>\nrun {{ never closed\n", "func: no closing payloadrun delimiter '}}'"},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(grokError(text), want) << text;
}

TEST(FuncErrors, FailedStatementAddsNoFunction) {
    cvdtest::Text text("func f(a Foo) <<x>>\n");
    model::Envelope e;
    e.Init("orders", "shop/", "src/");
    EXPECT_FALSE(parse::grokFunc(text.rest(), e, cvdtest::unread()).ok());
    EXPECT_TRUE(e.FuncList.empty());
}

TEST(FuncSecondBlock, UnclosedTextBlockEndsTheStatementBeforeIt) {
    // The flag is set, the text stays empty and the "[[" is left to the loop.
    const std::string source = "func f() {{ code }}\n[[ no end\n";
    cvdtest::Text text(source);
    model::Envelope e;
    e.Init("orders", "shop/", "src/");
    auto p = parse::grokFunc(text.rest(), e, cvdtest::unread());
    ASSERT_TRUE(p.ok()) << p.error().message;
    EXPECT_EQ(*p, source.find("\n[["));
    ASSERT_EQ(e.FuncList.size(), 1u);
    EXPECT_TRUE(e.FuncList[0].Payload3PFlag);
    EXPECT_EQ(e.FuncList[0].Payload3P, "");
    EXPECT_EQ(grokError(source), "PARSE ERROR! No match for: \"[[ no end\\n\"\n");
}

TEST(FuncSecondBlock, OnlyBlankTextMayStandBeforeIt) {
    // The next function's text block is not taken as this one's.
    model::Envelope e = grokOk("func f() {{ a }}\nfunc g() [[ b ]]\n");
    ASSERT_EQ(e.FuncList.size(), 2u);
    EXPECT_FALSE(e.FuncList[0].Payload3PFlag);
    EXPECT_EQ(e.FuncList[1].Payload3P, " b ");
}

TEST(FuncInjection, NamesCutOutOfBothSqlForms) {
    model::Func f = onlyFunc("func f(tname injection, id int) <<select * from tname\n  where id = $1>>\n");
    EXPECT_TRUE(f.HasInjectionParamFlag);
    EXPECT_EQ(f.PayloadSqlInjected, (Lines{"\"select * from \"", "tname", "\"  where id = $1\""}));
    EXPECT_EQ(f.PayloadSqlJavaInjected, (Lines{"\"select * from \"", "tname", "\"  where id = ?\""}));

    // In a batch function the batch parameter is the one name injected.
    model::Func batch = onlyFunc("func g(tname []injection) <<insert into tname\n values (1)>>\n");
    EXPECT_TRUE(batch.BatchParamFlag);
    EXPECT_EQ(batch.PayloadSqlInjected, (Lines{"\"insert into \"", "_tname", "\" values (1)\""}));

    model::Func plain = onlyFunc("func h(id int) <<select $1>>\n");
    EXPECT_FALSE(plain.HasInjectionParamFlag);
    EXPECT_TRUE(plain.PayloadSqlInjected.empty());
}

TEST(FuncTrace, LinesOfOneStatement) {
    cvdtest::Text text("func Get(id int) Person flag:j <<select $1>> run {{ a }}\n");
    model::Envelope e;
    e.Init("orders", "shop/", "src/");
    util::StringConsole con(util::Verbosity::Trace);
    ASSERT_TRUE(parse::grokFunc(text.rest(), e, con).ok());
    EXPECT_EQ(con.out(),
              "grokFunc()\n"
              "Delimiter position: d1:31 d2:49 d3:-1\n"
              "funcid = Get\n"
              "### digestReturnType() rs=\"Person flag:j\"\n"
              "### flagString=\"flag:j\" rs=\"Person\"\n"
              "  0: \"Person\"\n"
              "Func Has RunCode, GenerateRunCodeFlag=true\n");
}

// Where a function and a record were written, as offsets into the parsed text.
TEST(Positions, FunctionAndRecordOffsets) {
    const std::string text =
        "package p\n"
        "type  Book struct {\n  Id int\n}\n"
        "func AddBook( id int,\n   title string ) <<\n  insert into book\n\n  values ($1, $2)\n>>\n";
    model::Envelope e = cvdtest::grokOk(text);
    ASSERT_EQ(e.FuncList.size(), 1u);
    ASSERT_EQ(e.BeanList.size(), 1u);
    auto at = [&](std::string_view piece) { return text.find(piece); };
    EXPECT_EQ(e.BeanList[0].Where.start, at("type"));
    EXPECT_EQ(e.BeanList[0].Where.name, at("Book"));
    const model::FuncPositions& w = e.FuncList[0].Where;
    EXPECT_EQ(w.start, at("func"));
    EXPECT_EQ(w.name, at("AddBook"));
    EXPECT_EQ(w.payload, at("<<") + 2);
    EXPECT_EQ(w.params, (std::vector<size_t>{at("id int"), at("title")}));
    ASSERT_EQ(e.FuncList[0].PayloadSql.size(), 2u);  // the blank line is dropped
    EXPECT_EQ(w.sqlLines, (std::vector<size_t>{at("  insert"), at("  values")}));
}

}  // namespace
