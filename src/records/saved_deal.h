// The text forms of a deal in progress as it is kept in the preferences store: the
// stock and waste lists, the tableau, the undo history and the old summary keys.
// Pure functions with no UI and no store, so they can be tested and fuzzed alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace tp {

// Keys of a saved deal; each is followed by the slot number (0 Arcade, 1 Classis,
// 2 Daily), see SlotKey.
inline constexpr std::string_view kSaveKey = "SAVE";  // int: 1 = resumable
inline constexpr std::string_view kMoveKey = "MOVE";
inline constexpr std::string_view kTimePlayKey = "TIMEPLAY";
inline constexpr std::string_view kCardLeftKey = "CARDLEFT";    // the stock
inline constexpr std::string_view kCardRightKey = "CARDRIGHT";  // the waste
inline constexpr std::string_view kCardAllKey = "CARDALL";      // the tableau
inline constexpr std::string_view kMapLevelKey = "MAPLEVEL";
inline constexpr std::string_view kUndoDataKey = "UNDODATA";

// Summary keys of older saves, read at start-up; fields are separated by "*".
inline constexpr std::string_view kDataGameArcadeKey = "DATA_GAME_ARCADE";
inline constexpr std::string_view kDataGameClassisKey = "DATA_GAME_CLASSIS";
inline constexpr std::string_view kDataGameDailyKey = "DATA_GAME_DAILY";

// "SAVE" with slot 1 is "SAVE1".
std::string SlotKey(std::string_view name, int slot);

// "CARDLEFT" (the stock, top first) and "CARDRIGHT" (the waste, bottom first):
// every card value followed by "-", e.g. "12-5-33-"; the empty list is "".
std::string FormatCardList(const std::vector<int>& values);
Result<std::vector<int>> ParseCardList(std::string_view text);

// One tableau card in layout order: its value and whether it is still on the tableau.
struct TableauEntry {
    int value = 0;
    bool present = true;

    bool operator==(const TableauEntry&) const = default;
};

// "CARDALL": "value-1;" for a card on the tableau, "value-0;" for a removed one,
// e.g. "40-1;2-0;19-1;". Parsing does not know the tableau's size: the caller
// refuses a text with more entries than its tableau has.
std::string FormatTableau(const std::vector<TableauEntry>& entries);
Result<std::vector<TableauEntry>> ParseTableau(std::string_view text);

// Where an undo record's card lies.
inline constexpr int kPlaceTableau = 0;
inline constexpr int kPlaceStock = 1;  // the stock view
inline constexpr int kPlaceWaste = 2;  // the waste view

inline constexpr int kUndoPlay = 0;  // a tableau card went to the waste
inline constexpr int kUndoDraw = 1;  // a stock card went to the waste

// One saved undo record: its type and up to two cards, each named by its place
// and its value. A draw has no card; a play has its first card.
struct SavedUndoRecord {
    int type = kUndoDraw;
    int firstPlace = kPlaceTableau;
    int firstValue = 0;
    bool hasFirst = false;
    int secondPlace = kPlaceTableau;
    int secondValue = 0;
    bool hasSecond = false;

    bool operator==(const SavedUndoRecord&) const = default;
};

// "UNDODATA", oldest record first: "type-", then "place-value-" for each card,
// then ";". Draw, play of tableau card 23, draw is "1-;0-0-23-;1-;". A second
// card is written only after a first one. Read back, a type may be any number,
// and a place code other than 1 and 2 (whatever its text) is the tableau's.
std::string FormatUndoData(const std::vector<SavedUndoRecord>& records);
Result<std::vector<SavedUndoRecord>> ParseUndoData(std::string_view text);

// The fields of a summary key split at "*"; none for an empty text.
std::vector<std::string> SplitSummary(std::string_view text);

// Field `index` of a summary text as a decimal number of 0 or more: the Arcade
// level index (field 0 of "DATA_GAME_ARCADE") or the day of the year (field 6 of
// "DATA_GAME_DAILY"). An Error when the field is missing or not such a number.
Result<int> SummaryNumber(std::string_view text, std::size_t index);

}  // namespace tp
