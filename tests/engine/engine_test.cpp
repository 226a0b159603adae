// What the differential corpus cannot show: the function map with typed
// parameters, the « » delimiters of the generator, the wording and places
// of error messages, options, the Template interface, newer Go features,
// and data shapes that JSON cannot express.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "testdata.h"

namespace enginetest {
namespace {

using engine::Param;

// Parses and runs; the output, or the error text prefixed with "ERROR: ".
std::string run(std::string_view text, const Value& data = Value(), const engine::FuncMap& funcs = {},
                const engine::Options& options = {}, std::string_view name = "t") {
    // Parse failures and execution failures both come back as text, so a single EXPECT_EQ checks
    // either the output or the exact message; this overload of Execute returns the whole output as
    // a string.
    auto t = engine::Parse(name, text, funcs, options);
    if (!t) return "ERROR: " + t.error().message;
    auto out = t->Execute(data);
    if (!out) return "ERROR: " + out.error().message;
    return *out;
}

// Only the two action delimiters change; every other option keeps its default.
engine::Options guillemets() {
    engine::Options o;
    o.leftDelim = "«";
    o.rightDelim = "»";
    return o;
}

// A record like the generator's model records.
struct Func {
    // Both this constant and the name given to the RecordType below are "model.Func", the type
    // name that the expected error messages show.
    static constexpr const char* kTypeName = "model.Func";
    std::string Name;
    // Maps of text, of integers and of lists of text, so that a missing key in each yields a
    // different zero value in the MissingKey test.
    std::map<std::string, std::string> Lookup;
    std::map<std::string, int64_t> Flag;
    std::map<std::string, std::vector<std::string>> ImportList;
};

// Built once as a function-local static. Only the four listed fields are reachable from a
// template, so any other name, such as Nmae, fails with "can't evaluate field".
const util::RecordType<Func>& funcType() {
    static const util::RecordType<Func> t{"model.Func",
                                          {
                                              {"Name", [](const Func& f) { return Value::view(f.Name); }},
                                              {"Lookup", [](const Func& f) { return util::toValue(f.Lookup); }},
                                              {"Flag", [](const Func& f) { return util::toValue(f.Flag); }},
                                              {"ImportList", [](const Func& f) { return util::toValue(f.ImportList); }},
                                          }};
    return t;
}

// Param::Text makes the engine check each argument before the call. The counter shows that the
// function body ran only for the three accepted calls.
TEST(FunctionMap, TextParametersRejectOtherKindsAtRunTime) {
    engine::FuncMap f;
    int calls = 0;
    // Indexing a[0] unchecked relies on the one-entry parameter list: the engine rejects a wrong
    // argument count before calling, as CountsKindsAndErrors shows.
    f["shout"] = {[&](std::span<const Value> a) -> util::Result<Value> {
                      ++calls;
                      return Value::text(std::string(a[0].asString()) + "!");
                  },
                  {Param::Text}};
    // .s is text, .n an integer and .l a list, so each rejection below comes from a different
    // kind.
    Document d(R"({"s": "hi", "n": 3, "l": ["x"]})");
    EXPECT_EQ(run("{{shout .s}} {{shout \"lit\"}} {{.s | shout}}", d.root(), f), "hi! lit! hi!");
    EXPECT_EQ(calls, 3);
    // The column is the zero-based byte offset of the node in its line: in "{{shout .n}}" the ".n"
    // starts at offset 8.
    EXPECT_EQ(run("{{shout .n}}", d.root(), f),
              "ERROR: template: t:1:8: executing \"t\" at <.n>: wrong type for value; expected string; got int");
    // A piped argument is reported at the function, offset 7, and the list kind is named with Go's
    // type for it.
    EXPECT_EQ(run("{{.l | shout}}", d.root(), f),
              "ERROR: template: t:1:7: executing \"t\" at <shout>: wrong type for value; expected string; got []interface {}");
    // A literal constant of the wrong kind gets its own wording ("expected string; found 3")
    // rather than "wrong type for value".
    EXPECT_EQ(run("{{shout 3}}", d.root(), f),
              "ERROR: template: t:1:8: executing \"t\" at <3>: expected string; found 3");
    // With no missingkey option, an absent key gives an invalid value, which is rejected before
    // the call.
    EXPECT_EQ(run("{{shout .missing}}", d.root(), f),
              "ERROR: template: t:1:8: executing \"t\" at <.missing>: invalid value; expected string");
    // Four rejected calls since the last check, and the count is still three.
    EXPECT_EQ(calls, 3) << "a rejected argument must stop the call";
}

TEST(FunctionMap, CountsKindsAndErrors) {
    engine::FuncMap f;
    // Sprint puts a space only between two operands that are both non-text, so "a","b" gives ab
    // and "n",1,2,3 gives n1 2 3.
    auto echo = [](std::span<const Value> a) -> util::Result<Value> {
        std::vector<Value> v(a.begin(), a.end());
        return Value::text(util::Sprint(v));
    };
    f["two"] = {echo, {Param::Text, Param::Text}};
    // The trailing true makes the last parameter kind repeat: "none" alone is accepted, and zero
    // arguments reports "want at least 1".
    f["ints"] = {echo, {Param::Text, Param::Int}, true};
    f["flag"] = {echo, {Param::Bool}};
    // An error returned by a function comes back wrapped as "error calling boom: ..." at the
    // function's position.
    f["boom"] = {[](auto) -> util::Result<Value> { return util::Error{"went wrong"}; }, {}};
    // An entry in the map takes the place of the builtin of the same name: {{len 1}} prints mine,
    // where the builtin would reject an integer.
    f["len"] = {[](auto) -> util::Result<Value> { return Value::view("mine"); }, {Param::Any}};
    EXPECT_EQ(run("{{two \"a\" \"b\"}} {{ints \"n\" 1 2 3}} {{ints \"none\"}} {{flag true}} {{len 1}}", {}, f),
              "ab n1 2 3 none true mine");
    EXPECT_EQ(run("{{two \"a\"}}", {}, f),
              "ERROR: template: t:1:2: executing \"t\" at <two>: wrong number of args for two: want 2 got 1");
    EXPECT_EQ(run("{{ints}}", {}, f),
              "ERROR: template: t:1:2: executing \"t\" at <ints>: wrong number of args for ints: want at least 1 got 0");
    EXPECT_EQ(run("{{ints \"n\" 1.5}}", {}, f),
              "ERROR: template: t:1:11: executing \"t\" at <1.5>: expected integer; found 1.5");
    EXPECT_EQ(run("{{flag 1}}", {}, f), "ERROR: template: t:1:7: executing \"t\" at <1>: expected bool; found 1");
    EXPECT_EQ(run("x\n {{boom}}", {}, f),
              "ERROR: template: t:2:3: executing \"t\" at <boom>: error calling boom: went wrong");
    // An unknown function is a parse error, which carries a line but no column.
    EXPECT_EQ(run("{{nope 1}}", {}, f), "ERROR: template: t:1: function \"nope\" not defined");
}

TEST(Delimiters, GuillemetsAsTheGeneratorUsesThem) {
    // Flag.returnJson is 1, so the «if» on it is true, and Lookup holds the dbhgetter key that the
    // template reads.
    Func fn{"getUser", {{"dbhgetter", "tendril.GetDBH"}}, {{"returnJson", 1}}, {}};
    const std::string text =
        "«/*prefix\nlookup dbhgetter \"x\"\n*/»"
        "«- /* start */ -»\n"
        "//FILE: «.Name».go\n"
        "{{.Name}} «.Lookup.dbhgetter»«if .Flag.returnJson» json«end»«if (eq .Name \"getUser\")» eq«end»\n"
        "«template \"tName\" .»\n"
        "«define \"tName\"»<«.Name»>«end»";
    // The «template» line prints "<getUser>" and its newline, and the trailing «define» prints
    // nothing.
    EXPECT_EQ(run(text, util::recordValue(fn, funcType()), {}, guillemets()),
              "//FILE: getUser.go\n{{.Name}} tendril.GetDBH json eq\n<getUser>\n");
    // A name runs up to the closing delimiter; « » are not letters.
    EXPECT_EQ(run("«.Name»«.Name»", util::recordValue(fn, funcType()), {}, guillemets()), "getUsergetUser");
    // Input ends inside the comment.
    EXPECT_EQ(run("a «/* open", {}, {}, guillemets()), "ERROR: template: t:1: unclosed comment");
    EXPECT_EQ(run("«/* c */ »", {}, {}, guillemets()), "ERROR: template: t:1: comment ends before closing delimiter");
}

TEST(MissingKey, ZeroGivesTheElementTypesZero) {
    // Lookup and Flag are empty, and ImportList holds only "func".
    Func fn{"f", {}, {}, {{"func", {"fmt", "os"}}}};
    engine::Options o = guillemets();
    // set returns a value that tests false on success; the two unknown settings below make it
    // true.
    ASSERT_FALSE(o.set("missingkey=zero"));
    const std::string text =
        "[«.Lookup.baseurl»][«if .Lookup.baseurl»t«else»f«end»][«.Flag.funcJson»][«range .ImportList.run»x«end»]"
        "[«len .ImportList.run»][«range .ImportList.func»«.» «end»]";
    // Tracing the result: a missing text key prints "" and is false in if, a missing integer key
    // prints 0, and a missing list key is an empty list, so range prints nothing and len gives 0.
    EXPECT_EQ(run(text, util::recordValue(fn, funcType()), {}, o), "[][f][0][][0][fmt os ]");
    // missingkey=zero covers map keys only; an unknown record field still fails.
    EXPECT_EQ(run("«.Nmae»", util::recordValue(fn, funcType()), {}, o),
              "ERROR: template: t:1:2: executing \"t\" at <.Nmae>: can't evaluate field Nmae in type model.Func");

    engine::Options bad;
    EXPECT_TRUE(bad.set("missingkey=maybe"));
    EXPECT_TRUE(bad.set("other=zero"));
}

TEST(Messages, NameTemplateLineAndColumn) {
    Func fn{"f", {{"x", "v"}}, {}, {}};
    Value data = util::recordValue(fn, funcType());
    EXPECT_EQ(run("a\nb\n  {{.Nmae}}", data, {}, {}, "name"),
              "ERROR: template: name:3:4: executing \"name\" at <.Nmae>: can't evaluate field Nmae in type model.Func");
    // A chain is reported at the position of its second step.
    EXPECT_EQ(run("{{.Lookup.x.y}}", data),
              "ERROR: template: t:1:9: executing \"t\" at <.Lookup.x.y>: can't evaluate field y in type string");
    // Inside a sub-template the location is in the text, the name is the sub-template's.
    EXPECT_EQ(run("{{template \"sub\" .}}\n{{define \"sub\"}}\n{{.Nope}}{{end}}", data, {}, {}, "top"),
              "ERROR: template: top:3:2: executing \"sub\" at <.Nope>: can't evaluate field Nope in type model.Func");
    // A missing template fails only at execution. The position, offset 11, is that of the name
    // string, while the context shows the whole action.
    EXPECT_EQ(run("{{template \"none\"}}"),
              "ERROR: template: t:1:11: executing \"t\" at <{{template \"none\"}}>: template \"none\" not defined");
    // Faults of form carry the line.
    EXPECT_EQ(run("a\nb\n{{if}}{{end}}", {}, {}, {}, "name"), "ERROR: template: name:3: missing value for if");
    EXPECT_EQ(run("a\n{{.x\n\n"), "ERROR: template: t:4: unclosed action started at t:2");
    // The if is never closed before input ends.
    EXPECT_EQ(run("{{if .}}\nx"), "ERROR: template: t:2: unexpected EOF");
    EXPECT_EQ(run("x{{end}}"), "ERROR: template: t:1: unexpected {{end}}");
    EXPECT_EQ(run("{{$u}}"), "ERROR: template: t:1: undefined variable \"$u\"");
    // A define nested in an if is rejected at parse time.
    EXPECT_EQ(run("{{if 1}}{{define \"d\"}}{{end}}{{end}}"),
              "ERROR: template: t:1: {{define}} inside another construct: definitions stand only at the top level");
    EXPECT_EQ(run("{{print (1}}"), "ERROR: template: t:1: unclosed left paren");
    // A second definition of the same name is a parse error; it does not replace the first.
    EXPECT_EQ(run("{{define \"a\"}}1{{end}}{{define \"a\"}}2{{end}}"),
              "ERROR: template: t:1: template: multiple definition of template \"a\"");
}

TEST(Options, NewlinesInActionsCanBeForbidden) {
    engine::Options o;
    o.allowNewlineInAction = false;
    // The newline here falls between keyword and argument.
    EXPECT_EQ(run("{{if\ntrue}}x{{end}}", {}, {}, o), "ERROR: template: t:1: newline in action");
    EXPECT_EQ(run("{{1\n}}", {}, {}, o), "ERROR: template: t:1: newline in action");
    // Newlines inside comments and raw strings are still accepted. The comment prints nothing
    // between "a " and " ", and the -}} trims the final newline.
    EXPECT_EQ(run("a {{/* a\ncomment */}} {{`raw\nstring`}} {{- \"x\" -}}\n", {}, {}, o), "a  raw\nstringx");
    // The default Options allow newlines in actions.
    EXPECT_EQ(run("{{if\ntrue}}x{{end}}"), "x");
}

TEST(Options, DepthLimitEndsSelfInvocationCleanly) {
    engine::Options o;
    // The depth limit is lowered from its default of 10000 so the test stays small.
    o.maxDepth = 50;
    // Offset 25 is the quoted name of the inner call, which comes after the 14 bytes of the define
    // opening; the failing template is "r".
    EXPECT_EQ(run("{{define \"r\"}}{{template \"r\" .}}{{end}}{{template \"r\" .}}", {}, {}, o),
              "ERROR: template: t:1:25: executing \"r\" at <{{template \"r\" .}}>: exceeded maximum template depth (50)");
    // Invocations up to the limit run.
    std::string chain;
    // d0 through d48 each print i % 10 and call the next, and d49 prints ".". With the top-level
    // call into d0, exactly 50 invocations nest, and they run.
    for (int i = 0; i < 49; ++i) chain += "{{define \"d" + std::to_string(i) + "\"}}" + std::to_string(i % 10) +
                                         "{{template \"d" + std::to_string(i + 1) + "\"}}{{end}}";
    chain += "{{define \"d49\"}}.{{end}}{{template \"d0\"}}";
    EXPECT_EQ(run(chain, {}, {}, o), "0123456789012345678901234567890123456789012345678.");
}

// The inner text is wrapped in depth copies of the opening and closing text, e.g. nested(2, "(",
// "1", ")") gives "((1))".
std::string nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Deep inputs end in the same error whatever the build and the caller's
// stack; the test command also runs these under a 2 MiB stack limit.
TEST(Depth, DeepInputsEndInTheSameCleanError) {
    // Without options, the limit is 10000.
    const std::string recursion = "{{define \"r\"}}{{template \"r\" .}}{{end}}{{template \"r\" .}}";
    EXPECT_EQ(run(recursion),
              "ERROR: template: t:1:25: executing \"r\" at <{{template \"r\" .}}>: exceeded maximum template depth (10000)");
    // Recursion through nested statements reaches the nesting limit first.
    const std::string deepBody = "{{define \"r\"}}" + nested(10, "{{if 1}}", "{{template \"r\" .}}", "{{end}}") +
                                 "{{end}}{{template \"r\" .}}";
    // Each recursion adds ten levels of if, so the nesting limit stops it long before 10000
    // invocations. Only the start and end of the message are fixed, because the column is not.
    auto out = run(deepBody);
    EXPECT_EQ(out.rfind("ERROR: template: t:1:", 0), 0u) << out;
    EXPECT_TRUE(out.ends_with(": template nested too deeply")) << out;

    // Nesting up to the parse limit runs; beyond it is a parse error.
    EXPECT_EQ(run(nested(999, "{{if 1}}", "x", "{{end}}")), "x");
    // 999 ifs around plain text run, but 998 ifs around an action with three nested parentheses
    // fail, so parentheses count toward the same nesting limit as statements.
    EXPECT_EQ(run(nested(998, "{{if 1}}", "{{(((1)))}}", "{{end}}")), "ERROR: template: t:1: template nested too deeply");
    EXPECT_EQ(run(nested(5000, "{{if 1}}", "x", "{{end}}")), "ERROR: template: t:1: template nested too deeply");
    // with and range each count as a level.
    EXPECT_EQ(run(nested(5000, "{{with 1}}{{range .}}", "x", "{{end}}{{end}}")),
              "ERROR: template: t:1: template nested too deeply");
    // Parentheses alone reach the limit too.
    EXPECT_EQ(run("{{" + nested(5000, "(", "1", ")") + "}}"), "ERROR: template: t:1: template nested too deeply");
    // Written flat, each else if still nests one level deeper, so 5000 of them fail.
    std::string elseIfs = "{{if 0}}";
    for (int i = 0; i < 5000; ++i) elseIfs += "{{else if 0}}";
    EXPECT_EQ(run(elseIfs + "{{end}}"), "ERROR: template: t:1: template nested too deeply");
}

TEST(Language, RangeOverIntegersAndElseWith) {
    // Features of Go 1.22 and 1.23, newer than the Go of the differential test.
    EXPECT_EQ(run("{{range 3}}{{.}}{{end}}|{{range $i := 2}}[{{$i}}]{{end}}|{{range 0}}x{{else}}none{{end}}"),
              "012|[0][1]|none");
    // An integer yields only one value per step, so two variables are refused; offset 18 is the 3.
    EXPECT_EQ(run("{{range $i, $e := 3}}{{end}}"),
              "ERROR: template: t:1:18: executing \"t\" at <3>: can't use 3 to iterate over more than one variable");
    // else with picks the first non-empty value: 0 and "" are empty, so 7 is chosen and becomes
    // dot, giving c7.
    EXPECT_EQ(run("{{with 0}}a{{else with \"\"}}b{{else with 7}}c{{.}}{{else}}d{{end}}"), "c7");
    // Every branch is empty and there is no else, so only the trailing dot prints.
    EXPECT_EQ(run("{{with 0}}a{{else with 0}}b{{end}}."), ".");
    // An else chain cannot mix with and if.
    EXPECT_EQ(run("{{with 0}}a{{else if 1}}b{{end}}"), "ERROR: template: t:1: unexpected <if> in input");
    EXPECT_EQ(run("{{if 0}}a{{else with 5}}{{.}}{{end}}"), "ERROR: template: t:1: unexpected <with> in input");
}

TEST(Language, ByteSlicesAndListsOfRecords) {
    // Shapes of data that JSON does not produce.
    Value bytes = Value::bytes("hi");
    // {{.}} prints the bytes as a list of numbers, %s prints them as text, and len, index, slice
    // and range all work on byte values.
    EXPECT_EQ(run("{{.}} {{printf \"%s\" .}} {{len .}} {{index . 1}} {{slice . 1}} {{range .}}<{{.}}>{{end}}", bytes),
              "[104 105] hi 2 105 [105] <104><105>");
    // Fields are read from each element, and the slice of records prints in Go's struct form, {B
    // St Rome 2}.
    std::vector<Address> homes{{"A St", "Oslo", 1}, {"B St", "Rome", 2}};
    EXPECT_EQ(run("{{range $i, $h := .}}{{$i}}:{{.City}} {{end}}{{(index . 1).Street}} {{slice . 1}}",
                  util::toValue(homes)),
              "0:Oslo 1:Rome B St [{B St Rome 2}]");
}

TEST(TemplateInterface, SetsNamesAndPartialOutput) {
    std::string text = "top{{define \"a\"}}A{{.}}{{end}}{{block \"b\" .}}B{{end}}";
    auto t = engine::Parse("main", text);
    ASSERT_TRUE(t) << t.error().message;
    text.assign(text.size(), '#');  // the template keeps its own copy of the text
    EXPECT_EQ(t->name(), "main");
    // Names come sorted and include the main template and the one made by block.
    EXPECT_EQ(t->names(), (std::vector<std::string>{"a", "b", "main"}));
    EXPECT_TRUE(t->has("a"));
    EXPECT_FALSE(t->has("c"));
    // The copy keeps working after t is reassigned.
    engine::Template copy = *t;
    t = engine::Parse("other", "");
    std::string out = "keep:";
    // With an output string, Execute and ExecuteTemplate append to it and return a value that is
    // false on success, so "keep:" survives.
    EXPECT_FALSE(copy.ExecuteTemplate(out, "a", Value::integer(1)));
    EXPECT_FALSE(copy.Execute(out, Value()));
    // Trace: "A1" from "a", then main prints "top" and runs block "b" in place, giving B.
    EXPECT_EQ(out, "keep:A1topB");
    auto missing = copy.ExecuteTemplate(out, "zz", Value());
    ASSERT_TRUE(missing);
    // The message names both the unknown template and the set's main template.
    EXPECT_EQ(missing->message, "template: no template \"zz\" associated with template \"main\"");

    // Output written before a failure stays in the caller's string.
    auto failing = engine::Parse("f", "before {{index 1 1}} after");
    ASSERT_TRUE(failing);
    std::string partial;
    // True, because the returned value holds the index error.
    EXPECT_TRUE(failing->Execute(partial, Value()));
    EXPECT_EQ(partial, "before ");
}

// Pieces handed to an output sink, kept apart.
struct Pieces : engine::Output {
    std::vector<std::string> got;
    void write(std::string_view text) override { got.emplace_back(text); }
    std::string joined() const {
        std::string all;
        for (const std::string& p : got) all += p;
        return all;
    }
};

TEST(TemplateInterface, OutputSinkGetsTheSameTextInBoundedPieces) {
    // 40000 lines make output long enough to need many pieces.
    auto t = engine::Parse("t", "{{range 40000}}line {{.}}\n{{end}}tail");
    ASSERT_TRUE(t) << t.error().message;
    auto whole = t->Execute(Value());
    ASSERT_TRUE(whole) << whole.error().message;
    Pieces sink;
    EXPECT_FALSE(t->Execute(sink, Value()));
    EXPECT_EQ(sink.joined(), *whole);
    ASSERT_GT(sink.got.size(), 3u);
    // A piece may exceed kPieceSize by fewer than 16 bytes.
    for (const std::string& p : sink.got) EXPECT_LT(p.size(), engine::Output::kPieceSize + 16);

    // What was made before a failure still reaches the sink.
    auto failing = engine::Parse("f", "before {{index 1 1}} after");
    ASSERT_TRUE(failing);
    Pieces partial;
    EXPECT_TRUE(failing->Execute(partial, Value()));
    EXPECT_EQ(partial.joined(), "before ");
}

}  // namespace
}  // namespace enginetest
