// The run, runjava, runws, naked run, apply and applyerror blocks after a
// function's payload.
#include "grok_helpers.h"

namespace {

using cvdtest::grokError;
using cvdtest::grokOk;
using cvdtest::onlyFunc;

// The run fields of a function in one line.
std::string runs(const model::Func& f) {
    // add skips empty payload texts and flag skips unset flags, so a wanted string lists only what
    // is present, in a fixed order.
    std::string s;
    auto add = [&](const char* name, const std::string& text) {
        if (!text.empty()) s += std::string(name) + "=" + text + " ";
    };
    auto flag = [&](const char* name, bool on) {
        if (on) s += std::string(name) + " ";
    };
    flag("gen", f.GenerateRunCodeFlag);
    add("run", f.PayloadRun);
    add("runPS", f.PayloadRunPS);
    flag("noPS", f.NoPayloadRunPSFlag);
    flag("genJava", f.GenerateRunJavaCodeFlag);
    add("java", f.PayloadRunJava);
    add("javaPS", f.PayloadRunJavaPS);
    flag("noJavaPS", f.NoPayloadRunJavaPSFlag);
    flag("genWS", f.GenerateRunWSCodeFlag);
    add("ws", f.PayloadRunWS);
    add("wsPS", f.PayloadRunWSPS);
    flag("noWSPS", f.NoPayloadRunWSPSFlag);
    return s;
}

TEST(RunBlocks, FlavoursFlagsAndSecondBlocks) {
    // The rows show that every flavour without a second block gets its no-PS flag, even one never
    // written, that a no prefix clears the gen flag yet keeps the payload, and that a naked run
    // sets gen with no payload.
    const std::pair<const char*, const char*> cases[] = {
        {"run {{a}}", "gen run=a noPS noJavaPS noWSPS "},
        {"norun {{a}}\n  {{b}}", "run=a runPS=b noJavaPS noWSPS "},
        {"run{{a}}", "gen run=a noPS noJavaPS noWSPS "},
        {"run\n", "gen noPS noJavaPS noWSPS "},
        {"norun\n", "noPS noJavaPS noWSPS "},
        {"run\nrunjava {{j}}", "gen noPS genJava java=j noJavaPS noWSPS "},
        {"runjava {{j}}", "noPS genJava java=j noJavaPS noWSPS "},
        {"norunjava {{j}} {{k}}", "noPS java=j javaPS=k noWSPS "},
        {"run {{a}} runjava {{j}} runws {{w}}{{v}}", "gen run=a noPS genJava java=j noJavaPS genWS ws=w wsPS=v "},
        {"norunws {{w}}", "noPS noJavaPS ws=w noWSPS "},
    };
    for (const auto& [blocks, want] : cases) {
        // Each row follows a function whose payload is <<x>>, and ends in a line feed as a
        // statement would.
        std::string text = std::string("func f() <<x>>\n") + blocks + "\n";
        EXPECT_EQ(runs(onlyFunc(text)), want) << blocks;
    }
}

TEST(RunBlocks, NoSecondBlockFromTheNextStatement) {
    // After a blank line the next function's {{ b }} must not be taken as the second run block: f
    // keeps no runPS and g keeps its payload with its blanks.
    model::Envelope e = grokOk("func f() <<x>>\nrun {{ a }}\n\nfunc g() {{ b }}\n");
    ASSERT_EQ(e.FuncList.size(), 2u);
    EXPECT_EQ(e.FuncList[0].PayloadRunPS, "");
    EXPECT_TRUE(e.FuncList[0].NoPayloadRunPSFlag);
    EXPECT_EQ(e.FuncList[1].PayloadGo, " b ");
}

TEST(RunBlocks, NakedRunAtTheVeryEndConsumesTheKeyword) {
    for (const auto& [last, on] : {std::pair{"run", true}, std::pair{"norun", false}}) {
        // The text ends right after the keyword, with no line feed left to take.
        model::Envelope e = grokOk(std::string("func f() <<x>>\n") + last);
        ASSERT_EQ(e.FuncList.size(), 1u);
        EXPECT_EQ(e.FuncList[0].GenerateRunCodeFlag, on) << last;
        // The envelope's flag follows the function's: true after run, false after norun.
        EXPECT_TRUE(e.GenerateRunCodeFlag == on);
    }
}

TEST(RunBlocks, ApplyAndApplyError) {
    // The apply body keeps its inner {{ x }} and its blanks, and applyerror is still found after a
    // line feed, with its block on the next line.
    model::Func f = onlyFunc("func f() {{ c }}\napply [[ text {{ x }} ]]\napplyerror\n[[ err ]]\n");
    EXPECT_TRUE(f.ApplyFlag);
    EXPECT_EQ(f.ApplyBody, " text {{ x }} ");
    EXPECT_TRUE(f.ApplyErrorFlag);
    EXPECT_EQ(f.ApplyError, " err ");
    EXPECT_FALSE(f.Payload3PFlag);

    // applyerror is read only after apply; on its own the loop meets it.
    EXPECT_EQ(grokError("func f() {{ c }}\napplyerror [[ e ]]\n"),
              "PARSE ERROR! No match for: \"applyerror [[ e ]]\\n\"\n");
}

TEST(RunBlocks, MissingClosingDelimiters) {
    const std::pair<const char*, const char*> cases[] = {
        {"run {{ a", "func: no closing payloadrun delimiter '}}'"},
        {"runjava {{ a", "func: no closing payloadrunjava delimiter '}}'"},
        {"runws {{ a", "func: no closing payloadrunws delimiter '}}'"},
        {"apply [[ a", "func: no closing apply delimiter ']]'"},
        {"apply [[ a ]] applyerror [[ b", "func: no closing applyerror delimiter ']]'"},
    };
    // The last row shows applyerror read right after apply on the same line, so its missing ]] is
    // the one reported.
    for (const auto& [blocks, want] : cases)
        EXPECT_EQ(grokError(std::string("func f() <<x>>\n") + blocks + "\n"), want) << blocks;
}

TEST(RunBlocks, ReadersCalledDirectly) {
    using ReaderFn = util::Result<size_t> (*)(const parse::Rest&, model::Func&, util::Console&);
    // One row per call: the pointer type lets the table drive all five readers, which share one
    // signature.
    struct Case {
        ReaderFn reader;
        const char* text;
        const char* want;
    };
    // The junk between keyword and opening delimiter is quoted with the blanks around it and a
    // trailing blank, as in "  x  ".
    const Case cases[] = {
        {parse::grokRun, "run x {{ a }}", "func: run-payload: unacceptable characters between 'run' and '{{' :  x  "},
        {parse::grokRun, "run", "func: no opening payloadrun delimiter '{{'"},
        {parse::grokRunJava, "runjava - {{ a }}",
         "func: run-payload-java: unacceptable characters between 'runjava' and '{{' :  -  "},
        {parse::grokRunJava, "runjava", "func: no opening payloadrunjava delimiter '{{'"},
        {parse::grokRunWS, "runws; {{ a }}",
         "func: run-payload-ws: unacceptable characters between 'runws' and '{{' : ;  "},
        {parse::grokRunWS, "runws", "func: no opening payloadrunws delimiter '{{'"},
        {parse::grokApply, "apply: [[ a ]]", "apply: unacceptable characters between 'apply' and '[[' : :  "},
        {parse::grokApply, "apply", "func: no opening apply delimiter '[['"},
        {parse::grokApplyError, "applyerror x [[ a ]]",
         "applyerror: unacceptable characters between 'apply' and '[[' :  x  "},
        {parse::grokApplyError, "applyerror", "func: no opening applyerror delimiter '[['"},
    };
    for (const Case& c : cases) {
        cvdtest::Text text(c.text);
        model::Func m;
        // Each reader gets the rest from the text's first byte and must fail.
        auto r = c.reader(text.rest(), m, cvdtest::unread());
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error().message, c.want);
    }

    // The consumed bytes end after the second block.
    cvdtest::Text text("  run {{ a }} \n {{ b }} rest");
    model::Func m;
    auto p = parse::grokRun(text.rest(), m, cvdtest::unread());
    ASSERT_TRUE(p.ok());
    // The count takes in the two leading blanks and ends at the second block's }}: 23 bytes,
    // leaving " rest" unread.
    EXPECT_EQ(*p, std::string("  run {{ a }} \n {{ b }}").size());

    // A naked run takes the byte after the keyword, but none past the end.
    for (const auto& [source, consumed] : {std::pair{"\n norun\nx", 8u}, std::pair{"run", 3u}}) {
        cvdtest::Text naked(source);
        auto q = parse::grokNakedRun(naked.rest(), m, cvdtest::unread());
        ASSERT_TRUE(q.ok());
        EXPECT_EQ(*q, consumed) << source;
    }
}

TEST(RunBlocks, TraceLines) {
    cvdtest::Text text("norun {{ a }} {{ b }}\nrunjava {{ j }}\napply [[ t ]]");
    model::Func m;
    util::StringConsole con(util::Verbosity::Trace);
    auto p = parse::grokRun(text.rest(), m, con);
    ASSERT_TRUE(p.ok());
    // Each reader starts where the earlier ones stopped, at the sum of their counts.
    auto q = parse::grokRunJava(text.rest(*p), m, con);
    ASSERT_TRUE(q.ok());
    ASSERT_TRUE(parse::grokApply(text.rest(*p + *q), m, con).ok());
    cvdtest::Text naked("run\n");
    ASSERT_TRUE(parse::grokNakedRun(naked.rest(), m, con).ok());
    // One line per block read at Trace: the second norun block adds a RunPS line, and runjava
    // without a second block adds none.
    EXPECT_EQ(con.out(),
              "Func Has RunCode, GenerateRunCodeFlag=false\n"
              "Func Has RunPS\n"
              "Func Has RunJavaCode, GenerateRunJavaCodeFlag=true\n"
              "Func Has Apply, ApplyFlag=true\n"
              "Func Has Naked Run, GenerateRunCodeFlag=true\n");
}

}  // namespace
