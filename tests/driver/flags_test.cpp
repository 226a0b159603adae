/*
 * Tests driver::FlagSet against the parsing rules, error wording and usage layout of Go's flag
 * package. The parse helper registers a switch "1", a switch "help" and a text option "t" on a
 * fresh set, parses one argument list and gathers the values, the leftover positional arguments
 * and any error message. This lets each table row check one whole parse. Options are registered
 * before Parse, while Args and IsSet are read after it.
 */
#include "driver/flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Holds one parse's outcome; fields keep their defaults for options that never appear.
struct Parsed {
    bool one = false;
    bool help = false;
    std::string t;
    Args rest;
    std::string err;  // empty: no error
};

// A new FlagSet on each call, so no value or set-state carries over from one row to the next.
Parsed parse(const Args& args) {
    Parsed p;
    driver::FlagSet flags("prog");
    flags.Bool(&p.one, "1", "one");
    flags.Bool(&p.help, "help", "help");
    flags.String(&p.t, "t", "text");
    // The Status tests true only on failure; its message is kept and the leftover arguments are
    // still read.
    if (util::Status err = flags.Parse(args)) p.err = err->message;
    p.rest = flags.Args();
    return p;
}

TEST(FlagSet, TellsAnEmptyTextFromNoOption) {
    const std::vector<std::pair<Args, bool>> cases = {
        {{"-t="}, true}, {{"-t", ""}, true}, {{"-1"}, false}, {{"a", "-t=x"}, false}};
    // IsSet tells whether -t appeared at all. "-t=" and "-t" "" count as set though t stays empty,
    // while "-1" alone and a -t after the positional "a" do not.
    for (const auto& [args, set] : cases) {
        driver::FlagSet flags("prog");
        bool one = false;
        std::string t;
        flags.Bool(&one, "1", "one");
        flags.String(&t, "t", "text");
        ASSERT_FALSE(flags.Parse(args));
        EXPECT_EQ(flags.IsSet("t"), set) << testing::PrintToString(args);
    }
}

TEST(FlagSet, ParsesLikeGosFlagPackage) {
    struct Case {
        Args args;
        bool one;
        std::string t;
        Args rest;
    };
    // A switch takes a value only after "=", and the rows accept T, True and 0 as spellings.
    // Double dashes act like single ones. Parsing stops at the first positional argument, the
    // empty string included, as in the last row.
    const Case cases[] = {
        {{}, false, "", {}},
        {{"-1", "a", "-t", "x"}, true, "", {"a", "-t", "x"}},  // stops at the first non-option
        {{"--1", "--t=x"}, true, "x", {}},
        {{"-t", "-1", "z"}, false, "-1", {"z"}},  // a text option takes the next argument as it is
        {{"-t=a=b"}, false, "a=b", {}},
        {{"-t=", "a"}, false, "", {"a"}},
        {{"-t", "x", "-t", "y"}, false, "y", {}},  // the later occurrence wins
        {{"-1", "-1=false"}, false, "", {}},
        {{"-1=T"}, true, "", {}},
        {{"-1=True", "-1=0"}, false, "", {}},
        {{"-", "-1"}, false, "", {"-", "-1"}},  // a lone dash is positional
        {{"--", "-1"}, false, "", {"-1"}},      // "--" ends the options and is dropped
        {{"a", "--"}, false, "", {"a", "--"}},
        {{"-1", "", "-1"}, true, "", {"", "-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Parsed p = parse(c.args);
        EXPECT_EQ(p.err, "");
        EXPECT_EQ(p.one, c.one);
        EXPECT_EQ(p.t, c.t);
        EXPECT_EQ(p.rest, c.rest);
    }
}

TEST(FlagSet, ReportsErrorsInGosWording) {
    // An undefined name is reported with one dash whatever was typed. Three dashes or an empty
    // name are bad syntax, and an undefined -h gives kErrHelp instead of the undefined-flag
    // message.
    const std::pair<Args, std::string> cases[] = {
        {{"-x"}, "flag provided but not defined: -x"},
        {{"--x=1"}, "flag provided but not defined: -x"},
        {{"-1", "-T"}, "flag provided but not defined: -T"},
        {{"-t"}, "flag needs an argument: -t"},
        {{"-1=maybe"}, "invalid boolean value \"maybe\" for -1: parse error"},
        {{"-1="}, "invalid boolean value \"\" for -1: parse error"},
        {{"-1=tRUE"}, "invalid boolean value \"tRUE\" for -1: parse error"},
        {{"---x"}, "bad flag syntax: ---x"},
        {{"-=x"}, "bad flag syntax: -=x"},
        {{"-h"}, std::string(driver::kErrHelp)},
        {{"--h=1"}, std::string(driver::kErrHelp)},
    };
    for (const auto& [args, want] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(parse(args).err, want);
    }
    // A defined -help is an ordinary switch.
    Parsed p = parse({"-help"});
    EXPECT_EQ(p.err, "");
    EXPECT_TRUE(p.help);
}

TEST(FlagSet, UsageInGosLayout) {
    driver::FlagSet flags("prog");
    bool b = false;
    std::string s;
    flags.Bool(&b, "zz", "Z help");
    flags.String(&s, "t", "T");
    flags.Bool(&b, "1", "one");
    flags.String(&s, "ab", "x\ny");
    // Options come sorted by name, and a text option shows "string" after its name. Help sits on
    // the same line after a tab only for a one-character switch. Otherwise each line of help goes
    // below, indented by four spaces and a tab.
    EXPECT_EQ(flags.Usage(),
              "Usage of prog:\n"
              "  -1\tone\n"
              "  -ab string\n    \tx\n    \ty\n"
              "  -t string\n    \tT\n"
              "  -zz\n    \tZ help\n");
}

}  // namespace
