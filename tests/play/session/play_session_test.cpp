// The rules, the counters, the end and the saved form of a deal as it is
// played, on a session alone over a small tableau written out by hand.
#include "play/session/play_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/store/memory_prefs.h"
#include "play/numbered_deal.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "records/user_data.h"

namespace tp {
namespace {

// Card values by rank: four per rank, rank 1 (Ace) is 0 to 3.
constexpr int Ace = 0, Two = 4, Three = 8, Four = 12, Five = 16, Six = 20, Nine = 32;
// The win test also casts this slot to a GameMode to read the longest run and the statistics, so
// it has to stay the number of a mode as well as of a slot.
constexpr int kSlot = 1;

// Two base cards (0, 1) under one peak (2); all three are the keys.
TableauLayout SmallPeak() {
    TableauLayout layout;
    // Entry i lists the cards lying over card i. The two base cards have nothing over them and are
    // free from the start; card 2 comes free once both 0 and 1 are gone.
    layout.coveredBy = {{}, {}, {0, 1}};
    layout.keys = {0, 1, 2};
    return layout;
}

// A session dealt `tableau` and `stock`, its first draw made as the deal's
// animation makes it.
// The stock `top` first, then every card the tableau and `top` do not hold: a
// whole deck, as a saved deal must be.
std::vector<int> WholeStock(const std::vector<int>& tableau, std::vector<int> top) {
    // The order of `top` is kept because the session draws from the front: its first value becomes
    // the first waste card, its second the next card drawn.
    std::vector<int> stock = top;
    for (int value = 0; value < 52; ++value) {
        const auto holds = [value](const std::vector<int>& cards) {
            return std::find(cards.begin(), cards.end(), value) != cards.end();
        };
        // A value already in the tableau or in `top` is skipped, so no card appears twice. With
        // tableau {8, 12, 16} and top {4} the stock runs 4, 0, 1, 2, 3, 5 and so on, 49 cards that
        // make 52 with the tableau.
        if (!holds(tableau) && !holds(top)) stock.push_back(value);
    }
    return stock;
}

// The draw turns the first stock card into the waste card and counts as a move, so a session from
// here stands at one move with one history record. Tests that count moves or index the history
// start from there.
PlaySession Dealt(std::vector<int> tableau, std::vector<int> stock) {
    PlaySession session(SmallPeak());
    session.Start({std::move(tableau), std::move(stock)});
    session.Draw();
    return session;
}

TEST(PlaySessionTest, TheDealEndsAtTheMoveThatEndsIt) {
    struct Case {
        const char* name;
        std::vector<int> tableau;
        std::vector<int> stock;  // the first is the waste card
        std::vector<int> plays;  // -1 draws
        DealEnd end;
    };
    // Three, Four and Five go up one rank at a time from the Two, so the third play clears the
    // peak. In the second case the free Nine does not fit the Three and the stock is empty, which
    // loses. The last case differs by a Six in the stock: it would not help the Nine either, but a
    // deal with a card left to draw is not lost yet.
    const Case cases[] = {
        {"the last peak played", {Three, Four, Five}, {Two}, {0, 1, 2}, DealEnd::Won},
        {"a play leaving nothing to play or draw",
         {Three, Nine, Nine + 1},
         {Two},
         {0},
         DealEnd::Lost},
        {"the last draw with nothing to play",
         {Nine, Nine + 1, Nine + 2},
         {Two, Five},
         {-1},
         DealEnd::Lost},
        {"a play with the stock still to draw",
         {Three, Nine, Nine + 1},
         {Two, Six},
         {0},
         DealEnd::None},
    };
    for (const Case& c : cases) {
        PlaySession session = Dealt(c.tableau, c.stock);
        DealEnd last = DealEnd::None;
        for (const int move : c.plays) {
            if (move < 0) {
                const DrawChange drawn = session.Draw();
                // A refused move stops the test here, as the moves after it would run on another
                // position than the case describes.
                ASSERT_TRUE(drawn.drawn) << c.name;
                last = drawn.end;
            } else {
                const PlayChange played = session.Play(move);
                ASSERT_TRUE(played.played) << c.name << ": card " << move;
                last = played.end;
            }
        }
        EXPECT_EQ(last, c.end) << c.name << ": the move says so";
        EXPECT_EQ(session.End(), c.end) << c.name;
    }
}

// A won deal takes no other move; an undo the screen lets through before it
// has shown the win takes the win back with the play.
TEST(PlaySessionTest, AnEndedDealTakesNoMoveButAnUndoTakesTheEndBack) {
    // The Nine is never drawn before the win, so the stock still holds a card when the draw below
    // is refused: the refusal comes from the deal's end and not from an empty stock.
    PlaySession session = Dealt({Three, Four, Five}, {Two, Nine});
    for (const int card : {0, 1, 2}) ASSERT_TRUE(session.Play(card).played);
    ASSERT_EQ(session.End(), DealEnd::Won);
    // A copy and not a reference, so that the stock after the refused draw is compared with the
    // one before it.
    const DealState won = session.Deal();
    const int moves = session.Moves();

    EXPECT_FALSE(session.Draw().drawn);
    EXPECT_EQ(session.Deal().stock, won.stock);
    EXPECT_EQ(session.Moves(), moves);

    ASSERT_TRUE(session.Undo().undone);
    EXPECT_EQ(session.End(), DealEnd::None);
    EXPECT_FALSE(session.Deal().removed[2]);
    // The undo has put the Four back on top of the waste, so the Five fits again and the same play
    // must win a second time.
    const PlayChange again = session.Play(2);
    EXPECT_TRUE(again.played);
    EXPECT_EQ(again.end, DealEnd::Won);
}

// The count goes 1 for the first draw, 2 for the play, 3 for the second draw, then 4 and 5 for the
// two undos. Undoing adds to the moves while it shortens the history, so the two numbers part from
// there on.
TEST(PlaySessionTest, EveryMoveAndUndoCountsAndKeepsTheHistoryInStep) {
    PlaySession session = Dealt({Three, Nine, Nine + 1}, {Two, Six, Ace});
    ASSERT_EQ(session.Moves(), 1) << "the first draw";
    const PlayChange played = session.Play(0);
    EXPECT_TRUE(played.played);
    EXPECT_EQ(played.value, Three);
    EXPECT_EQ(played.run, 1);
    EXPECT_FALSE(session.Play(1).played) << "a Nine does not play on a Three";
    ASSERT_TRUE(session.Draw().drawn);
    EXPECT_EQ(session.Moves(), 3) << "a refused play is no move";
    // The session's records and the deal's own moves are two lists describing the same steps. They
    // must stay equally long, since an undo takes the last entry from both.
    ASSERT_EQ(session.History().size(), session.Deal().history.size());
    // Index 0 is the first draw made by Dealt, so the play is at 1 and the second draw at 2; the
    // refused play between them left no record.
    EXPECT_EQ(session.History()[1].typeAction, kActionPlay);
    EXPECT_EQ(session.History()[1].firstCard, 0);
    EXPECT_EQ(session.History()[1].cardValueLeft, Three);
    EXPECT_EQ(session.History()[2].typeAction, kActionDraw);

    const UndoChange draw = session.Undo();
    ASSERT_TRUE(draw.undone);
    EXPECT_EQ(draw.undone->kind, MoveKind::Draw);
    EXPECT_EQ(draw.toStock, Six) << "the drawn card goes back on top of the stock";
    const UndoChange play = session.Undo();
    ASSERT_TRUE(play.undone);
    EXPECT_EQ(play.record.firstCard, 0);
    // Only the undone draw has a card to return to the stock; an undone play puts its card back on
    // the tableau and leaves this empty.
    EXPECT_FALSE(play.toStock);
    EXPECT_FALSE(session.Deal().removed[0]);
    EXPECT_EQ(session.Moves(), 5);
    EXPECT_EQ(session.History().size(), session.Deal().history.size());
}

// The cards a draw shakes: those free and a neighbour of the card it covered.
TEST(PlaySessionTest, ADrawNamesTheFreeCardsThatCouldHavePlayedOnTheCardItCovered) {
    // Built without Dealt, which throws away the result of the first draw that this test needs to
    // see.
    PlaySession session(SmallPeak());
    session.Start({{Three, Ace, Two}, {Two, Nine, Five}});
    EXPECT_TRUE(session.Draw().missed.empty()) << "the first draw covers nothing";
    // The peak (a Two) is covered, and the stock's next card is no tableau card.
    EXPECT_EQ(session.Draw().missed, (std::vector<int>{0, 1}));
    EXPECT_TRUE(session.Draw().missed.empty()) << "nothing neighbours the Nine";
}

TEST(PlaySessionTest, TheClockStartsOnceAndEveryNewDealStartsItAgain) {
    PlaySession session = Dealt({Three, Nine, Nine + 1}, {Two, Six});
    EXPECT_FALSE(session.ClockStarted());
    EXPECT_TRUE(session.StartClock());
    EXPECT_EQ(session.Seconds(), 1) << "the first second counts at once";
    // A second start is refused and adds nothing: had it counted its own second, the tick below
    // would give 3 and not 2.
    EXPECT_FALSE(session.StartClock());
    EXPECT_EQ(session.Tick(), 2);
    session.SetSeconds(kMaxDealCounter);
    EXPECT_EQ(session.Tick(), kMaxDealCounter) << "the clock stops at its end";
    // A negative count is raised to 0 and not stored as it is.
    session.SetMoves(-3);
    EXPECT_EQ(session.Moves(), 0);

    session.Start({{Three, Nine, Nine + 1}, {Two}});
    EXPECT_FALSE(session.ClockStarted());
    EXPECT_EQ(session.Seconds(), 0);
    // Start alone makes no draw, so the count is 0 here and not the 1 that Dealt leaves.
    EXPECT_EQ(session.Moves(), 0);
    EXPECT_TRUE(session.History().empty());
    EXPECT_EQ(session.End(), DealEnd::None);
}

TEST(PlaySessionTest, ASavedDealResumesAsItWasLeft) {
    struct Case {
        const char* name;
        std::vector<int> plays;  // -1 draws
        DealEnd end;
    };
    const Case cases[] = {
        {"in progress", {0, -1}, DealEnd::None},
        {"saved at its winning play", {0, 1, 2}, DealEnd::Won},
    };
    for (const Case& c : cases) {
        const std::vector<int> tableau{Three, Four, Five};
        PlaySession session = Dealt(tableau, WholeStock(tableau, {Two, Six}));
        for (const int move : c.plays) {
            if (move < 0) {
                session.Draw();
            } else {
                session.Play(move);
            }
        }
        // Set by hand so that the time read back is known and differs from the 0 of a fresh deal.
        session.SetSeconds(75);
        MemoryPrefs prefs;
        session.Save(prefs, kSlot, 3);

        const Result<SavedDeal> saved = ReadResumableDeal(prefs, kSlot, 3);
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved.Value().mapLevel, 3);
        PlaySession resumed(SmallPeak());
        ASSERT_TRUE(resumed.Resume(saved.Value())) << c.name;
        EXPECT_EQ(resumed.Deal().tableau, session.Deal().tableau) << c.name;
        EXPECT_EQ(resumed.Deal().removed, session.Deal().removed) << c.name;
        EXPECT_EQ(resumed.Deal().stock, session.Deal().stock) << c.name;
        EXPECT_EQ(resumed.Deal().waste, session.Deal().waste) << c.name;
        EXPECT_EQ(resumed.Deal().history.size(), session.Deal().history.size()) << c.name;
        EXPECT_EQ(resumed.History().size(), session.History().size()) << c.name;
        EXPECT_EQ(resumed.Moves(), session.Moves()) << c.name;
        EXPECT_EQ(resumed.Seconds(), 75) << c.name;
        // The second case was saved with its peak already played, so the resumed session must know
        // the deal is won without another move being made.
        EXPECT_EQ(resumed.End(), c.end) << c.name;
        // Comparing the whole saved form also covers whatever it holds beyond the fields checked
        // one by one above.
        EXPECT_EQ(resumed.Saved(3), session.Saved(3)) << c.name << ": the round trip";
    }
}

// A record naming a card the deal does not hold refuses the whole resume.
TEST(PlaySessionTest, AHistoryNamingAMissingCardResumesNothing) {
    PlaySession session = Dealt({Three, Five, Four}, {Two, Six});
    ASSERT_TRUE(session.Play(0).played);
    SavedDeal saved = session.Saved(0);
    // The last record is that of the play just made. Neither the tableau nor the stock of this
    // small deal has a Nine, so the record no longer matches any card.
    saved.undo.back().firstValue = Nine;

    // The session has a deal of its own, so a refused resume can be seen to leave it whole: its
    // tableau stays and its single move is still the first draw.
    PlaySession other = Dealt({Three, Nine, Nine + 1}, {Two});
    const DealState before = other.Deal();
    EXPECT_FALSE(other.Resume(saved));
    EXPECT_EQ(other.Deal().tableau, before.tableau);
    EXPECT_EQ(other.Moves(), 1);
}

// A resumed Classic deal shows its number only when the number's cards are
// the deal's, however far it has been played.
TEST(PlaySessionTest, ADealKeepsANumberOnlyWhenTheNumbersCardsAreItsOwn) {
    constexpr int kNumber = 48213;
    PlaySession session(StandardLayout());
    session.Start(CardsOfDealNumber(kNumber, 28), kNumber);
    EXPECT_EQ(session.Number(), kNumber);
    // The draws shift cards from the stock to the waste, so the match has to hold for the cards as
    // dealt and not for the stock as it now stands.
    for (int draw = 0; draw < 5; ++draw) ASSERT_TRUE(session.Draw().drawn);
    // The right number comes again at the end, after three wrong ones have set the number to 0: a
    // mismatch does not stop a later match.
    for (const int number : {kNumber, kNumber + 1, 0, kDealNumberEnd, kNumber}) {
        session.KeepNumberIfItMatches(number);
        EXPECT_EQ(session.Number(), number == kNumber ? kNumber : 0) << number;
    }
    session.Resume(session.Saved(0));
    EXPECT_EQ(session.Number(), 0) << "a resumed deal has no number until it is matched";
}

TEST(PlaySessionTest, ADealIsMovedInFromThePlayersFirstMoveUntilItIsOver) {
    const std::vector<int> tableau = {Three, Four, Five};
    MemoryPrefs prefs;
    PlaySession session = Dealt(tableau, WholeStock(tableau, {Two}));
    EXPECT_FALSE(session.MovedIn(prefs, kSlot)) << "the deal's first draw is not the player's";
    ASSERT_TRUE(session.Play(0).played);
    EXPECT_TRUE(session.MovedIn(prefs, kSlot));
    ASSERT_TRUE(session.Play(1).played);
    ASSERT_EQ(session.Play(2).end, DealEnd::Won);
    EXPECT_TRUE(session.IsOver()) << "won before its end is recorded";
    EXPECT_FALSE(session.MovedIn(prefs, kSlot));
}

TEST(PlaySessionTest, TryAgainDealsTheSameNumberedCardsOnceThenTheDealsGoOn) {
    MemoryPrefs prefs;
    int next = 0;
    const RandomRange random = [&next](int low, int high) {
        return low + (++next * 7919) % (high - low);
    };
    PlaySession session(StandardLayout());
    session.DealNext(prefs, Classis, Classis, random);
    const int number = session.Number();
    const DealtCards dealt = StartingCards(session.Deal());
    ASSERT_GT(number, 0);
    EXPECT_EQ(prefs.GetInt(kClassicDealNumberKey), number);
    EXPECT_EQ(CardsOfDealNumber(number, 28).tableau, dealt.tableau);
    // Moves the deal on from its start, so dealing it again has to go back to the starting cards
    // and not to the present stock.
    for (int draw = 0; draw < 3; ++draw) ASSERT_TRUE(session.Draw().drawn);

    // This deals nothing by itself; it makes the next DealNext repeat the cards, and that call
    // uses the request up.
    session.TryAgainNext();
    session.DealNext(prefs, Classis, Classis, random);
    EXPECT_EQ(session.Number(), number);
    EXPECT_EQ(StartingCards(session.Deal()).tableau, dealt.tableau);
    EXPECT_EQ(StartingCards(session.Deal()).stock, dealt.stock);
    EXPECT_EQ(session.Moves(), 0);

    session.DealNext(prefs, Classis, Classis, random);
    EXPECT_NE(session.Number(), number) << "Try again deals its cards once";
    EXPECT_EQ(prefs.GetInt(kClassicDealNumberKey), session.Number());
}

TEST(PlaySessionTest, ARunJoinsOnlyTheRecordOfTheModeWhoseDealItIs) {
    const std::vector<int> tableau = {Three, Four, Five};
    PlaySession played = Dealt(tableau, WholeStock(tableau, {Two}));
    ASSERT_TRUE(played.Play(0).played);
    ASSERT_TRUE(played.Play(1).played);

    MemoryPrefs prefs;
    PlaySession session(SmallPeak());
    // The run of two plays comes in with the resumed deal, and the mode given here decides whose
    // record it may join.
    ASSERT_TRUE(session.ResumeIn(prefs, Classis, kSlot, played.Saved(0)));
    session.NoteRun(prefs, Daily);
    EXPECT_EQ(ReadLongestRun(prefs, Daily), 0) << "the model holds another mode's deal";
    session.GiveWay(prefs, kSlot);
    EXPECT_EQ(ReadLongestRun(prefs, Classis), 2) << "a deal given way keeps its run";
}

// A won deal records itself in one go; the result popup of Classis and Daily is
// shown before its time joins the best times, and an Arcade win's level record
// stands in for the slot, the best times and the statistics.
TEST(PlaySessionTest, AWinIsRecordedWithTheResultShownBeforeItsTime) {
    for (const bool arcade : {false, true}) {
        SCOPED_TRACE(arcade ? "Arcade" : "Classis");
        const std::vector<int> tableau = {Three, Four, Five};
        PlaySession session(SmallPeak());
        MemoryPrefs prefs;
        UserData records(prefs);
        records.SaveTopScore(0);  // the best times made, none entered
        const std::vector<int> timesBefore = records.GetTopScore();
        // Start replaces these cards with the small tableau just below, so the random source need
        // only return a valid number.
        session.DealNext(prefs, Classis, kSlot, [](int low, int) { return low; });
        session.Start({tableau, WholeStock(tableau, {Two})});
        session.Draw();
        for (const int card : {0, 1, 2}) ASSERT_TRUE(session.Play(card).played);
        session.SetSeconds(42);
        // Saving makes the slot resumable, without which its closing by the win could not be seen.
        session.Save(prefs, kSlot, 0);

        std::vector<int> timesShown;
        int levelsRecorded = 0;
        WinSteps steps;
        // Runs inside RecordWin, so the list copied here is the best times as they stand at the
        // moment the result appears.
        steps.showResult = [&] {
            EXPECT_FALSE(IsResumable(prefs, kSlot)) << "the slot is closed first";
            timesShown = records.GetTopScore();
        };
        // Setting this step is what makes the win an Arcade one. showResult is set in both rounds,
        // so an empty `timesShown` later proves it was not called.
        if (arcade) steps.recordLevel = [&] { ++levelsRecorded; };
        session.RecordWin(prefs, records, kSlot, steps);

        EXPECT_TRUE(session.EndRecorded());
        EXPECT_EQ(ReadLongestRun(prefs, static_cast<GameMode>(kSlot)), 3);
        const ModeStatistics stats = ReadStatistics(prefs, static_cast<GameMode>(kSlot));
        if (arcade) {
            EXPECT_EQ(levelsRecorded, 1);
            EXPECT_TRUE(timesShown.empty()) << "an Arcade level's result is the host's";
            EXPECT_TRUE(IsResumable(prefs, kSlot)) << "the slot is the level record's to close";
            EXPECT_EQ(records.GetTopScore(), timesBefore);
            EXPECT_EQ(stats.won, 0);
        } else {
            EXPECT_EQ(timesShown, timesBefore);
            // The 42 seconds are in the list now but were missing from the copy taken by
            // showResult, which fixes the order of the two steps.
            EXPECT_EQ(records.GetTopScore().front(), 42);
            EXPECT_FALSE(IsResumable(prefs, kSlot));
            EXPECT_EQ(stats.won, 1);
            EXPECT_EQ(stats.bestSeconds, 42);
        }
    }
}

}  // namespace
}  // namespace tp
