// Helpers shared by the parser's tests: parsing a whole definition, and a
// reader's view of a text for calling one reader directly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "parse/func_parts.h"
#include "parse/parse.h"
#include "util/console.h"

namespace cvdtest {

// A console for calls whose output a test does not read.
inline util::Console& unread() {
    static util::StringConsole console;
    return console;
}

// The definition parsed as the file orders-se.cvd in the directory shop/;
// what the parser prints goes to con.
inline util::Result<model::Envelope> grok(std::string_view text, util::Console& con = unread()) {
    return parse::Grok(text, "orders", "shop/", "src/", con);
}

inline model::Envelope grokOk(std::string_view text) {
    auto r = grok(text);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message) << "\nfor: " << text;
    return r.ok() ? *r : model::Envelope{};
}

inline std::string grokError(std::string_view text, util::Console& con = unread()) {
    auto r = grok(text, con);
    return r.ok() ? "<no error>" : r.error().message;
}

// The one function of a definition.
inline model::Func onlyFunc(std::string_view text) {
    model::Envelope e = grokOk(text);
    EXPECT_EQ(e.FuncList.size(), 1u) << text;
    return e.FuncList.empty() ? model::Func{} : e.FuncList[0];
}

// A text and its reading state, for calling a reader on it directly.
class Text {
public:
    explicit Text(std::string t) : text_(std::move(t)), state_(text_) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    parse::Rest rest(size_t at = 0) { return parse::Rest(text_, at, state_); }

private:
    std::string text_;
    parse::ReadState state_;
};


}  // namespace cvdtest
