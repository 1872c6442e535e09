// The stock's count and the runs of plays on a deal as played: the count after
// draws, undo and on an empty stock; a run of four, a draw and a run of two,
// with the chime a step higher at each play of a run and the records of the
// longest run; undo taking the run back.
#include <gtest/gtest.h>

#include <algorithm>

#include "play_fixture.h"
#include "records/statistics.h"
#include "shell/audio_controller.h"
#include "shell/popup_controller.h"

namespace tp {
namespace {

class CountersAndRuns : public PlayFixture {
protected:
    // The text as the player sees it: "" when hidden.
    static std::string Shown(const Element* text) {
        return text->ActiveInHierarchy() ? text->text->text : "";
    }
    std::string StockCount() { return Shown(Play().Elements().stockCount); }
    std::string RunCount() { return Shown(Play().Elements().runCount); }

    void Tap(int card) {
        Play().OnCardClick(Card(card));
        Seconds(1.1);
    }
    void DrawCard() {
        Play().OnDrawClick();
        Seconds(0.5);
    }
    // The match chimes started since the last call, by clip.
    std::vector<int> Chimes() {
        std::vector<int> chimes;
        for (const int clip : m_host->GetAudio().TakeStarted())
            if (clip == kClipMatchSuccess || clip >= kClipMatchStep1) chimes.push_back(clip);
        return chimes;
    }
};

TEST_F(CountersAndRuns, TheStockCountFollowsDrawsAndUndoAndHidesWhenTheStockIsEmpty) {
    Arrangement position = Deal({}, {V(1)}, {V(9), V(10), V(11)});
    position.leftoversToWaste = true;  // only the three named cards in the stock
    Arrange(position);
    EXPECT_EQ(StockCount(), "3");
    DrawCard();
    EXPECT_EQ(StockCount(), "2");
    DrawCard();
    EXPECT_EQ(StockCount(), "1");
    Play().Undo();
    Seconds(0.5);
    EXPECT_EQ(StockCount(), "2") << "the undone draw is back in the stock";
    DrawCard();
    DrawCard();
    EXPECT_TRUE(Play().CardLeftValue().empty());
    EXPECT_EQ(StockCount(), "") << "an empty stock shows no count";
    EXPECT_FALSE(Play().Elements().stockCount->active);
}

TEST_F(CountersAndRuns, ARunOfFourThenADrawThenARunOfTwo) {
    // 6, 7, 8, 9 play in turn on the 5; the 2 drawn takes the 3 and the 4.
    Arrange(Deal({{0, V(6)}, {1, V(7)}, {2, V(8)}, {3, V(9)}, {4, V(3)}, {5, V(4)}}, {V(5)},
                 {V(2, 1)}));
    Chimes();
    struct Step {
        int card;  // -1 draws
        int run, longest;
        std::string shown;
    };
    const Step steps[] = {
        {0, 1, 1, ""},  {1, 2, 2, "Run 2"}, {2, 3, 3, "Run 3"}, {3, 4, 4, "Run 4"},
        {-1, 0, 4, ""}, {4, 1, 4, ""},      {5, 2, 4, "Run 2"},
    };
    for (const Step& step : steps) {
        if (step.card < 0)
            DrawCard();
        else
            Tap(step.card);
        EXPECT_EQ(CurrentRun(Play().Deal()), step.run) << "after card " << step.card;
        EXPECT_EQ(LongestRun(Play().Deal()), step.longest) << "after card " << step.card;
        EXPECT_EQ(RunCount(), step.shown) << "after card " << step.card;
    }
    // The chime rises a step at each play of a run, and starts again after the draw.
    EXPECT_EQ(Chimes(), (std::vector<int>{10, 12, 13, 14, 10, 12}));

    EXPECT_EQ(ReadLongestRun(Prefs(), Classis), 0) << "noted when the deal ends";
    Play().NewGame();  // the deal left for a new one
    Seconds(2.5);
    EXPECT_EQ(ReadLongestRun(Prefs(), Classis), 4);
    EXPECT_EQ(ReadStatistics(Prefs(), Classis).longestRun, 4);
    EXPECT_EQ(CurrentRun(Play().Deal()), 0);
    EXPECT_EQ(RunCount(), "");
}

TEST_F(CountersAndRuns, UndoTakesTheRunBackWithThePlay) {
    Arrange(Deal({{0, V(6)}, {1, V(7)}, {2, V(8)}}, {V(5)}, {V(2, 1)}));
    Tap(0);
    Tap(1);
    Tap(2);
    ASSERT_EQ(RunCount(), "Run 3");
    Play().Undo();
    Seconds(0.5);
    EXPECT_EQ(CurrentRun(Play().Deal()), 2);
    EXPECT_EQ(LongestRun(Play().Deal()), 2) << "the play taken back is no longer in the run";
    EXPECT_EQ(RunCount(), "Run 2");
    Play().Undo();
    Seconds(0.5);
    EXPECT_EQ(RunCount(), "") << "a run of one shows no counter";
}

// The three peaks played in a row win the deal: the popup shows the run, and
// the longest runs of the statistics take it; a longer run later replaces it,
// a shorter one does not.
TEST_F(CountersAndRuns, TheResultShowsTheDealsLongestRunAndTheStatisticsKeepTheLongestEver) {
    Arrangement position = NearlyWon(0);
    position.cards = {{25, V(3)}, {26, V(4)}, {27, V(5)}};
    position.removed.erase(26);
    position.removed.erase(27);
    Arrange(position);
    Tap(25);
    Tap(26);
    Tap(27);
    ASSERT_EQ(Play().Session().End(), DealEnd::Won);
    Seconds(1);
    EXPECT_EQ(Shown(m_game->popupController().longestRun), "Longest run: 3");
    EXPECT_EQ(ReadLongestRun(Prefs(), Classis), 3);
    EXPECT_EQ(ReadLongestRun(Prefs(), Arcade), 0);

    NoteLongestRun(Prefs(), Classis, 2);
    EXPECT_EQ(ReadLongestRun(Prefs(), Classis), 3);
}

// A deal left for another mode is still on the model when that mode deals: its
// run belongs to its own mode, noted when a deal of that mode replaces it.
TEST_F(CountersAndRuns, ADealsRunIsNotedForItsOwnModeOnly) {
    Arrange(Deal({{0, V(6)}, {1, V(7)}}, {V(5)}, {V(2, 1)}));
    Tap(0);
    Tap(1);
    Play().OnButtonBackClick();
    Seconds(1);
    Progress().EnterMode(Arcade);
    Play().ShowPlayGame(false, true);
    Seconds(2.5);
    EXPECT_EQ(ReadLongestRun(Prefs(), Arcade), 0);
    EXPECT_EQ(ReadLongestRun(Prefs(), Classis), 0);
    Play().OnButtonBackClick();
    Seconds(1);
    EnterClassis();
    ASSERT_EQ(CurrentRun(Play().Deal()), 2) << "the Classic deal resumed";
    Play().NewGame();
    Seconds(2.5);
    EXPECT_EQ(ReadLongestRun(Prefs(), Classis), 2);
    EXPECT_EQ(ReadLongestRun(Prefs(), Arcade), 0);
}

}  // namespace
}  // namespace tp
