/*
 * Checks that ToJson writes record fields in the order their RecordType lists them, sorts map keys
 * and escapes HTML characters, control characters, quotes, backslashes, line separators and bad
 * bytes as the expected string shows.
 */
#include <gtest/gtest.h>

#include "util/json.h"
#include "util/value_adapters.h"

namespace {

struct Item {
    static constexpr const char* kTypeName = "test.Item";
    std::string Name;
    int64_t Count = 0;
    bool On = false;
    std::map<std::string, std::vector<std::string>> Tags;
};

// The static RecordType is built on the first call and reused; its list order, not key order, sets
// the field order in the JSON.
util::Value toValue(const Item& r) {
    static const util::RecordType<Item> t{
        "test.Item",
        {{"Name", [](const Item& i) { return util::toValue(i.Name); }},
         {"Count", [](const Item& i) { return util::toValue(i.Count); }},
         {"On", [](const Item& i) { return util::toValue(i.On); }},
         {"Tags", [](const Item& i) { return util::toValue(i.Tags); }}}};
    return util::recordValue(r, t);
}

TEST(Json, RecordsInFieldOrderMapsSortedEscapesLikeGo) {
    // The Tags keys are given as "z" then "a" but must come out as "a" then "z", and the empty
    // vector must print as [].
    std::vector<Item> items{{"<a&b>", 3, true, {{"z", {"1"}}, {"a", {}}}},
                            {"ctl\x01\n\"\\ \xE2\x80\xA8 \xff \xC3\xA9", 0, false, {}}};
    EXPECT_EQ(util::ToJson(util::toValue(items)),
              "[{\"Name\":\"\\u003ca\\u0026b\\u003e\",\"Count\":3,\"On\":true,\"Tags\":{\"a\":[],\"z\":[\"1\"]}},"
              "{\"Name\":\"ctl\\u0001\\n\\\"\\\\ \\u2028 \\ufffd \xC3\xA9\",\"Count\":0,\"On\":false,\"Tags\":{}}]");
}

}  // namespace
