// The solve command: a position in, the verdict and a line out, and a clear
// refusal of input that is not a position.
#include "solver/solve_command.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rule_check.h"
#include "solver/analysis.h"

namespace tp {
namespace {

using nlohmann::json;

// Feeds the solve command text through string streams and checks its status, its output and its
// error text. RunCommand serves the small cases with a hand-made layout, while the dealt deal goes
// through the overload that takes no layout. Status 0 means that a verdict was printed, even for a
// lost deal, and 2 that the input was refused.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun RunCommand(const TableauLayout& layout, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // The command runs in its own statement, so both streams are complete before they are read
    // below.
    const int status = RunSolveCommand(layout, in, out, err);
    return {status, out.str(), err.str()};
}

// Three free keys: a 3, a 2 and an Ace.
const TableauLayout kThreeKeys{{{}, {}, {}}, {0, 1, 2}};

TEST(SolveCommandTest, PrintsTheVerdictAndTheLine) {
    // A value's rank is value / 4 + 1, so the waste shows a six (20), on which no key plays.
    // Drawing 12, a four, lets the three, the two and the Ace follow, which are cards 2, 1 and 0.
    const CommandRun winnable = RunCommand(
        kThreeKeys,
        R"({"tableau":[{"value":0,"removed":false},{"value":4,"removed":false},{"value":8,"removed":false}],)"
        R"("stock":[12],"waste":[40,20]})");
    EXPECT_EQ(winnable.status, 0) << winnable.err;
    EXPECT_EQ(winnable.out, "{\"line\":[\"draw\",2,1,0],\"result\":\"winnable\"}\n");

    // The last waste entry is the top card. Here that is a ten (36), so nothing plays; were the
    // Ace (0) on top, the two and the three would follow and the deal would be won.
    const CommandRun lost = RunCommand(
        kThreeKeys,
        R"({"tableau":[{"value":0,"removed":true},{"value":4,"removed":false},{"value":8,"removed":false}],)"
        R"("stock":[],"waste":[0,36]})");
    EXPECT_EQ(lost.status, 0) << lost.err;
    EXPECT_EQ(lost.out, "{\"line\":[],\"result\":\"not winnable\"}\n");
}

TEST(SolveCommandTest, SolvesADealtStandardDealWhoseLineReplays) {
    // The overload called below is given no layout, so the input has to be dealt on the standard
    // one.
    const TableauLayout layout = StandardLayout();
    const Position start = DealStartPosition(layout, AnalysisDealSeed(1, 4));
    json input;
    for (int value : start.tableauValues)
        input["tableau"].push_back({{"value", value}, {"removed", false}});
    input["stock"] = start.stock;
    // The braces make a JSON array of one element, not a bare number.
    input["waste"] = {start.wasteTop};

    std::istringstream in(input.dump());
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSolveCommand(in, out, err), 0) << err.str();
    const json output = json::parse(out.str());
    const std::string verdict = output["result"];
    ASSERT_NE(verdict, "undecided");
    if (verdict == "winnable") {
        std::vector<int> line;
        // A draw is written as text and a card as its index, so any string counts as a draw.
        for (const json& move : output["line"])
            line.push_back(move.is_string() ? kDrawMove : move.get<int>());
        // The replay uses the plain rules of the tests, so a mistake in the solver's own rules
        // would show up here.
        const testing::Replay replay = testing::ReplayLine(layout, start, line);
        EXPECT_TRUE(replay.won) << replay.problem;
    }
}

TEST(SolveCommandTest, RefusesMalformedInputWithAReason) {
    // Three cards fill the layout of kThreeKeys, so cases built on them are refused for their
    // intended fault and not for the card count.
    const std::string cards =
        R"({"value":0,"removed":false},{"value":4,"removed":false},{"value":8,"removed":false})";
    // A one-card tableau whose value is written as given.
    auto cardWithValue = [](const std::string& value) {
        // One card is too few for the layout, yet these cases expect a message about the value, so
        // values must be checked before the count.
        return R"({"tableau":[{"value":)" + value + R"(,"removed":false}],"stock":[],"waste":[]})";
    };
    struct Case {
        const char* name;
        std::string input;
        const char* words;  // a part of the message
    };
    // The large numbers probe conversion. 18446744073709551615 is the largest unsigned 64-bit
    // value and would turn into -1 if cast to signed, while one more no longer fits and is parsed
    // as floating point, hence "integer" and not the range message.
    const Case cases[] = {
        {"NotJson", "{\"tableau\":", "not valid JSON"},
        {"Empty", "", "not valid JSON"},
        {"NotAnObject", "[1,2]", "object"},
        {"NoTableau", R"({"stock":[],"waste":[]})", "\"tableau\""},
        {"TableauNotArray", R"({"tableau":3,"stock":[],"waste":[]})", "\"tableau\""},
        {"CardNotObject", R"({"tableau":[5,6,7],"stock":[],"waste":[]})", "tableau entry 0"},
        {"NoValue", R"({"tableau":[{"removed":false}],"stock":[],"waste":[]})", "\"value\""},
        {"RemovedNotBoolean", R"({"tableau":[{"value":1,"removed":1}],"stock":[],"waste":[]})",
         "\"removed\""},
        {"ValueIsText", cardWithValue("\"1\""), "integer"},
        {"ValueIsFraction", cardWithValue("1.5"), "integer"},
        {"ValueTooLarge", cardWithValue("99999999999"), "0 to 51"},
        {"ValueBeyond64Bits", cardWithValue("18446744073709551616"), "integer"},
        {"LargestUnsigned", cardWithValue("18446744073709551615"), "0 to 51"},
        {"NegativeStockValue", "{\"tableau\":[" + cards + "],\"stock\":[-1],\"waste\":[]}",
         "stock entry 0"},
        {"NoStock", "{\"tableau\":[" + cards + "],\"waste\":[]}", "\"stock\""},
        {"NoWaste", "{\"tableau\":[" + cards + "],\"stock\":[]}", "\"waste\""},
        {"WrongCardCount", R"({"tableau":[{"value":1,"removed":false}],"stock":[],"waste":[]})",
         "layout"},
        {"ValueTwice", "{\"tableau\":[" + cards + "],\"stock\":[20],\"waste\":[20]}", "two places"},
        {"WasteRepeatsTableau", "{\"tableau\":[" + cards + "],\"stock\":[],\"waste\":[4, 30]}",
         "two places"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun run = RunCommand(kThreeKeys, c.input);
        EXPECT_EQ(run.status, 2);
        // A refusal leaves the output empty, so a reader of it never takes part of an answer for a
        // verdict.
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace tp
