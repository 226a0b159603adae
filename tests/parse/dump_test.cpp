// The -1 dump of a definition that uses every statement and every result
// kind, byte for byte against testdata/everything.dump.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "grok_helpers.h"

namespace {

// Reads a testdata file whole, in binary mode so line endings reach the byte-for-byte comparison
// unchanged; a missing file fails the test yet still returns an empty string.
std::string readFile(const std::string& name) {
    std::ifstream in(std::string(CVD_SOURCE_DIR) + "/tests/parse/testdata/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Dump, EveryStatementAndResultKind) {
    auto r = parse::Grok(readFile("everything.cvd"), "orders", "shop/orders/", "src/", cvdtest::unread());
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_EQ(model::String(*r), readFile("everything.dump"));
}

// -1 streams the dump: no piece holds more than one function's part of it.
TEST(Dump, WrittenPieceByPiece) {
    auto r = parse::Grok(readFile("everything.cvd"), "orders", "shop/orders/", "src/", cvdtest::unread());
    ASSERT_TRUE(r.ok()) << r.error().message;
    std::string whole;
    size_t largest = 0;
    // Each piece the writer hands over is appended here; joined, the pieces must equal the stored
    // dump, and the largest piece sets the bound checked below.
    model::WriteDump(*r, [&](std::string_view piece) {
        whole += piece;
        largest = std::max(largest, piece.size());
    });
    EXPECT_EQ(whole, readFile("everything.dump"));
    size_t largestFunc = 0;
    // The bound is the dump of the largest single function, so no piece may span two functions or
    // the whole envelope.
    for (const model::Func& f : r->FuncList) largestFunc = std::max(largestFunc, model::String(f).size());
    EXPECT_LE(largest, largestFunc);
}

TEST(Dump, CopiesAndMovesKeepEveryFieldAndTheSharedLookup) {
    auto r = parse::Grok(readFile("everything.cvd"), "orders", "shop/orders/", "src/", cvdtest::unread());
    ASSERT_TRUE(r.ok()) << r.error().message;
    const std::string json = model::ToJson(*r);
    // Only the original and the envelope moved out of the copy are checked; the moved-from copy is
    // not.
    model::Envelope copy = *r;
    model::Envelope moved = std::move(copy);
    for (const model::Envelope* e : {&*r, &moved}) {
        EXPECT_EQ(model::ToJson(*e), json);
        EXPECT_EQ(model::String(*e), readFile("everything.dump"));
        // Each function must point at its own envelope's Lookup, so a copy or move has to re-point
        // it rather than keep the source's address.
        for (const model::Func& f : e->FuncList) EXPECT_EQ(f.Lookup, &e->Lookup) << f.Name;
    }
}

}  // namespace
