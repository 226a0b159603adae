// The model's compact text: held in place up to 15 bytes, on the heap beyond;
// copies, moves and assignments keep the bytes whatever their length.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/text.h"

namespace {

using model::Text;

TEST(Text, KeepsEveryLengthAcrossCopyMoveAndAssignment) {
    static_assert(sizeof(Text) == 16);
    const std::string cases[] = {"", "a", std::string(15, 'x'), std::string(16, 'y'), std::string(1000, 'z'),
                                 std::string("nul\0inside", 10)};
    for (const std::string& s : cases) {
        Text t(s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t.view(), s);
        EXPECT_EQ(t.empty(), s.empty());

        Text copy = t;
        Text moved = std::move(t);
        EXPECT_EQ(copy, s);
        EXPECT_EQ(moved, s);
        EXPECT_TRUE(t.empty());  // a moved-from text is empty, not shared

        for (const std::string& other : cases) {
            Text a(other);
            a = copy;
            EXPECT_EQ(a, s) << other.size();
            Text b(other);
            b = std::move(a);
            EXPECT_EQ(b, s) << other.size();
        }
    }
}

TEST(Text, TakesAPieceOfItself) {
    for (size_t n : {size_t{10}, size_t{40}}) {
        Text t(std::string(n, 'a') + "tail");
        t = t.substr(n);
        EXPECT_EQ(t, "tail");
        Text self(std::string(n, 'b'));
        self = self;
        EXPECT_EQ(self, std::string(n, 'b'));
    }
}

TEST(Text, ReadsAsAViewOfItsBytes) {
    Text t(std::string(20, 'q'));
    util::Value v = toValue(t);
    EXPECT_EQ(v.kind(), util::Kind::String);
    EXPECT_EQ(v.asString().data(), t.data());
    EXPECT_EQ("<" + t + ">", "<" + std::string(20, 'q') + ">");
    EXPECT_LT(Text("a"), Text("b"));
}

}  // namespace
