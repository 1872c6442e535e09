// Saving the deal of each mode and resuming it, and every way a saved deal can
// be unusable, which deals a new deal instead.
#include <gtest/gtest.h>

#include <functional>

#include "play_fixture.h"

namespace tp {
namespace {

using ResumeTest = PlayFixture;

// Saves deals, by playing them or by writing the preference keys directly, then starts the mode
// again and checks what comes back. IsAnimDraw tells the two outcomes apart: a resumed deal stands
// there at once, whereas an unusable slot sets off the animation of a new deal. The helpers build
// on each other: TwoPlays gives a position, OnePlayed its saved form after one play, and
// ResumeClassisWithHistory starts the game on that with a chosen history. Slot 1 belongs to
// Classis and slot 0 to Arcade, and the slot number ends each key. The keys must be written before
// StartGame, which reads them.
std::string N(int value) {
    return std::to_string(value);
}

// Cards 0 and 1 play on the 4 on the waste, and the stock starts with a 10.
Arrangement TwoPlays() {
    // The order of play is fixed: the 6 doesn't go on the 4, only on the 5 once card 0 has been
    // played.
    return Deal({{0, V(5)}, {1, V(6)}}, {V(4)}, {V(10)});
}

// Takes the player's way through the home screen, so the save made on leaving and the resume
// behind the mode button both run.
void LeaveAndEnterClassis(PlayFixture& test, HomeController& home, PlayGameController& play) {
    play.OnButtonBackClick();
    EXPECT_TRUE(IsScreenVisible(*home.alpha));
    home.OnButtonClassisClick();
    (void)test;
}

TEST_F(ResumeTest, LeavingAndComingBackResumesTheDealAsItWas) {
    Arrange(TwoPlays());
    // Starts the clock by hand, so there is a running time to save and ClockStarted has something
    // to survive.
    Play().StartTimeCount();
    Play().OnCardClick(Card(0));
    Seconds(1.1);
    Play().OnCardClick(Card(1));
    Seconds(1.1);
    Play().OnDrawClick();
    Seconds(0.3);
    const std::vector<int> stock = Play().CardLeftValue(), waste = Play().CardRightValue();
    const int moves = Play().Session().Moves(), savedTime = Saved(kTimePlayKey);
    // The draw that opens a deal counts as a move: 1 for it, 2 for the plays and 1 for the draw.
    ASSERT_EQ(moves, 4);

    // The second visit resumes what the first one saved again, so anything lost when a resumed
    // deal is written back shows up here.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        LeaveAndEnterClassis(*this, m_game->homeController(), Play());
        EXPECT_FALSE(Play().IsAnimDraw()) << "a resumed deal is not dealt again";
        EXPECT_EQ(Play().CardLeftValue(), stock);
        EXPECT_EQ(Play().CardRightValue(), waste);
        EXPECT_TRUE(Card(0).IsRemoved() && Card(1).IsRemoved());
        EXPECT_FALSE(Card(2).IsRemoved());
        EXPECT_EQ(Play().Session().Moves(), moves);
        EXPECT_TRUE(Play().Session().ClockStarted());
        EXPECT_TRUE(EveryCardOnce());
        ASSERT_EQ(Play().Session().History().size(), 4u);
        // The save names cards by value, but the session's records name them by view index, so
        // resuming must find the tableau card for each value. Record 0 is the opening draw, so the
        // plays are records 1 and 2.
        EXPECT_EQ(Play().Session().History()[1].firstCard, 0);
        EXPECT_EQ(Play().Session().History()[2].firstCard, 1)
            << "the tableau card, not the waste view";
        EXPECT_EQ(Play().Session().History()[3].typeAction, kActionDraw);
        Seconds(0.5);
    }
    // The two visits ran for 0.5 s each, which makes one second on top of the saved time if the
    // clock never waited for a touch.
    EXPECT_GE(Play().Session().Seconds(), savedTime + 1)
        << "the clock runs on from the saved time at once";

    // Takes back the draw, the 6 and the 5, newest first, leaving only the opening draw.
    for (int i = 0; i < 3; ++i) {
        Play().Undo();
        Seconds(0.5);
    }
    EXPECT_EQ(Play().CardRightValue(), std::vector<int>{V(4)});
    EXPECT_EQ(Play().CardLeftValue().front(), V(10));
    EXPECT_FALSE(Card(0).IsRemoved() || Card(1).IsRemoved());
    EXPECT_EQ(Card(1).realIndex, V(6));
    EXPECT_TRUE(EveryCardOnce());
}

// One write, and so one sync of the file, per play: at the touch, so that a
// game stopped while the card flies resumes with the play made.
TEST_F(ResumeTest, APlayIsSavedAtTheTouchAndNotAgainWhenItLands) {
    Arrange(TwoPlays());
    Play().StartTimeCount();
    const int moves = Play().Session().Moves();
    Play().OnCardClick(Card(0));
    // No time has passed since the touch, so the card is still in flight when the slot is read.
    EXPECT_EQ(Saved(kMoveKey), moves + 1) << "saved before the card lands";
    const std::string slotTime = SlotKey(kTimePlayKey, Progress().Slot());
    // A marker that a running clock can't produce: if the landing saved the slot again, the time
    // played would replace the -7.
    Prefs().SetInt(slotTime, -7);
    Seconds(1.1);
    ASSERT_TRUE(Card(0).IsRemoved());
    EXPECT_GE(Play().Session().Seconds(), 1) << "the clock ran while the card flew";
    EXPECT_EQ(Prefs().GetInt(slotTime), -7) << "the landing wrote the slot again";
}

TEST_F(ResumeTest, TheSaveWritesTheKeysOfTheSlotInTheirFormats) {
    Arrange(TwoPlays());
    Play().OnCardClick(Card(0));
    EXPECT_EQ(Saved(kSaveKey), 1);
    EXPECT_EQ(Saved(kMoveKey), 2);
    // The waste is written from the bottom up, each value followed by a dash, so the card just
    // played comes last.
    EXPECT_EQ(SavedText(kCardRightKey), N(V(4)) + "-" + N(V(5)) + "-");
    // Each record ends with a semicolon. The 1 is the opening draw; the play is type 0, then place
    // 0 for the tableau, then the card's value.
    EXPECT_EQ(SavedText(kUndoDataKey), "1-;0-0-" + N(V(5)) + "-;");
    const std::string tableau = SavedText(kCardAllKey);
    // Searching backwards from position 0 is a starts-with test. A played card keeps its entry and
    // its value, and only the flag after the dash drops to 0.
    EXPECT_EQ(tableau.rfind(N(V(5)) + "-0;" + N(V(6)) + "-1;", 0), 0u);
    EXPECT_EQ(std::count(tableau.begin(), tableau.end(), ';'), kTableau) << "no pile view";
}

// A slot left unusable in any way deals a new deal, and the new deal is whole.
TEST_F(ResumeTest, EveryUnusableSaveFallsBackToANewDeal) {
    // Each case spoils one key of this complete save, so a fallback can only come from that key.
    const SavedDeal good = TwoPlays().Build();
    const std::string stockValue = N(good.stock.front());
    const std::string tableau = FormatTableau(good.tableau);
    struct Case {
        const char* what;
        std::function<void(Preferences&)> spoil;
    };
    // The entry-count cases cut the first tableau entry or append one more. A card in two places
    // is made by putting the stock's first card on the waste as well.
    const Case cases[] = {
        {"a missing move count", [](Preferences& p) { p.DeleteKey("MOVE1"); }},
        {"a time that is text", [](Preferences& p) { p.SetString("TIMEPLAY1", "12"); }},
        {"a negative move count", [](Preferences& p) { p.SetInt("MOVE1", -5); }},
        {"a missing stock", [](Preferences& p) { p.DeleteKey("CARDLEFT1"); }},
        {"an unparsable stock", [](Preferences& p) { p.SetString("CARDLEFT1", "3-x-"); }},
        {"a card value out of range", [](Preferences& p) { p.SetString("CARDRIGHT1", "60-"); }},
        {"too few tableau entries",
         [&](Preferences& p) { p.SetString("CARDALL1", tableau.substr(tableau.find(';') + 1)); }},
        {"too many tableau entries",
         [&](Preferences& p) { p.SetString("CARDALL1", tableau + "51-0;"); }},
        {"a card in two places",
         [&](Preferences& p) { p.SetString("CARDRIGHT1", N(V(4)) + "-" + stockValue + "-"); }},
        {"a card in no place", [](Preferences& p) { p.SetString("CARDRIGHT1", ""); }},
        {"a removed card not on the waste",
         [&](Preferences& p) {
             // Marks the 5 as removed while the waste holds only the 4, so the flag and the piles
             // contradict each other.
             p.SetString("CARDALL1", N(V(5)) + "-0;" + tableau.substr(tableau.find(';') + 1));
         }},
        {"a play with no card", [](Preferences& p) { p.SetString("UNDODATA1", "1-;0-;"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress().EnterMode(SceneManager::Classis);
        // Has to be written afresh for each case, since the new deal of the case before has
        // changed the slot.
        WriteSavedDeal(Prefs(), 1, good);
        c.spoil(Prefs());
        Play().StartGame();
        EXPECT_TRUE(Play().IsAnimDraw()) << "a new deal is dealt";
        EXPECT_EQ(Play().Session().Moves(), 0);
        EXPECT_TRUE(Play().Session().History().empty());
        // The save mark stays cleared while the cards are being dealt, so the slot doesn't claim a
        // deal before there is one.
        EXPECT_EQ(Saved(kSaveKey), 0);
        Seconds(2.5);
        EXPECT_EQ(Play().Session().Moves(), 1);
        // 52 cards less 28 on the tableau leave 24, and the opening draw takes one of them.
        EXPECT_EQ(Play().CardLeftValue().size(), 23u);
        EXPECT_TRUE(EveryCardOnce());
    }
}

// Card 0 (a 5) played on the 4, as the game saves it, with the history written
// by hand.
SavedDeal OnePlayed() {
    SavedDeal deal = TwoPlays().Build();
    // The flag and the waste have to change together: a removed card that isn't on the waste makes
    // the whole save unusable, not just its history.
    deal.tableau[0].present = false;
    deal.waste.push_back(V(5));
    deal.moves = 2;
    return deal;
}

// The game must already be in Classis, whose slot this writes. The history goes in last because
// WriteSavedDeal fills the whole slot, and StartGame must find the given text.
void ResumeClassisWithHistory(Preferences& prefs, PlayGameController& play,
                              const std::string& history) {
    WriteSavedDeal(prefs, 1, OnePlayed());
    prefs.SetString("UNDODATA1", history);
    play.StartGame();
}

// A history that stops fitting the deal is cut where it stops: the deal resumes,
// the records from the first that can't be taken back on are gone, and undo
// only ever shows positions the deal could have had.
TEST_F(ResumeTest, AHistoryIsCutWhereItStopsFittingTheDeal) {
    const std::string five = N(V(5)), six = N(V(6)), stockTop = N(V(10));
    // Card 0 (a 5) played on the 4, and the 10 then drawn from the stock.
    SavedDeal playedAndDrawn = OnePlayed();
    playedAndDrawn.stock.erase(playedAndDrawn.stock.begin());
    playedAndDrawn.waste.push_back(V(10));
    struct Case {
        const char* what;
        SavedDeal deal;
        std::string history;
        // The part of the history expected to survive, in the saved format.
        std::string kept;
    };
    // Read each history from its end, as undo does. With the 6 under the 5, taking back the 5
    // leaves the 4 on top, so the play of the 6 doesn't fit, and it goes together with the draw
    // before it. With five draws, the newest returns the 10 to the stock; the next would send the
    // played 5 there, so one record is kept.
    const Case cases[] = {
        {"a play naming no card", TwoPlays().Build(), "1-;0-0-" + stockTop + "-;", ""},
        {"a play of a card still on the tableau", TwoPlays().Build(), "1-;0-0-" + five + "-;", ""},
        {"a play off the stock that is not the waste card", TwoPlays().Build(),
         "1-;0-1-" + stockTop + "-;", ""},
        {"a record of another type naming no card", TwoPlays().Build(), "1-;7-0-" + stockTop + "-;",
         ""},
        {"a whole history", OnePlayed(), "1-;0-0-" + five + "-;", "1-;0-0-" + five + "-;"},
        {"records older than the first draw", OnePlayed(),
         "0-0-" + six + "-;1-;1-;0-0-" + five + "-;", "1-;0-0-" + five + "-;"},
        {"a play under another play that is not on the waste", OnePlayed(),
         "1-;0-0-" + six + "-;0-0-" + five + "-;", "0-0-" + five + "-;"},
        {"a draw that would take back a played card", OnePlayed(), "1-;0-0-" + five + "-;1-;", ""},
        {"more draws than the stock held", playedAndDrawn, "1-;1-;1-;1-;1-;", "1-;"},
        {"a played tableau card recorded as played off the stock", OnePlayed(),
         "1-;0-1-" + five + "-;", ""},
        {"a play off the stock onto nothing", TwoPlays().Build(), "0-1-" + N(V(4)) + "-;", ""},
    };
    // A position a deal can have: no tableau card in the stock, every removed
    // tableau card on the waste, and a waste card to play on.
    const auto isRealPosition = [this] {
        const std::vector<int> stock = Play().CardLeftValue(), waste = Play().CardRightValue();
        if (waste.empty()) return false;
        for (int i = 0; i < kTableau; ++i) {
            // A removed card keeps its value in realIndex, so the same number can be looked for in
            // both piles.
            const int value = Card(i).realIndex;
            if (std::find(stock.begin(), stock.end(), value) != stock.end()) return false;
            if (Card(i).IsRemoved() && std::find(waste.begin(), waste.end(), value) == waste.end())
                return false;
        }
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress().EnterMode(SceneManager::Classis);
        WriteSavedDeal(Prefs(), 1, c.deal);
        Prefs().SetString("UNDODATA1", c.history);
        Play().StartGame();
        ASSERT_FALSE(Play().IsAnimDraw()) << "resumed, not dealt anew";
        EXPECT_EQ(Play().CardRightValue(), c.deal.waste);
        Result<std::vector<SavedUndoRecord>> kept = ParseUndoData(c.kept);
        ASSERT_TRUE(kept);
        // Only the number of records is compared; the positions reached by undoing them show
        // whether they are the right ones.
        ASSERT_EQ(Play().Session().History().size(), kept.Value().size());
        // Runs one pass beyond the last record: two kept records give three checks, before the
        // first undo and after each. The waste must still hold a card after the opening draw has
        // been the one to undo.
        for (std::size_t undo = 0; undo <= kept.Value().size(); ++undo) {
            ASSERT_TRUE(isRealPosition() && EveryCardOnce()) << "after undo " << undo;
            Play().Undo();
            Seconds(0.5);
        }
    }
}

TEST_F(ResumeTest, ARecordOfAnotherTypeResumesAndTakingItBackOnlyRemovesIt) {
    Arrange(TwoPlays());
    // A record of type 7 without a card stays in the history, unlike the one in the table above,
    // which names a card that doesn't fit.
    ResumeClassisWithHistory(Prefs(), Play(), "1-;0-0-" + N(V(5)) + "-;7-;");
    ASSERT_FALSE(Play().IsAnimDraw()) << "resumed, not dealt anew";
    ASSERT_EQ(Play().Session().History().size(), 3u);
    EXPECT_EQ(Play().Session().History()[2].typeAction, 7);

    Play().Undo();
    Seconds(0.5);
    EXPECT_EQ(Play().Session().History().size(), 2u);
    EXPECT_EQ(Play().Session().Moves(), 3) << "an undo counts as a move";
    // The piles stay as they were saved, with the 5 still on the waste; only the record is gone.
    EXPECT_EQ(Play().CardRightValue(), (std::vector<int>{V(4), V(5)}));
    EXPECT_EQ(Play().CardLeftValue().front(), V(10));
    EXPECT_TRUE(Card(0).IsRemoved());

    Play().Undo();  // the play before it is taken back as usual
    Seconds(0.5);
    EXPECT_FALSE(Card(0).IsRemoved());
    EXPECT_EQ(Play().CardRightValue(), std::vector<int>{V(4)});
    // The undo is saved too, leaving just the opening draw in the slot.
    EXPECT_EQ(SavedText(kUndoDataKey), "1-;");
    EXPECT_TRUE(EveryCardOnce());
}

TEST_F(ResumeTest, APlayWhosePlaceIsNeitherPileNamesTheTableauCard) {
    // A play is saved with place 0 for the tableau or 1 for the stock. Any of these other codes
    // keeps the record, and the value alone leads back to card 0.
    for (const std::string code : {"5", "00", "x"}) {
        SCOPED_TRACE("place code \"" + code + "\"");
        Arrange(TwoPlays());
        ResumeClassisWithHistory(Prefs(), Play(), "1-;0-" + code + "-" + N(V(5)) + "-;");
        ASSERT_FALSE(Play().IsAnimDraw()) << "resumed, not dealt anew";
        ASSERT_EQ(Play().Session().History().size(), 2u);
        EXPECT_EQ(Play().Session().History()[1].firstCard, 0);

        Play().Undo();
        Seconds(0.5);
        EXPECT_FALSE(Card(0).IsRemoved());
        EXPECT_EQ(Card(0).realIndex, V(5));
        EXPECT_EQ(Play().CardRightValue(), std::vector<int>{V(4)});
        EXPECT_TRUE(EveryCardOnce());
    }
}

// A level the table doesn't hold is played on its detached record: the label
// numbers it, and its win stores nothing in the level table.
TEST_F(ResumeTest, AnArcadeSaveOfALevelBeyondTheTableResumes) {
    Progress().EnterMode(SceneManager::Arcade);
    // Differs from the level in the save on purpose, so that the 5000 read below can only have
    // come from the slot.
    Progress().SelectLevel(2);
    WriteSavedDeal(Prefs(), 0, NearlyWon(5000).Build());
    const std::string records = Prefs().GetString("USER_DATA");
    m_game->homeController().HideHome();
    Play().ShowPlayGame(true, false);
    Play().StartGame();
    ASSERT_FALSE(Play().IsAnimDraw()) << "resumed, not dealt anew";
    EXPECT_EQ(Progress().Level(), 5000);
    EXPECT_EQ(Progress().LevelRecord().level, kNoSuchLevel);
    EXPECT_EQ(Play().Elements().levelElement->text->text, "Level: 5001");
    EXPECT_TRUE(Play().Elements().levelElement->active);

    Play().OnCardClick(Card(25));
    Seconds(1.1);
    EXPECT_EQ(Play().Session().End(), DealEnd::Won);
    // The table's text is the same as before the win, so nothing was stored under another level
    // either.
    EXPECT_EQ(Prefs().GetString("USER_DATA"), records);
}

TEST_F(ResumeTest, AnArcadeSaveKeepsItsLevelWhenTheRestCannotBeResumed) {
    Progress().EnterMode(SceneManager::Arcade);
    Arrangement position = TwoPlays();
    position.mapLevel = 21;
    WriteSavedDeal(Prefs(), 0, position.Build());
    // One entry instead of 28 makes the tableau unusable, while the level in the same slot can
    // still be read.
    Prefs().SetString("CARDALL0", "1-1;");
    Play().StartGame();
    EXPECT_TRUE(Play().IsAnimDraw());
    EXPECT_EQ(Progress().Level(), 21);
    EXPECT_EQ(Progress().Page(), 2) << "level index 21 is on the second page";
    EXPECT_EQ(Play().Elements().levelElement->text->text, "Level: 22");
}

TEST_F(ResumeTest, ADealWithTheWholeStockDrawnIsResumed) {
    Arrangement position = Deal({{0, V(9)}}, {V(4)}, {V(8)});
    // Sends the cards not placed by hand to the waste, so the 8 is the whole stock and one draw
    // empties it.
    position.leftoversToWaste = true;
    Arrange(position);
    Play().OnDrawClick();
    Seconds(0.3);
    ASSERT_EQ(Saved(kSaveKey), 1);
    ASSERT_EQ(SavedText(kCardLeftKey), "");
    const int moves = Play().Session().Moves();

    // A stock that is used up is a valid state and has to resume, whereas a missing stock key
    // leads to a new deal.
    Play().OnButtonBackClick();
    m_game->homeController().OnButtonClassisClick();
    EXPECT_FALSE(Play().IsAnimDraw()) << "resumed, not dealt anew";
    EXPECT_EQ(Play().Session().Moves(), moves);
    EXPECT_TRUE(Play().CardLeftValue().empty());
    // The empty stock's view is made transparent and stops taking touches, and the card back has
    // to vanish with it.
    EXPECT_EQ(Play().Elements().cardLeft->cardBg.image->color.a, 0);
    EXPECT_FALSE(Play().Elements().cardLeft->cardBg.image->takesTouches);
    EXPECT_EQ(Play().Elements().cardBack->image->color.a, 0);
    EXPECT_EQ(Play().CardRightValue().back(), V(8));
    Play().OnCardClick(Card(0));
    EXPECT_TRUE(Card(0).IsRemoved());
}

TEST_F(ResumeTest, AfterALossTheModeDealsANewDeal) {
    Arrangement lost = Deal({{0, V(1)}}, {V(4)}, {V(7)});
    // Fills the rest of the bottom row with ranks 10 to 13; i / 4 keeps repeats apart, as with i =
    // 1 and i = 5, which both give 11. None of them, nor the 1 on card 0, is next to the 7, so
    // drawing it loses the deal.
    for (int i = 1; i < 10; ++i) lost.cards[i] = V(10 + i % 4, i / 4);
    lost.leftoversToWaste = true;
    Arrange(lost);
    Play().OnDrawClick();
    ASSERT_TRUE(Play().Session().EndRecorded());
    Seconds(0.5);
    Play().OnButtonBackClick();
    m_game->homeController().OnButtonClassisClick();
    EXPECT_TRUE(Play().IsAnimDraw());
    EXPECT_FALSE(Play().Session().EndRecorded());
    EXPECT_EQ(Play().Session().Moves(), 0);
}

// Leaving a deal while it is being dealt and resuming another mode's deal: the
// deal animation of the first must not fly or draw the resumed one.
TEST_F(ResumeTest, ResumingWhileAnotherDealIsBeingDealtStopsThatAnimation) {
    m_game->homeController().OnButtonClassisClick();
    Seconds(0.3);
    Play().OnButtonBackClick();
    Arrangement arcade = TwoPlays();
    // A number of moves that the interrupted deal wouldn't reach: its opening draw would give 1,
    // or add one to the 7.
    arcade.moves = 7;
    WriteSavedDeal(Prefs(), 0, arcade.Build());
    m_game->homeController().OnButtonArcadeClick();
    ASSERT_FALSE(Play().IsAnimDraw());
    // Long enough for the rest of the first deal's animation to have run, had it not been stopped.
    Seconds(3);
    EXPECT_EQ(Play().Session().Moves(), 7);
    EXPECT_EQ(Play().CardRightValue(), std::vector<int>{V(4)});
    EXPECT_TRUE(Play().Elements().drawBtn->button->enabled);
    EXPECT_EQ(m_host->GetScreen().GetOrientationLock(), OrientationLock::Portrait)
        << "back to the lock of a fresh install";
    for (int i = 0; i < kTableau; ++i) {
        // A card caught in mid-flight must be put back in its place and at full size, since the
        // resumed deal uses the same views.
        EXPECT_EQ(Card(i).cardBg.LocalPosition(), Card(i).homePosition) << "card " << i;
        EXPECT_EQ(Card(i).cardBg.scale, (Vec2{1, 1})) << "card " << i;
    }
}

}  // namespace
}  // namespace tp
