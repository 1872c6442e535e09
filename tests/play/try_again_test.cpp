// Try again on a lost deal deals the same cards from the start as a new deal;
// a Classic deal's number always deals the same cards, in any game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "play/numbered_deal.h"
#include "play_fixture.h"
#include "records/play_options.h"
#include "records/statistics.h"
#include "shell/popup_controller.h"

namespace tp {
namespace {

class TryAgain : public PlayFixture {
protected:
    // Two draws from its end: nothing free fits the ace on the waste, and the
    // stock's last two cards, a 6 and a 4, fit nothing either.
    void LoseAfterTwoDraws() {
        Arrangement position = Deal({{0, V(10, 0)},
                                     {1, V(10, 1)},
                                     {2, V(10, 2)},
                                     {3, V(10, 3)},
                                     {4, V(12, 0)},
                                     {5, V(12, 1)},
                                     {6, V(12, 2)},
                                     {7, V(12, 3)},
                                     {8, V(9, 0)},
                                     {9, V(9, 1)}},
                                    {V(1)}, {V(6), V(4, 1)});
        position.leftoversToWaste = true;
        Arrange(position);
        Play().OnDrawClick();
        Seconds(0.5);
        Play().OnDrawClick();
        Seconds(1.5);
        ASSERT_TRUE(Play().Session().EndRecorded());
        ASSERT_NE(Play().Session().End(), DealEnd::Won);
        ASSERT_TRUE(IsScreenVisible(*Play().Elements().losePopUp));
    }

    void AwaitDeal() {
        for (int frame = 0; frame < 600 && Play().IsAnimDraw(); ++frame) Frames(1);
        ASSERT_FALSE(Play().IsAnimDraw());
    }
};

TEST_F(TryAgain, DealsTheLostDealsCardsAgainAsANewDeal) {
    EnterClassis();
    LoseAfterTwoDraws();
    const DealtCards lost = StartingCards(Play().Deal());
    const int number = Play().Session().Number();
    EXPECT_EQ(ReadStatistics(Prefs(), Classis).played, 1);

    m_game->popupController().OnTryAgainClick();
    AwaitDeal();
    const DealState& again = Play().Deal();
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
    EXPECT_EQ(again.tableau, lost.tableau);
    ASSERT_EQ(again.waste.size(), 1u);
    EXPECT_EQ(again.waste.front(), lost.stock.front()) << "the same first waste card";
    EXPECT_EQ(again.stock, std::vector<int>(lost.stock.begin() + 1, lost.stock.end()));
    EXPECT_TRUE(std::none_of(again.removed.begin(), again.removed.end(), [](bool r) { return r; }));
    EXPECT_EQ(Play().Session().Moves(), 1) << "the moves start again";
    EXPECT_LE(Play().Session().Seconds(), 1) << "and the clock, from the deal's own first draw";
    EXPECT_EQ(Play().Session().Number(), number);

    Play().OnDrawClick();
    Seconds(0.5);
    const ModeStatistics stats = ReadStatistics(Prefs(), Classis);
    EXPECT_EQ(stats.played, 2) << "the lost deal stays counted and the new attempt counts";
    EXPECT_EQ(stats.won, 0);
}

// The driver's route: the lose popup's button as a finger touches it.
TEST_F(TryAgain, TheLosePopupOffersIt) {
    EnterClassis();
    LoseAfterTwoDraws();
    Seconds(1);
    Element* tryAgain = Play().Elements().losePopUp->Find("Panel/TryAgain");
    ASSERT_NE(tryAgain, nullptr);
    ASSERT_TRUE(tryAgain->button);
    EXPECT_TRUE(tryAgain->ActiveInHierarchy());
}

// Each Classic deal, with winnable deals only or without, is its number's
// deal: the cards come from the number alone, whatever game deals it.
TEST_F(TryAgain, AClassicDealIsItsNumbersDealInEveryGame) {
    for (const bool winnableOnly : {false, true}) {
        SetOption(Prefs(), kWinnableOnlyKey, winnableOnly);
        EnterClassis();
        for (int deal = 0; deal < 3; ++deal) {
            if (deal > 0) {
                Play().NewGame();
                AwaitDeal();
            }
            const int number = Play().Session().Number();
            ASSERT_GE(number, kFirstDealNumber);
            ASSERT_LT(number, kDealNumberEnd);
            const DealtCards dealt = StartingCards(Play().Deal());
            const DealtCards ofNumber = CardsOfDealNumber(number, kTableau);
            EXPECT_EQ(dealt.tableau, ofNumber.tableau) << number;
            EXPECT_EQ(dealt.stock, ofNumber.stock) << number;
            EXPECT_EQ(Play().Elements().dealNumberText->text->text,
                      "Deal " + std::to_string(number));
        }
        Play().OnButtonBackClick();
        Seconds(1);
    }
    EXPECT_EQ(CardsOfDealNumber(48213, kTableau).tableau,
              CardsOfDealNumber(48213, kTableau).tableau);
    EXPECT_NE(CardsOfDealNumber(48213, kTableau).tableau,
              CardsOfDealNumber(48214, kTableau).tableau);
}

// A resumed deal keeps its number while the number still deals its cards: a
// stored number that doesn't (an older save, a damaged key) shows none.
TEST_F(TryAgain, AResumedDealShowsItsNumberOnlyWhenTheNumberDealsIt) {
    EnterClassis();
    const int number = Play().Session().Number();
    Play().OnDrawClick();
    Seconds(0.5);
    Play().OnButtonBackClick();
    Seconds(1);
    EnterClassis();
    EXPECT_EQ(Play().Session().Number(), number);

    struct Case {
        const char* name;
        std::function<void(Preferences&)> store;
    };
    const Case cases[] = {
        {"another number",
         [number](Preferences& p) { p.SetInt(kClassicDealNumberKey, number + 1); }},
        {"out of range", [](Preferences& p) { p.SetInt(kClassicDealNumberKey, -5); }},
        {"text", [](Preferences& p) { p.SetString(kClassicDealNumberKey, "48213"); }},
        {"missing", [](Preferences& p) { p.DeleteKey(kClassicDealNumberKey); }},
    };
    for (const Case& c : cases) {
        Play().OnButtonBackClick();
        Seconds(1);
        c.store(Prefs());
        EnterClassis();
        EXPECT_EQ(Play().Session().Moves(), 2) << c.name << ": the deal resumed";
        EXPECT_EQ(Play().Session().Number(), 0) << c.name;
        EXPECT_FALSE(Play().Elements().dealNumberText->active) << c.name;
    }
}

TEST_F(TryAgain, OnlyClassicDealsHaveANumber) {
    Arrange(Deal({}, {V(1)}), SceneManager::Arcade);
    EXPECT_EQ(Play().Session().Number(), 0);
    EXPECT_FALSE(Play().Elements().dealNumberText->active);
}

}  // namespace
}  // namespace tp
