// The -1 dump of a settings-only definition, byte for byte.
#include <gtest/gtest.h>

#include "grok_helpers.h"

namespace {

TEST(Dump, SettingsOnlyDefinition) {
    // The directory "shop/orders/" shows up as PackageCompletePath without its last slash, and
    // PackageInitCap comes from the name "orders", not from the package statement.
    auto r = parse::Grok(
        "lookup dbhgetter = \"tendril.GetDBH\"\nimport func (\n _ \"database/sql\"\n \"fmt\"\n)\n"
        "package billing\nflag:x|y\nlookup note {{ a\"b }}\n",
        "orders", "shop/orders/", "src/", cvdtest::unread());
    ASSERT_TRUE(r.ok()) << r.error().message;
    const std::string dashes = "----------------------------------------------------------------------";
    auto headline = [&](std::string title) {
        // Each headline is "--- ", the title and a blank, then the dashes, cut to 72 bytes and
        // wrapped in line feeds: "--- Envelope " is 13 bytes plus 70 dashes, cut to 72, plus 2
        // gives the 74 checked at the end.
        std::string h = "--- " + title + " " + dashes;
        return "\n" + h.substr(0, 72) + "\n";
    };
    // Empty sections differ by kind: Flag prints <empty>, the type sets print a bare line feed,
    // and the lists print [].
    std::string want = headline("Envelope") +
                       "Name                 : \"orders\"\n"
                       "Package              : \"billing\"\n"
                       "PackageInitCap       : \"Orders\"\n"
                       "PackageCompletePath  : \"shop/orders\"\n"
                       "Directory            : \"shop/orders/\"\n"
                       "SrcRootDirectory     : \"src/\"\n"
                       "GenerateRunCodeFlag  : false\n"
                       "GenerateRunWSCodeFlag: false\n" +
                       headline("Envelope.Lookup") +
                       "dbhgetter                -> tendril.GetDBH\n"
                       "note                     ->  a\"b \n\n" +
                       headline("Envelope.PackageFlag") +
                       "x                        -> 1\n"
                       "y                        -> 1\n\n" +
                       headline("Envelope.Flag") + "<empty>\n" + headline("Envelope.ImportList") +
                       "func                     -> [_ \"database/sql\" \"fmt\"]\n\n" +
                       headline("Envelope.PrimitiveReturnTypeSet") + "\n" +
                       headline("Envelope.PrimitiveListReturnTypeSet") + "\n" + headline("Envelope.MapReturnTypeList") +
                       "[]\n" + headline("Envelope.NullTypeSet") + "\n" + headline("Envelope.ListOfNullTypeSet") +
                       "\n" + headline("Envelope.BeanList") + "[]\n" + headline("Envelope.FuncList") + "[]\n";
    // The whole dump is compared at once, so any change of spacing or order fails.
    EXPECT_EQ(model::String(*r), want);
    EXPECT_EQ(headline("Envelope").size(), 74u);
}

}  // namespace
