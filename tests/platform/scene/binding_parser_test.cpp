// The binding grammar: what a screen definition may write after "onClick", and
// what it reads as.
#include "platform/scene/binding_parser.h"

#include <gtest/gtest.h>

namespace tp {
namespace {

using Kind = BindingArgument::Kind;

// Three accepted shapes go through ParseBinding: a bare handler, a call with boolean, number and
// string literals, and a call with empty parentheses. Each result is asserted before Value() is
// read.
TEST(BindingParser, ReadsHandlerAndLiteralArguments) {
    auto plain = ParseBinding("HomeController.OnButtonArcadeClick");
    ASSERT_TRUE(plain) << plain.Failure().message;
    EXPECT_EQ(plain.Value().handler, "HomeController.OnButtonArcadeClick");
    EXPECT_EQ(plain.Value().text, "HomeController.OnButtonArcadeClick");
    EXPECT_TRUE(plain.Value().arguments.empty());

    // Spaces at both ends, around the parentheses and beside the commas are accepted. The stored
    // text is rebuilt with one space after each comma, so the author's spacing does not survive in
    // it.
    auto full = ParseBinding(R"(  Settings_2.OnPick ( false,0, -0.5e1 , "a \"b\"\\\n" )  )");
    ASSERT_TRUE(full) << full.Failure().message;
    const Binding& b = full.Value();
    EXPECT_EQ(b.handler, "Settings_2.OnPick");
    EXPECT_EQ(b.text, R"(Settings_2.OnPick(false, 0, -0.5e1, "a \"b\"\\\n"))");
    ASSERT_EQ(b.arguments.size(), 4u);
    EXPECT_EQ(b.arguments[0].kind, Kind::Bool);
    EXPECT_FALSE(b.arguments[0].boolean);
    EXPECT_EQ(b.arguments[1].kind, Kind::Number);
    EXPECT_EQ(b.arguments[1].number, 0);
    EXPECT_EQ(b.arguments[2].kind, Kind::Number);
    // The text keeps the number as it was spelled, -0.5e1, while this field holds its value: -0.5
    // x 10 = -5.
    EXPECT_EQ(b.arguments[2].number, -5);
    EXPECT_EQ(b.arguments[3].kind, Kind::String);
    EXPECT_EQ(b.arguments[3].string, "a \"b\"\\\n");

    auto empty = ParseBinding("A.B()");
    ASSERT_TRUE(empty);
    // Empty parentheses stay in the text, so "A.B()" and "A.B" differ there although both have no
    // arguments.
    EXPECT_EQ(empty.Value().text, "A.B()");
    EXPECT_TRUE(empty.Value().arguments.empty());
}

TEST(BindingParser, RefusesMalformedText) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "expected Controller.Handler"},
        {"HomeController", "expected Controller.Handler"},
        {"HomeController.", "expected Controller.Handler"},
        {".OnClick", "expected Controller.Handler"},
        {"1Home.OnClick", "expected Controller.Handler"},
        {"Home .OnClick", "expected Controller.Handler"},
        {"A.B.C", "unexpected text after the binding"},
        {"A.B(1) extra", "unexpected text after the binding"},
        {"A.B(", "an argument must be"},
        {"A.B(1,)", "an argument must be"},
        {"A.B(,1)", "an argument must be"},
        {"A.B(1 2)", "expected ',' or ')'"},
        {"A.B(1", "expected ',' or ')'"},
        {"A.B(yes)", "an argument must be"},
        {"A.B(True)", "an argument must be"},
        {"A.B(trueish)", "an argument must be"},
        {"A.B('x')", "an argument must be"},
        {"A.B(\"x)", "unterminated string"},
        {"A.B(\"\\q\")", "unknown escape"},
        {"A.B(\"a\tb\")", "a control character"},
        {"A.B(01)", "malformed number"},
        {"A.B(1.)", "malformed number"},
        {"A.B(-)", "malformed number"},
        {"A.B(1e)", "malformed number"},
        {"A.B(12ab)", "malformed number"},
        {"A.B(1e999)", "number out of range"},
    };
    for (const auto& c : cases) {
        auto result = ParseBinding(c.text);
        ASSERT_FALSE(result) << c.text;
        // The message must quote the whole input unescaped, so A.B(1,) is looked for as "A.B(1,)"
        // with its quotes. For the empty input that is just a pair of quotes.
        EXPECT_NE(result.Failure().message.find(std::string("\"") + c.text + "\""),
                  std::string::npos)
            << result.Failure().message;
        EXPECT_NE(result.Failure().message.find(c.reason), std::string::npos)
            << c.text << " -> " << result.Failure().message;
    }
}

}  // namespace
}  // namespace tp
