// The rules of a deal as the player meets them: the deal, plays and draws, the
// end of the deal and what a win records.
#include <gtest/gtest.h>

#include "deal/card_rank.h"
#include "play_fixture.h"
#include "records/user_data.h"
#include "shell/audio_controller.h"
#include "shell/popup_controller.h"

namespace tp {
namespace {

using DealTest = PlayFixture;

TEST_F(DealTest, ANewDealEndsItsAnimationWithOneWasteCardOneMoveAndTheClockRunning) {
    m_game->homeController().OnButtonClassisClick();
    EXPECT_TRUE(Play().IsAnimDraw());
    EXPECT_FALSE(Play().Elements().drawBtn->button->enabled);
    EXPECT_EQ(m_host->GetScreen().GetOrientationLock(), OrientationLock::Portrait);
    EXPECT_EQ(Saved(kSaveKey), 0);
    EXPECT_TRUE(Play().CardRightValue().empty());

    Seconds(2.5);
    EXPECT_FALSE(Play().IsAnimDraw());
    EXPECT_TRUE(Play().Elements().drawBtn->button->enabled);
    EXPECT_EQ(m_host->GetScreen().GetOrientationLock(), OrientationLock::Portrait)
        << "the lock of a fresh install";
    EXPECT_EQ(Play().CardRightValue().size(), 1u);
    EXPECT_EQ(Play().CardLeftValue().size(), 52u - 28u - 1u);
    EXPECT_EQ(Play().Session().Moves(), 1);
    EXPECT_EQ(Play().Session().History().size(), 1u);
    EXPECT_TRUE(Play().Session().ClockStarted());
    EXPECT_TRUE(EveryCardOnce());
    EXPECT_EQ(Play().Elements().cardRight->cardIndex, Play().CardRightValue().back() / 4 + 1);
    EXPECT_EQ(Saved(kSaveKey), 1);
    for (int i = 0; i < kTableau; ++i) {
        EXPECT_EQ(Card(i).ShowsBack(), !Card(i).CheckCardClick()) << "card " << i;
        EXPECT_NEAR(Card(i).cardBg.LocalPosition().x, Card(i).homePosition.x, 0.01) << "card " << i;
        EXPECT_NEAR(Card(i).cardBg.LocalPosition().y, Card(i).homePosition.y, 0.01) << "card " << i;
        EXPECT_EQ(Card(i).cardBg.scale, (Vec2{1, 1})) << "card " << i;
    }

    const int time = Play().Session().Seconds();
    Seconds(3);
    EXPECT_EQ(Play().Session().Seconds(), time + 3);
}

// Rank 13 on the waste takes ranks 12 and 1; ranks 1 and 12 are no neighbours.
TEST_F(DealTest, APlayNeedsANeighbourRankWithKingAndAceAsNeighbours) {
    struct Case {
        int wasteRank, cardRank;
        bool plays;
    };
    for (const Case c :
         {Case{13, 1, true}, Case{13, 12, true}, Case{13, 11, false}, Case{1, 13, true},
          Case{1, 2, true}, Case{1, 12, false}, Case{7, 7, false}}) {
        SCOPED_TRACE(std::to_string(c.wasteRank) + " on the waste, " + std::to_string(c.cardRank));
        Arrange(Deal({{0, V(c.cardRank, 1)}}, {V(c.wasteRank, 2)}));
        const int moves = Play().Session().Moves();
        Play().OnCardClick(Card(0));
        EXPECT_EQ(Card(0).IsRemoved(), c.plays);
        EXPECT_EQ(Play().Session().Moves(), moves + (c.plays ? 1 : 0));
        EXPECT_EQ(Play().CardRightValue().back(), c.plays ? V(c.cardRank, 1) : V(c.wasteRank, 2));
        EXPECT_EQ(Play().Elements().cardRight->cardIndex, c.plays ? c.cardRank : c.wasteRank);
        Frames(1);
        EXPECT_EQ(Card(0).cardBg.rotation != 0, !c.plays) << "a card that can't be played shakes";
        Seconds(1.2);
    }
}

TEST_F(DealTest, ACardThatIsNotFreeIsNotPlayedEvenWhenItsRankMatches) {
    Arrange(Deal({{10, V(5)}}, {V(4)}));
    Play().OnCardClick(Card(10));
    EXPECT_FALSE(Card(10).IsRemoved());
    EXPECT_EQ(Play().CardRightValue().back(), V(4));
}

TEST_F(DealTest, ACardUncoveredByAPlayTurnsFaceUpInTheSameMove) {
    Arrange(Deal({{0, V(5)}, {1, V(6)}, {10, V(9)}}, {V(4)}));
    Play().OnCardClick(Card(0));
    EXPECT_FALSE(Card(10).CheckCardClick());
    Play().OnCardClick(Card(1));
    EXPECT_TRUE(Card(10).CheckCardClick());
    EXPECT_EQ(Play().Session().Moves(), 3);
    Seconds(0.5);
    EXPECT_FALSE(Card(10).ShowsBack());
    EXPECT_TRUE(Card(11).ShowsBack()) << "card 11 still lies under card 2";
}

// The base row of these positions never matches a 7.
Arrangement LastStockCard(int firstBaseCard) {
    Arrangement p;
    const int base[] = {firstBaseCard, V(2),  V(3, 1), V(4),  V(5),
                        V(10),         V(11), V(12),   V(13), V(10, 1)};
    for (int i = 0; i < 10; ++i) p.cards[i] = base[i];
    p.stock = {V(7)};
    p.waste = {V(3)};
    p.leftoversToWaste = true;
    return p;
}

TEST_F(DealTest, DrawingTheLastStockCardLosesAtOnceWhenNothingPlaysOnIt) {
    Arrange(LastStockCard(V(1)));
    Play().OnDrawClick();
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().losePopUp)) << "lost while the card still flies";
    EXPECT_TRUE(Play().Session().EndRecorded());
    EXPECT_NE(Play().Session().End(), DealEnd::Won);
    EXPECT_TRUE(Play().WillShowAds());
    EXPECT_EQ(Saved(kSaveKey), 0);
    EXPECT_EQ(Play().CardRightValue().back(), V(7));

    // The draw's flight lands after the loss: the deal stays locked and unsaved.
    Seconds(0.5);
    EXPECT_TRUE(Play().IsBlock());
    EXPECT_EQ(Saved(kSaveKey), 0);
    const int moves = Play().Session().Moves();
    Play().Undo();
    EXPECT_EQ(Play().Session().Moves(), moves);
}

TEST_F(DealTest, DrawingTheLastStockCardGoesOnWhenACardPlaysOnIt) {
    Arrange(LastStockCard(V(8)));
    Play().OnDrawClick();
    EXPECT_FALSE(Play().Session().EndRecorded());
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
    Seconds(0.5);
    EXPECT_FALSE(Play().IsBlock());
    EXPECT_EQ(Saved(kSaveKey), 1);
    EXPECT_EQ(Play().Elements().cardLeft->cardBg.image->color.a, 0)
        << "the empty stock's view is hidden";
    EXPECT_EQ(Play().Elements().cardBack->image->color.a, 0) << "and so is the stock pile";
}

// Everything removed but the peaks named; the stock is empty and 2 is on the waste.
Arrangement EndGame(std::map<int, int> peaks) {
    Arrangement p;
    p.cards = peaks;
    for (int i = 0; i < kTableau; ++i)
        if (!peaks.count(i)) p.removed.insert(i);
    p.stock = {};
    p.waste = {V(2)};
    p.leftoversToWaste = true;
    return p;
}

TEST_F(DealTest, RemovingTheLastPeakWinsEvenWithNoMoveLeft) {
    Arrange(EndGame({{25, V(3)}}));
    Play().OnCardClick(Card(25));
    EXPECT_EQ(Play().Session().End(), DealEnd::Won) << "the play decides the end";
    EXPECT_FALSE(Play().Session().EndRecorded()) << "its record and showing wait for the spin";
    Seconds(1.1);
    EXPECT_EQ(Play().Session().End(), DealEnd::Won);
    EXPECT_TRUE(Play().Session().EndRecorded());
    EXPECT_TRUE(Play().IsBlock());
    EXPECT_TRUE(m_game->popupController().IsShown());
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
    EXPECT_EQ(Saved(kSaveKey), 0);
}

TEST_F(DealTest, APlayThatLeavesNoMoveWithTheStockEmptyLosesWhenItsSpinEnds) {
    Arrange(EndGame({{25, V(3)}, {26, V(9)}}));
    Play().OnCardClick(Card(25));
    EXPECT_EQ(Play().Session().End(), DealEnd::Lost) << "the play decides the end";
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
    EXPECT_EQ(Saved(kSaveKey), 1) << "the end is recorded when the spin ends";
    Seconds(1.1);
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().losePopUp));
    EXPECT_NE(Play().Session().End(), DealEnd::Won);
    EXPECT_EQ(Saved(kSaveKey), 0);
    Play().RunLose();
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().losePopUp));
    EXPECT_TRUE(Play().IsAnimDraw()) << "a new deal is being dealt";
}

// The play saves when its card lands; the end of the deal comes with its spin.
// Whichever comes first, a won or lost deal stays locked and not resumable.
TEST_F(DealTest, AnEndedDealStaysLockedAndUnsavedWhicheverCompletionComesFirst) {
    for (const float flight : {0.5f, 1.0f, 2.0f}) {
        for (const bool win : {true, false}) {
            SCOPED_TRACE("flight " + std::to_string(flight) + (win ? " win" : " loss"));
            Arrange(win ? EndGame({{25, V(3)}}) : EndGame({{25, V(3)}, {26, V(9)}}));
            Play().SetTimeDrop(flight);
            Play().OnCardClick(Card(25));
            Seconds(2.5);
            EXPECT_TRUE(Play().Session().EndRecorded());
            EXPECT_EQ(Play().Session().End() == DealEnd::Won, win);
            EXPECT_TRUE(Play().IsBlock());
            EXPECT_EQ(Saved(kSaveKey), 0);
            m_game->popupController().HidePopup();
            Play().HideLosePopUp();
        }
    }
}

TEST_F(DealTest, AnArcadeWinScoresByItsTimeAndAlwaysAPositiveScore) {
    struct Case {
        int level;  // each a first win, of a level that is no gift level
        int time, stars, score;
    };
    for (const Case c :
         {Case{0, 119, 3, 6100}, Case{1, 120, 2, 9000}, Case{2, 179, 2, 6050},
          Case{3, 180, 1, 1020}, Case{5, 1199, 1, 1}, Case{6, 1200, 1, 1}, Case{7, 5000, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.time) + " s");
        Arrangement position = EndGame({{25, V(3)}});
        position.mapLevel = c.level;
        Arrange(position, SceneManager::Arcade);
        Play().SetTime(c.time);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        ASSERT_EQ(Play().Session().End(), DealEnd::Won);
        const MapData record = Progress().RecordOf(c.level);
        EXPECT_EQ(record.star, c.stars);
        EXPECT_EQ(record.score, c.score);
        EXPECT_FALSE(Progress().RecordOf(c.level + 1).isLock) << "the next level is open";
        m_game->popupController().HidePopup();
    }
}

// A level keeps its best win: a worse replay leaves its stars and score, and
// the map shows them; a better one raises them.
TEST_F(DealTest, AReplayOfALevelNeverLowersItsStarsOrScore) {
    struct Case {
        int time, stars, score;
    };
    for (const Case c : {Case{95, 3, 8500}, Case{200, 3, 8500}, Case{150, 3, 8500},
                         Case{60, 3, 12000}, Case{100, 3, 12000}}) {
        SCOPED_TRACE(std::to_string(c.time) + " s");
        Arrangement position = EndGame({{25, V(3)}});
        position.mapLevel = 1;
        Arrange(position, SceneManager::Arcade);
        Play().SetTime(c.time);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        ASSERT_EQ(Play().Session().End(), DealEnd::Won);
        const MapData record = Progress().RecordOf(1);
        EXPECT_EQ(record.star, c.stars);
        EXPECT_EQ(record.score, c.score);
        const auto stored = ParseUserData(Prefs().GetString(kUserDataKey));
        ASSERT_TRUE(stored.Ok());
        EXPECT_EQ(GetMapData(stored.Value(), 1), record) << "as stored";
        m_game->popupController().HidePopup();
    }
}

TEST_F(DealTest, AClassicOrDailyWinEntersTheBestTimes) {
    for (const int mode : {SceneManager::Classis, SceneManager::Daily}) {
        Arrange(EndGame({{25, V(3)}}), mode);
        Play().SetTime(mode == SceneManager::Classis ? 95 : 80);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
        ASSERT_EQ(Play().Session().End(), DealEnd::Won);
        EXPECT_EQ(Progress().Records().GetTopScore()[0], mode == SceneManager::Classis ? 95 : 80);
        m_game->popupController().HidePopup();
    }
}

// Quick last plays end their spins after the last peak is gone: each completion
// that follows the first end of the deal must record nothing more, and a card
// touched once the peaks are cleared is not played.
TEST_F(DealTest, ADealWonWithQuickLastPlaysIsRecordedOnce) {
    constexpr int kLevel = 3;
    int fasterTime = 500;
    for (const int mode : {SceneManager::Arcade, SceneManager::Classis, SceneManager::Daily}) {
        for (const double gap : {0.1, 0.35, 0.6}) {
            // The last peak comes second: the card after it is touched too late.
            for (const bool peakLast : {true, false}) {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", " + std::to_string(gap) +
                             " s apart" + (peakLast ? "" : ", the peak second"));
                Arrangement position = peakLast ? EndGame({{0, V(3)}, {1, V(4)}, {25, V(5)}})
                                                : EndGame({{0, V(3)}, {25, V(4)}, {1, V(5)}});
                position.mapLevel = kLevel;
                Arrange(position, mode);
                // Each win faster than the one before, so that each enters the best times.
                const int time = --fasterTime;
                Play().SetTime(time);
                m_host->GetAudio().TakeStarted();

                const std::vector<int> order =
                    peakLast ? std::vector<int>{0, 1, 25} : std::vector<int>{0, 25, 1};
                for (const int index : order) {
                    Play().OnCardClick(Card(index));
                    Seconds(gap);
                }
                Seconds(2);

                ASSERT_EQ(Play().Session().End(), DealEnd::Won);
                const std::vector<int> sounds = m_host->GetAudio().TakeStarted();
                EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kClipWinGame), 1);
                EXPECT_EQ(Card(1).IsRemoved(), peakLast) << "played only before the peaks cleared";
                if (mode == SceneManager::Arcade) {
                    EXPECT_EQ(m_game->popupController().Drawn().level, kLevel + 1);
                    EXPECT_EQ(Progress().Level(), kLevel + 1);
                    EXPECT_EQ(Progress().RecordOf(kLevel + 1).score, 0) << "not won";
                } else {
                    const std::vector<int> best = Progress().Records().GetTopScore();
                    EXPECT_EQ(std::count(best.begin(), best.end(), time), 1);
                }
                m_game->popupController().HidePopup();
            }
        }
    }
}

// While the drawn card flies, the waste view still shows the card it covers; a
// touch then is judged against the drawn card, the true top of the waste.
TEST_F(DealTest, ATouchWhileADrawnCardFliesIsJudgedAgainstTheDrawnCard) {
    struct Case {
        int rank;
        bool plays;
    };
    // A 4 on the waste, a 7 drawn onto it.
    for (const Case c : {Case{5, false}, Case{3, false}, Case{8, true}, Case{6, true}}) {
        SCOPED_TRACE("a " + std::to_string(c.rank) + " touched");
        Arrange(Deal({{0, V(c.rank, 1)}}, {V(4)}, {V(7), V(10)}));
        Play().OnDrawClick();
        Frames(3);
        ASSERT_TRUE(Play().IsBlock()) << "the drawn card still flies";
        Play().OnCardClick(Card(0));
        EXPECT_EQ(Card(0).IsRemoved(), c.plays);
        Seconds(1.2);
        EXPECT_EQ(Play().CardRightValue().back(), c.plays ? V(c.rank, 1) : V(7));
        EXPECT_EQ(Play().Elements().cardRight->realIndex, Play().CardRightValue().back());
        EXPECT_TRUE(EveryCardOnce());
    }
}

// The deal animation draws the first card; until it lands, the waste view still
// shows the previous deal's last card.
TEST_F(DealTest, ATouchDuringTheFirstDrawOfANewDealIsJudgedAgainstTheDrawnCard) {
    EnterClassis();
    for (const bool fitsDrawn : {false, true}) {
        SCOPED_TRACE(fitsDrawn ? "fits the drawn card" : "fits the card that has left");
        // Deals until the first card drawn differs in rank from the one it replaces.
        int left = 0, drawn = 0, rank = 0;
        for (int deal = 0; deal < 10 && rank == 0; ++deal) {
            Play().NewGame();
            for (int frame = 0; frame < 200 && Play().CardRightValue().empty(); ++frame) Frames(1);
            ASSERT_EQ(Play().CardRightValue().size(), 1u);
            ASSERT_TRUE(Play().IsAnimDraw());
            left = Play().Elements().cardRight->cardIndex;
            drawn = RankOf(Play().CardRightValue().back());
            for (int r = 1; r <= 13 && rank == 0; ++r)
                if (AreNeighbourRanks(r, drawn) == fitsDrawn &&
                    AreNeighbourRanks(r, left) != fitsDrawn)
                    rank = r;
            if (rank == 0) Seconds(2);
        }
        ASSERT_NE(rank, 0) << "the card that left is " << left << ", the drawn " << drawn;

        // A card of that rank from the tableau or the stock, swapped onto card 0.
        DealState& deal = Play().Deal();
        const int value = deal.tableau[0];
        int wanted = -1;
        for (int suit = 0; suit < 4 && wanted < 0; ++suit) {
            const int v = V(rank, suit);
            if (v == Play().CardRightValue().back()) continue;
            wanted = v;
        }
        auto& stock = deal.stock;
        const auto inStock = std::find(stock.begin(), stock.end(), wanted);
        if (inStock != stock.end()) {
            *inStock = value;
            if (inStock == stock.begin()) Play().Elements().cardLeft->SetCardValue(value);
        } else {
            for (int i = 1; i < kTableau; ++i) {
                if (deal.tableau[static_cast<std::size_t>(i)] != wanted) continue;
                deal.tableau[static_cast<std::size_t>(i)] = value;
                Card(i).SetCardValue(value);
            }
        }
        deal.tableau[0] = wanted;
        Card(0).SetCardValue(wanted);
        ASSERT_TRUE(EveryCardOnce());

        Play().OnCardClick(Card(0));
        EXPECT_EQ(Card(0).IsRemoved(), fitsDrawn);
        Seconds(2);
        EXPECT_EQ(Play().CardRightValue().back(), fitsDrawn ? wanted : Play().CardRightValue()[0]);
        EXPECT_EQ(Play().Elements().cardRight->realIndex, Play().CardRightValue().back());
        EXPECT_TRUE(EveryCardOnce());
    }
}

// While a drawn card flies, the waste view still shows the card under it, which
// may well be a neighbour of the drawn one: it is no tableau card and never plays.
TEST_F(DealTest, ATapOnTheWasteViewWhileADrawnCardFliesPlaysNothing) {
    Arrange(Deal({{0, V(1)}}, {V(4)}, {V(5)}));
    Play().OnDrawClick();
    const std::size_t history = Play().Session().History().size();
    Play().OnCardClick(*Play().Elements().cardRight);
    EXPECT_EQ(Play().Session().History().size(), history);
    Seconds(1.2);
    EXPECT_EQ(Play().CardRightValue(), (std::vector<int>{V(4), V(5)}));
    EXPECT_EQ(Play().Elements().cardRight->realIndex, V(5));
    EXPECT_TRUE(EveryCardOnce());
}

TEST_F(DealTest, DrawingFromAnEmptyStockCountsNoMove) {
    Arrange(EndGame({{25, V(9)}, {26, V(3)}}));
    const int moves = Play().Session().Moves();
    Play().OnDrawClick();
    EXPECT_EQ(Play().Session().Moves(), moves);
    EXPECT_FALSE(Play().IsBlock());
}

// The stale flights of a deal replaced while a card flew must not save the new
// deal before its first draw nor give their image back twice.
TEST_F(DealTest, ANewDealWhileACardFliesIsNotDisturbedByThatFlight) {
    Arrange(Deal({{0, V(5)}}, {V(4)}));
    Play().OnCardClick(Card(0));
    Seconds(0.3);
    Play().NewGame();
    Seconds(0.8);
    EXPECT_EQ(Saved(kSaveKey), 0);
    EXPECT_TRUE(Play().CardRightValue().empty());
    EXPECT_EQ(Play().Elements().dropList.size(), 8u);
    Seconds(1.7);
    EXPECT_EQ(Play().Session().Moves(), 1);
    EXPECT_EQ(Play().CardRightValue().size(), 1u);
    EXPECT_TRUE(EveryCardOnce());
    EXPECT_EQ(Play().Elements().dropList.size(), 8u);
}

TEST_F(DealTest, SeveralQuickPlaysEachFlyTheirOwnImage) {
    Arrange(Deal({{0, V(5)}, {1, V(6)}, {2, V(7)}}, {V(4)}));
    for (int i = 0; i < 3; ++i) Play().OnCardClick(Card(i));
    EXPECT_EQ(Play().Elements().dropList.size(), 5u);
    EXPECT_EQ(Play().CardRightValue().back(), V(7));
    Seconds(1.1);
    EXPECT_EQ(Play().Elements().dropList.size(), 8u);
    EXPECT_EQ(Play().Elements().cardRight->realIndex, V(7));
}

}  // namespace
}  // namespace tp
