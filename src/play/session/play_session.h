// One deal as it is played: the deal's model, its history in the form it is
// saved in, the move counter, the clock's seconds, and whether the deal has
// ended and how. Every rule of play is decided here, at the move that makes
// it, and each operation says what it changed. The play screen
// (play/play_game_controller.h) shows and animates those changes and wires the
// buttons to the operations; nothing here knows a view or a timer. The stored
// form of a saved deal is records/saved_game.h; writing the session into its
// slot and reading it back are here. What is dealt next and what a deal leaves
// in the statistics and the best times when it ends or gives way are in
// next_deal.cpp.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "deal/deal_state.h"
#include "deal/shuffle.h"
#include "play/undo_data.h"
#include "records/game_mode.h"
#include "records/saved_game.h"
#include "records/user_data.h"

namespace tp {

enum class DealEnd { None, Won, Lost };

struct PlayChange {
    bool played = false;  // false: the card does not play and nothing changed
    int value = 0;        // the card value played
    int run = 0;          // the run in progress, this play included
    DealEnd end = DealEnd::None;
};

struct DrawChange {
    bool drawn = false;  // false: there was nothing to draw
    // The tableau cards, in layout order, that would have played on the waste
    // card this draw has just covered; none on the deal's first draw.
    std::vector<int> missed;
    std::optional<int> covered;  // the card value covered, none on the first draw
    DealEnd end = DealEnd::None;
};

struct UndoChange {
    std::optional<Move> undone;  // none: there was nothing to take back
    UndoData record;             // the history's record of the move taken back
    // The card that went back to the top of the stock; none when none did.
    std::optional<int> toStock;
};

// The screen's part in a win's record: the result popup of a Classis or Daily
// deal, and the record of an Arcade level (the game's around the screen, which
// shows it as well). A win has one or the other: `recordLevel` set is Arcade.
struct WinSteps {
    std::function<void()> showResult;
    std::function<void()> recordLevel;
};

class PlaySession {
public:
    PlaySession() = default;
    explicit PlaySession(const TableauLayout& layout);

    const DealState& Deal() const { return m_deal; }
    // For tests that arrange a position in place.
    DealState& Deal() { return m_deal; }
    // The history as it is saved, one record per entry of the model's; its
    // cards are places: tableau cards first, then the stock and the waste.
    const std::vector<UndoData>& History() const { return m_history; }
    int Moves() const { return m_moves; }
    int Seconds() const { return m_seconds; }
    // The Classic deal's number, whose cards it always deals; 0 for a deal that
    // has none (the other modes, or a resumed deal its number does not match).
    int Number() const { return m_number; }
    // Whether the clock has been started by the deal's first move (or resume).
    bool ClockStarted() const { return m_clockStarted; }
    // Decided at every move: the move that ends the deal ends it, and an undo
    // the screen still lets through (before it has shown the end) takes the
    // end back with the move.
    DealEnd End() const { return m_end; }
    bool Ended() const { return m_end != DealEnd::None; }
    // Whether the end has been recorded (the statistics, the slot closed) as
    // the screen shows it: from then on the deal takes no move and is not saved.
    bool EndRecorded() const { return m_endRecorded; }
    // Whether the deal takes no more touches: its end is recorded, or its peaks
    // are cleared while the spin that records the win still runs.
    bool IsOver() const { return m_endRecorded || m_end == DealEnd::Won; }

    // A new deal of `cards`, numbered `number` (0 none): no move, no second, no
    // history, no end, the clock stopped.
    void Start(const DealtCards& cards, int number = 0);

    // ---- the next deal and what a deal records (next_deal.cpp) -------------------
    // The deal in play gives way to a new one in `slot`: it is no longer
    // resumable, one whose end was not recorded adds its run to the record, and
    // the new deal counts as dealt, all written together.
    void GiveWay(Preferences& prefs, int slot) const;
    // Whether the player has moved in the deal, kept in `slot`, and it is not
    // over: giving it way loses it.
    bool MovedIn(Preferences& prefs, int slot) const;
    // Deals the next deal of `mode` in `slot`: after TryAgainNext the cards
    // kept, in Classis a numbered deal (its number stored as the last one
    // dealt), otherwise shuffled; with winnable deals only, dealt until the
    // solver proves the deal can be won.
    void DealNext(Preferences& prefs, GameMode mode, int slot, const RandomRange& random);
    // The next deal deals this deal's cards again, with its number.
    void TryAgainNext();
    // Goes on with a saved deal of `mode` in `slot` (see Resume); a Classic
    // deal keeps the last number dealt when that number's cards are its own.
    bool ResumeIn(Preferences& prefs, GameMode mode, int slot, const SavedDeal& deal);
    // The deal's longest run joins the record of `slot`'s mode, when the deal
    // is that slot's own: the model may still hold another mode's deal.
    void NoteRun(Preferences& prefs, int slot) const;
    // A loss is recorded: the slot no longer resumable, the statistics and the
    // run, written together. From then on the deal takes no move.
    void RecordLoss(Preferences& prefs, int slot);
    // A win is recorded, written together, in this order: a Classis or Daily
    // deal's slot no longer resumable, its result shown (`steps.showResult`,
    // while the best times are still those the win beat), its time among the
    // best times and the statistics; an Arcade deal's level recorded by
    // `steps.recordLevel`; then the run. From then on the deal takes no move.
    void RecordWin(Preferences& prefs, UserData& records, int slot, const WinSteps& steps);
    // Numbers the deal `number` when the number's cards are the deal's cards as
    // dealt; otherwise the deal has no number.
    void KeepNumberIfItMatches(int number);
    PlayChange Play(int card);
    // Draws the top card of the stock, or the one `under` cards down (see
    // tp::Draw), and counts a move; with nothing to draw nothing changes.
    DrawChange Draw(int under = 0);
    // Counts a move when there is something to take back, and decides the end
    // again.
    UndoChange Undo();

    // Starts the clock at the deal's first move, counting its first second at
    // once; false when it was started already.
    bool StartClock();
    // Starts the clock of a resumed deal, counting a first second at once.
    void RestartClock();
    // One second more on the clock.
    int Tick();
    void SetMoves(int moves);
    void SetSeconds(int seconds);

    // The deal in its stored form; `mapLevel` is the Arcade level it belongs to.
    SavedDeal Saved(int mapLevel) const;
    // Writes the deal into `slot`, resumable.
    void Save(Preferences& prefs, int slot, int mapLevel) const;
    // Goes on with a saved deal (checked with CheckSavedDeal already). False,
    // changing nothing, when a history record names a card the deal does not
    // have. A deal saved at its last move resumes ended. It has no number until
    // KeepNumberIfItMatches gives it one. The clock is left as it was: the
    // screen starts it again for a deal that goes on.
    bool Resume(const SavedDeal& deal);

private:
    int TableauCount() const { return TableauSize(m_deal); }
    int StockPlace() const { return TableauCount(); }
    int WastePlace() const { return TableauCount() + 1; }
    Move MoveOfRecord(const UndoData& record) const;
    void DecideEnd();
    DealtCards NumberedClassicDeal(Preferences& prefs, const RandomRange& random,
                                   int& number) const;

    DealState m_deal;
    // The slot whose deal the model holds; none before the first deal.
    std::optional<int> m_slot;
    // The cards Try again deals next, and their number; none for a deal anew.
    std::optional<DealtCards> m_replay;
    int m_replayNumber = 0;
    std::vector<UndoData> m_history;
    int m_number = 0;
    int m_moves = 0;
    int m_seconds = 0;
    bool m_clockStarted = false;
    DealEnd m_end = DealEnd::None;
    bool m_endRecorded = false;
};

// The deal saved in `slot` as it can be resumed: a history that stops fitting
// the deal is cut there, and a deal that does not hold together is refused.
Result<SavedDeal> ReadResumableDeal(Preferences& prefs, int slot, int tableauCount);

}  // namespace tp
