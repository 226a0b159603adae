/*
 * Tests the name-case helpers of emit, each a function from a string_view to a string. In the
 * first table each row names its helper by text and by pointer through the F macro, and one loop
 * runs them all so a failure prints the helper and its input. The second table checks that bytes
 * which are not valid UTF-8 each become one replacement character, while valid neighbours still
 * follow the helper's usual rules.
 */
#include "emit/names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Fn = std::string (*)(std::string_view);

// fn is used only in the failure message; f is the function called.
struct Case {
    const char* fn;
    Fn f;
    std::string_view in;
    std::string_view want;
};

// F(ccSnake) expands to "ccSnake", emit::ccSnake, filling a row's first two fields from one name;
// the macro is undefined after the table.
#define F(name) #name, emit::name

// Every documented example, edge cases included, one row each.
const Case kCases[] = {
    {F(getSep), "order_line", "_"},
    {F(getSep), "order line", " "},
    {F(getSep), "a_b c", "_"},
    {F(getSep), "orderLine", ""},
    {F(getSep), "", ""},

    {F(ccCamel), "order_line", "OrderLine"},
    {F(ccCamel), "order line", "OrderLine"},
    {F(ccCamel), "orderLine", "OrderLine"},
    {F(ccCamel), "ORDER_LINE", "ORDERLINE"},
    {F(ccCamel), "x", "X"},
    {F(ccCamel), "a_b c", "AB c"},
    {F(ccCamel), "", ""},

    {F(ccInitCap), "order line", "Order Line"},
    {F(ccInitCap), "order_line", "Order_Line"},
    {F(ccInitCap), "orders", "Orders"},
    {F(ccInitCap), "orderLine", "OrderLine"},
    {F(ccInitCap), "x", "X"},
    {F(ccInitCap), "already Capital", "Already Capital"},
    {F(ccInitCap), "", ""},

    {F(ccInitLower), "Order Line", "order line"},
    {F(ccInitLower), "OrderLine", "orderLine"},
    {F(ccInitLower), "ID", "iD"},
    {F(ccInitLower), "Order_Line", "order_line"},
    {F(ccInitLower), "X", "x"},
    {F(ccInitLower), "", ""},

    // Empty words (separator at an end or doubled) stay empty.
    {F(ccCamel), "_id", "Id"},
    {F(ccCamel), "a__b", "AB"},
    {F(ccCamel), "name_", "Name"},
    {F(ccInitCap), "_id", "_Id"},
    {F(ccInitCap), "a__b", "A__B"},
    {F(ccInitLower), "Name_", "name_"},
    {F(ccInitCap), "_", "_"},
    // Only ASCII first bytes change.
    {F(ccInitCap), "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},

    {F(ccCamelPb), "order_line", "OrderLine"},
    {F(ccCamelPb), "_order__line_", "OrderLine"},
    {F(ccCamelPb), "x0y", "X0Y"},
    {F(ccCamelPb), "x1y", "X1y"},
    {F(ccCamelPb), "ID_no", "IDNo"},
    {F(ccCamelPb), "Order_line", "ORderLine"},
    {F(ccCamelPb), "9lives", "9Lives"},
    {F(ccCamelPb), "__", ""},
    {F(ccCamelPb), "Name", "NAme"},
    {F(ccCamelPb), "", ""},
    // A multi-byte character is copied and leaves the switch on.
    {F(ccCamelPb), "\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"},

    {F(ccSnake), "OrderLine", "order_line"},
    {F(ccSnake), "orderID", "order_i_d"},
    {F(ccSnake), "ABCServer", "a_b_c_server"},
    {F(ccSnake), "Line2", "line_2"},
    {F(ccSnake), "line22x", "line_22x"},
    {F(ccSnake), "a1b2", "a_1b_2"},
    {F(ccSnake), "2fa", "2fa"},
    {F(ccSnake), "order_line", "order_line"},
    {F(ccSnake), "Order_Line", "order__line"},
    {F(ccSnake), "", ""},
    {F(ccSnake), "X", "x"},
    // Digit runs count characters, positions count bytes.
    {F(ccSnake), "22", "22"},
    {F(ccSnake), "\xC3\xA9" "A1", "\xC3\xA9_a_1"},

    {F(ccTrimBlankLine), "\n  x := 1\n\n  y := 2\n  \n", "  x := 1\n\n  y := 2"},
    {F(ccTrimBlankLine), "abc\n", "abc"},
    {F(ccTrimBlankLine), " \n\n  \n", " \n\n  \n"},
    {F(ccTrimBlankLine), "", ""},
    {F(ccTrimBlankLine), "\t\r\n\v\f x\t\n", "\v\f x\t"},
    // Unicode spaces (U+00A0, U+3000, U+2028) make a line blank.
    {F(ccTrimBlankLine), "\xC2\xA0\n\xE3\x80\x80\xE2\x80\xA8\nx\n\xC2\x85", "x"},
    // An invalid byte is not white space.
    {F(ccTrimBlankLine), "\n\xC2\n", "\xC2"},

    {F(ccSeparator2Pipe), ",", "|"},
    {F(ccSeparator2Pipe), " ", ""},
    {F(ccSeparator2Pipe), "", ""},
    {F(ccSeparator2Pipe), "  ", "|"},
    {F(ccSeparator2Space), ",", " "},
    {F(ccSeparator2Space), " ", ""},
    {F(ccSeparator2Space), "  ", " "},
    {F(ccSeparator2Space), "", ""},

    {F(ccSlash2Dot), "src/pkg/sub", "src.pkg.sub"},
    {F(ccSlash2Dot), "a b", "a b"},
    {F(ccSlash2Dot), " ", ""},
    {F(ccSlash2Dot), "", ""},
    {F(ccSlash2Dot), "/", "."},
};

#undef F

TEST(NameCase, DocumentedExamples) {
    // From the rows, ccSnake lowers the text and puts an underscore before each upper-case letter
    // and each digit run not at the start. "Line2" gives "line_2", "a1b2" gives "a_1b_2", and
    // "Order_Line" keeps its underscore and adds one, "order__line". ccCamel capitalises each word
    // and drops the separator.
    for (const Case& c : kCases) {
        EXPECT_EQ(c.f(c.in), c.want) << c.fn << "(\"" << c.in << "\")";
    }
}

// Each invalid byte becomes one U+FFFD; valid neighbours keep their rules.
TEST(NameCase, InvalidUtf8BecomesReplacementPerByte) {
    // The bytes every invalid input byte is expected to turn into, once per byte.
    const std::string fffd = "\xEF\xBF\xBD";
    struct {
        Fn f;
        std::string in, want;
    } cases[] = {
        {emit::ccSnake, "\xFF", fffd},
        {emit::ccSnake, "a\xC3(B", "a" + fffd + "(_b"},
        {emit::ccSnake, "\xE2\x82", fffd + fffd},                        // cut short
        {emit::ccSnake, "\xC0\xAF", fffd + fffd},                        // overlong
        {emit::ccSnake, "\xED\xA0\x80", fffd + fffd + fffd},             // surrogate
        {emit::ccSnake, "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
        {emit::ccSnake, "\xF0\x9F\x98\x80" "A", "\xF0\x9F\x98\x80_a"},   // valid 4-byte kept
        {emit::ccSnake, "1\xFF" "2", "1" + fffd + "_2"},                 // FFFD is not a digit
        {emit::ccCamelPb, "\xFF" "a", fffd + "A"},
        {emit::ccCamelPb, "a_\x80\x80_b", "A" + fffd + fffd + "B"},
        {emit::ccCamelPb, "\xEF\xBF\xBD", fffd},                        // a real U+FFFD
    };
    for (const auto& c : cases) {
        // Only the input's byte count is printed, since the raw bytes may not display readably.
        EXPECT_EQ(c.f(c.in), c.want) << "input bytes: " << c.in.size();
    }
}

}  // namespace
