// Return strings: the result kinds, their types, the flag word, the errors.
#include "grok_helpers.h"

namespace {

// Every return field of the function in one line, so that a case shows
// also the flags that must stay unset.
std::string describe(const model::Func& m) {
    // Builds one line from every return field in a fixed order; each present item is followed by a
    // single blank, so any non-empty result ends in a blank and the wanted strings must too.
    std::string s;
    // Appends only when on, so an unset flag or an empty type leaves no trace; a wanted string
    // that lacks an item thereby asserts that the item is unset.
    auto add = [&](bool on, const std::string& text) {
        if (on) s += text + " ";
    };
    add(m.ReturnsVoidFlag, "void");
    add(!m.ReturnType.empty(), "type=" + m.ReturnType);
    add(m.ReturnTypeIsBuiltinGoType, "builtin");
    add(m.ReturnsBlobFlag, "blob");
    add(m.ReturnsClobFlag, "clob");
    add(m.ReturnsChanFlag, "chan");
    // Both the chan element and the list element print as of=, so only the chan or list word
    // before it tells them apart.
    add(!m.ReturnChanType.empty(), "of=" + m.ReturnChanType);
    add(m.ReturnsListFlag, "list");
    add(!m.ReturnListType.empty(), "of=" + m.ReturnListType);
    add(m.ReturnListTypeNullType, "listnull");
    add(m.ReturnsMapFlag, "map");
    add(m.ReturnsMapOfListsFlag, "maplists");
    add(!m.ReturnMapKeyType.empty(), "key=" + m.ReturnMapKeyType);
    add(!m.ReturnMapValueType.empty(), "value=" + m.ReturnMapValueType);
    add(m.ReturnMapValueTypeNullType, "valuenull");
    // The flags come out in the order the Flag map gives, not as written:
    // "flag:returnJson|funcJson" is wanted with funcJson before returnJson.
    for (const auto& [name, n] : m.Flag) s += "flag:" + name + "=" + std::to_string(n) + " ";
    return s;
}

struct Case {
    const char* rs;
    const char* want;  // describe() on success, else the error message
};

TEST(ReturnString, Kinds) {
    // The rows show the kinds side by side: "[]NullString" gets listnull while "[]sql.NullString"
    // does not, "map[int][]Customer" is maplists without map or list, blob and clob are not
    // builtin, and "map [ string ] int" keeps its blanks in type while key and value come out
    // bare.
    const Case cases[] = {
        {"", "void "},
        {"flag:returnJson|funcJson", "void flag:funcJson=1 flag:returnJson=1 "},
        {"Person flag:returnJson", "type=Person flag:returnJson=1 "},
        {"int", "type=int builtin "},
        {"sql.NullString", "type=sql.NullString builtin "},
        {"time.Time", "type=time.Time builtin "},
        {"blob", "type=blob blob "},
        {"clob", "type=clob clob "},
        {"chan int", "type=chan int builtin chan of=int "},
        {"chan Person", "type=chan Person chan of=Person "},
        {"[]int", "type=[]int builtin list of=int "},
        {"[]NullString", "type=[]NullString builtin list of=NullString listnull "},
        {"[]sql.NullString", "type=[]sql.NullString builtin list of=sql.NullString "},
        {"map[string]Customer", "type=map[string]Customer map key=string value=Customer "},
        {"map[int64]NullInt64", "type=map[int64]NullInt64 builtin map key=int64 value=NullInt64 valuenull "},
        {"map [ string ] int", "type=map [ string ] int builtin map key=string value=int "},
        {"map[int][]Customer", "type=map[int][]Customer maplists key=int value=Customer "},
        // Underscores separate words and belong to none: no word, no kind.
        {"_", "type=_ "},
    };
    for (const Case& c : cases) {
        model::Func m;
        // A fresh Func per case keeps the flags of one row out of the next; "func" is the name
        // that the error messages start with.
        auto err = parse::digestReturnType(m, c.rs, "func", cvdtest::unread());
        // The streamed text is built only when the assertion fails, that is when err holds a
        // value, so err-> is read only then; the first failing row ends the test.
        ASSERT_FALSE(err.has_value()) << c.rs << ": " << err->message;
        EXPECT_EQ(describe(m), c.want) << c.rs;
    }
}

TEST(ReturnString, Errors) {
    // The ensemble count is taken after the string is split, so "map[a]b c" counts six elements,
    // not two; the duo row shows an underscore splitting a word.
    const Case cases[] = {
        // A last word that ends in "|" is no flag word.
        {"Person flag:a|", "func: unacceptable characters \":|\" in return-string \"Person flag:a|\""},
        {"x-y", "func: unacceptable characters \"-\" in return-string \"x-y\""},
        {"[]byte", "func : inacceptable returntype: \"byte\""},
        {"int8", "func : inacceptable returntype: \"int8\""},
        {"chan float", "func : inacceptable returntype: \"float\""},
        {"My_Type", "func: inacceptable returntype-duo: \"My\" \"Type\""},
        {"a [ ]", "func: inacceptable returntype-trio: \"a\" \"[\" \"]\""},
        {"a b c d", "func: inacceptable returntype-quartet: \"a\" \"b\" \"c\" \"d\""},
        {"a b c d e", "func: inacceptable returntype-ensemble: a b c d e (5 elements) "},
        {"map[a]b c", "func: inacceptable returntype-ensemble: map[a]b c (6 elements) "},
        {"a b c d e f g", "func: inacceptable returntype-ensemble: a b c d e f g (7 elements) "},
        {"map[float64]int",
         "func: map key should be either 'int', 'int32', 'int64' or 'string'. (Map=map[float64]int)"},
        {"map[string][]byte", "func : inacceptable returntype: \"byte\""},
    };
    for (const Case& c : cases) {
        model::Func m;
        auto err = parse::digestReturnType(m, c.rs, "func", cvdtest::unread());
        ASSERT_TRUE(err.has_value()) << c.rs;
        EXPECT_EQ(err->message, c.want);
    }
}

TEST(ReturnString, IsAcceptableReturnType) {
    // The lists show the check does not rest on the first letter alone: "xY" passes while "person"
    // fails, and "sql.NullTime" passes while "sql.x" fails.
    for (const char* ok : {"string", "uint64", "float32", "Person", "sql.NullTime", "xY"})
        EXPECT_FALSE(parse::isAcceptableReturnType(ok, "p").has_value()) << ok;
    for (const char* bad : {"byte", "int8", "rune", "person", "sql.x"}) {
        auto err = parse::isAcceptableReturnType(bad, "p");
        ASSERT_TRUE(err.has_value()) << bad;
        EXPECT_EQ(err->message, std::string("p : inacceptable returntype: \"") + bad + "\"");
    }
}

TEST(ReturnString, ReadFromTheFunctionStatementWithWhitespaceCollapsed) {
    // Line feeds, tabs and runs of blanks inside the return string come out as one blank in the
    // type, so "map[string]\n\t[]int" reads as map[string] []int.
    model::Func f = cvdtest::onlyFunc("func f()\n  map[string]\n\t[]int   flag:a\n<<x>>\n");
    EXPECT_EQ(describe(f), "type=map[string] []int builtin maplists key=string value=int flag:a=1 ");
}

}  // namespace
