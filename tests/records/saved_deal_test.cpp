// The saved deal's text forms: the stored examples read and written both ways, and
// broken stored texts refused rather than half-read.
#include "records/saved_deal.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tp {
namespace {

// A draw names no card, so both card flags stay unset and the record is written as its type alone,
// "1-;".
SavedUndoRecord Draw() {
    return {.type = kUndoDraw};
}

// The flag has to be set along with the card: place 0 (the tableau) and value 0 are both legal, so
// neither number could stand for "no card".
SavedUndoRecord Play(int place, int value) {
    return {.type = kUndoPlay, .firstPlace = place, .firstValue = value, .hasFirst = true};
}

TEST(SavedDeal, SlotKeysEndWithTheSlotNumber) {
    EXPECT_EQ(SlotKey(kSaveKey, 1), "SAVE1");
    EXPECT_EQ(SlotKey(kCardAllKey, 0), "CARDALL0");
    EXPECT_EQ(SlotKey(kUndoDataKey, 2), "UNDODATA2");
}

TEST(SavedDeal, CardListsBothWays) {
    // The whole deck, 0 to 51, runs every legal card value through the text once.
    std::vector<int> wholeDeck(52);
    std::iota(wholeDeck.begin(), wholeDeck.end(), 0);
    const std::vector<std::vector<int>> lists = {{12, 5, 33}, {}, {0}, {51}, wholeDeck};
    for (const std::vector<int>& list : lists) {
        const std::string text = FormatCardList(list);
        SCOPED_TRACE(text);
        const auto parsed = ParseCardList(text);
        // Asserted, not expected, so that a refused text ends the test before its value is read.
        ASSERT_TRUE(parsed.Ok()) << parsed.Failure().message;
        EXPECT_EQ(parsed.Value(), list);
    }
    // The round trip alone would pass if writer and reader shared a mistake, so the stored form is
    // pinned here: a dash follows every number, the last one included.
    EXPECT_EQ(FormatCardList({12, 5, 33}), "12-5-33-");
    EXPECT_EQ(FormatCardList({}), "");
}

TEST(SavedDeal, TableauBothWays) {
    const std::vector<TableauEntry> entries = {{40, true}, {2, false}, {19, true}};
    EXPECT_EQ(FormatTableau(entries), "40-1;2-0;19-1;");
    const auto parsed = ParseTableau("40-1;2-0;19-1;");
    ASSERT_TRUE(parsed.Ok()) << parsed.Failure().message;
    EXPECT_EQ(parsed.Value(), entries);

    // An empty text is a tableau without cards, not a broken one.
    const auto empty = ParseTableau("");
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Value().empty());
}

TEST(SavedDeal, UndoHistoryBothWays) {
    const std::vector<SavedUndoRecord> history = {Draw(), Play(kPlaceTableau, 23), Draw()};
    EXPECT_EQ(FormatUndoData(history), "1-;0-0-23-;1-;");
    const auto parsed = ParseUndoData("1-;0-0-23-;1-;");
    ASSERT_TRUE(parsed.Ok()) << parsed.Failure().message;
    EXPECT_EQ(parsed.Value(), history);

    // The pile views' place codes, and the two-card form the format allows.
    SavedUndoRecord twoCards = Play(kPlaceStock, 7);
    // Play() fills only the first card; the second needs its place, value and flag set by hand.
    twoCards.secondPlace = kPlaceWaste;
    twoCards.secondValue = 51;
    twoCards.hasSecond = true;
    // Going from text to record and back shows that nothing is lost, but not which field a number
    // landed in; the comparison with twoCards after the loop settles that.
    for (const std::string text : {"0-1-7-;", "0-2-0-;", "0-1-7-2-51-;", ""}) {
        SCOPED_TRACE(text);
        const auto read = ParseUndoData(text);
        ASSERT_TRUE(read.Ok()) << read.Failure().message;
        EXPECT_EQ(FormatUndoData(read.Value()), text);
    }
    EXPECT_EQ(ParseUndoData("0-1-7-2-51-;").Value().at(0), twoCards);
}

// Read back more widely than written: a record of another type, and a place
// code that names neither pile, which is the tableau's.
TEST(SavedDeal, UndoHistoriesReadAnyTypeAndAnyOtherPlaceAsTheTableau) {
    struct Case {
        const char* text;
        SavedUndoRecord read;
        const char* written;
    };
    // Only the exact codes "1" and "2" name the piles, so "01" reads as the tableau. The written
    // form is then the plain "0", which is why the last four texts do not come back as they were.
    const Case cases[] = {
        {"2-;", {.type = 2}, "2-;"},
        {"7-0-23-;", {.type = 7, .firstValue = 23, .hasFirst = true}, "7-0-23-;"},
        {"0-3-23-;", Play(kPlaceTableau, 23), "0-0-23-;"},
        {"0-x-23-;", Play(kPlaceTableau, 23), "0-0-23-;"},
        {"0--23-;", Play(kPlaceTableau, 23), "0-0-23-;"},
        {"0-01-23-;", Play(kPlaceTableau, 23), "0-0-23-;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ParseUndoData(c.text);
        ASSERT_TRUE(read.Ok()) << read.Failure().message;
        EXPECT_EQ(read.Value(), std::vector<SavedUndoRecord>{c.read});
        EXPECT_EQ(FormatUndoData(read.Value()), c.written);
    }
}

TEST(SavedDeal, BrokenCardListsAreRefused) {
    // "12-5-33" and "1-2" lack the closing dash, which is how a text cut short is noticed. "52-"
    // is one past the last card, and "007-" is refused because a number has a single spelling.
    for (const std::string_view text : {"12-5-33", "-", "12--5-", "x-", "52-", "-1-", "1-+2-",
                                        "99999999999-", "007-", " 1-", "1 -", "1;", "1-2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCardList(text).Ok());
    }
}

TEST(SavedDeal, BrokenTableausAreRefused) {
    // 4294967336 is 2^32 + 40: cut to 32 bits it would pass for card 40, so the range must be
    // checked before narrowing.
    for (const std::string_view text :
         {"40-1", "40-1;2-0", "40;", "40-;", "-1;", "40-2;", "40-1-1;", "52-1;", "40-01;", ";",
          "40-1;;", "4294967336-1;", "x-1;"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseTableau(text).Ok());
    }
}

TEST(SavedDeal, BrokenUndoHistoriesAreRefused) {
    // A play without a card ("0-;") is refused although "2-;" is read, and a place needs its
    // value, for the second card too. Unlike an unknown place, a value outside the deck is not
    // tolerated.
    for (const std::string_view text :
         {"1-", "1", "1;", ";", "x-;", "0-;", "0-0-;", "0-0-23;", "0-0-52-;", "0-0-23-1-;",
          "0-0-23-1-2-3-;", "1-;;", "-1-;", "0-0-x-;", "0-0-99999999999-;"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseUndoData(text).Ok());
    }
}

TEST(SavedDeal, SummaryFields) {
    EXPECT_TRUE(SplitSummary("").empty());
    EXPECT_EQ(SplitSummary("7"), (std::vector<std::string>{"7"}));
    // Three separators make four fields: the empty ones at the end are kept, so a field's index
    // does not depend on what the others hold.
    EXPECT_EQ(SplitSummary("3*a**"), (std::vector<std::string>{"3", "a", "", ""}));

    // Only the field asked for has to be a number.
    const auto level = SummaryNumber("41*x*y", 0);
    ASSERT_TRUE(level.Ok());
    EXPECT_EQ(level.Value(), 41);
    const auto day = SummaryNumber("0*1*2*3*4*5*200", 6);
    ASSERT_TRUE(day.Ok());
    EXPECT_EQ(day.Value(), 200);

    // A missing field, a word, a negative number and one too large for an int all fail instead of
    // reading as 0.
    EXPECT_FALSE(SummaryNumber("", 0).Ok());
    EXPECT_FALSE(SummaryNumber("1*2", 6).Ok());
    EXPECT_FALSE(SummaryNumber("x", 0).Ok());
    EXPECT_FALSE(SummaryNumber("-3", 0).Ok());
    EXPECT_FALSE(SummaryNumber("99999999999", 0).Ok());
}

}  // namespace
}  // namespace tp
