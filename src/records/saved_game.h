// A saved-game slot in the preferences store: the deal in progress of one mode,
// written after every change and read back when the mode is entered again. This
// file moves a whole deal in and out of the store and decides whether what was
// read can be played; the text forms of its keys are saved_deal.h's.
#pragma once

#include <vector>

#include "platform/prefs.h"
#include "platform/result.h"
#include "records/saved_deal.h"

namespace tp {

// Counters above this are not from play (a deal of a billion moves or seconds);
// the clock and the move counter also stop there rather than overflow.
inline constexpr int kMaxDealCounter = 1'000'000'000;

// The number of the Classic deal last dealt (an int; 0 for none). A resumed
// deal shows it only when the number's cards are the deal's.
inline constexpr const char* kClassicDealNumberKey = "CLASSIS_DEAL_NUMBER";

struct SavedDeal {
    int moves = 0;
    int time = 0;
    int mapLevel = -1;       // the Arcade level index; meaningful in Arcade only
    std::vector<int> stock;  // top first
    std::vector<int> waste;  // bottom first
    std::vector<TableauEntry> tableau;
    std::vector<SavedUndoRecord> undo;

    bool operator==(const SavedDeal&) const = default;
};

// Marks the slot resumable and writes every key of the deal, all in one group
// of writes, in the order "SAVE", "MOVE", "TIMEPLAY", "CARDLEFT", "CARDRIGHT",
// "CARDALL", "MAPLEVEL", "UNDODATA".
void WriteSavedDeal(Preferences& prefs, int slot, const SavedDeal& deal);

// Whether the slot's mark says it holds a deal to resume ("SAVE" is 1).
bool IsResumable(Preferences& prefs, int slot);
void MarkNotResumable(Preferences& prefs, int slot);

// Reads an integer key that must be there and hold a number.
Result<int> ReadSavedNumber(Preferences& prefs, int slot, std::string_view name);

// Reads every key of the slot. An Error when a key is missing or does not parse.
Result<SavedDeal> ReadSavedDeal(Preferences& prefs, int slot);

// Cuts the history where it stops fitting the deal: taken back from the newest
// record as Undo would, a draw must find a drawn card on top of the waste (not
// a tableau card), a play its own card on top of the waste with a card under
// it (a played tableau card, or for a play off the stock, none of the
// tableau's), and every card a record names must be a real one. The
// first record that fails and every older one are dropped; a draw that finds
// only the first waste card is the deal's first draw, and the records older
// than it go. What is left only ever undoes to positions the deal could have had.
void DropHistoryThatDoesNotUndo(SavedDeal& deal);

// Whether `deal` is a position of play on a tableau of `tableauCount` cards:
// one entry per tableau card; counters from 0 to kMaxDealCounter; each of the 52
// card values exactly once on the tableau, the stock or the waste; every removed
// tableau card on the waste; and a history that undoes whole, as
// DropHistoryThatDoesNotUndo checks it. What fails is refused whole: resuming
// half a deal, or a history that doesn't fit it, would lose or duplicate cards.
Result<void> CheckSavedDeal(const SavedDeal& deal, int tableauCount);

}  // namespace tp
