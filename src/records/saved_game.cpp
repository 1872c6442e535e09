// Moving a deal in and out of its saved-game slot, and the checks that keep a
// damaged slot from being played.
#include "records/saved_game.h"

#include <algorithm>
#include <array>
#include <string>

#include "deal/shuffle.h"

namespace tp {

namespace {

Error Refuse(std::string_view key, int slot, const std::string& why) {
    return Error{"saved game " + SlotKey(key, slot) + ": " + why};
}

Result<std::string> ReadSavedText(Preferences& prefs, int slot, std::string_view name) {
    const std::string key = SlotKey(name, slot);
    if (!prefs.HasKey(key)) return Refuse(name, slot, "missing");
    return prefs.GetString(key);
}

template <typename T>
Result<T> Parsed(Result<T> parsed, std::string_view name, int slot) {
    if (!parsed) return Refuse(name, slot, parsed.Failure().message);
    return parsed;
}

bool InCounterRange(int value) {
    return value >= 0 && value <= kMaxDealCounter;
}

bool IsCardValue(int value) {
    return value >= 0 && value < kDeckSize;
}

// Takes back the whole history on a copy of the deal, the way Undo would: each
// play must find its card on top of the waste, and a tableau card it puts back
// must have been played. A history that fails this would make Undo lose or
// duplicate a card.
Result<void> UndoesBackToTheStart(const SavedDeal& deal) {
    std::vector<int> stock = deal.stock;
    std::vector<int> waste = deal.waste;
    std::vector<bool> present;
    for (const TableauEntry& entry : deal.tableau) present.push_back(entry.present);
    for (auto record = deal.undo.rbegin(); record != deal.undo.rend(); ++record) {
        if (record->type == kUndoDraw) {
            // The deal's first draw is never taken back.
            if (waste.size() > 1) {
                stock.insert(stock.begin(), waste.back());
                waste.pop_back();
            }
            continue;
        }
        if (record->type != kUndoPlay) continue;  // taken back, it moves nothing
        if (waste.empty() || waste.back() != record->firstValue)
            return Error{"a saved play is not the card on top of the waste when it is undone"};
        waste.pop_back();
        if (record->firstPlace == kPlaceStock) {
            stock.insert(stock.begin(), record->firstValue);
        } else if (record->firstPlace == kPlaceWaste) {
            waste.push_back(record->firstValue);
        } else {
            for (std::size_t i = 0; i < deal.tableau.size(); ++i) {
                if (deal.tableau[i].value != record->firstValue) continue;
                if (present[i]) return Error{"a saved play names a card still on the tableau"};
                present[i] = true;
            }
        }
    }
    return {};
}

}  // namespace

void WriteSavedDeal(Preferences& prefs, int slot, const SavedDeal& deal) {
    PrefsTransaction transaction(prefs);
    prefs.SetInt(SlotKey(kSaveKey, slot), 1);
    prefs.SetInt(SlotKey(kMoveKey, slot), deal.moves);
    prefs.SetInt(SlotKey(kTimePlayKey, slot), deal.time);
    prefs.SetString(SlotKey(kCardLeftKey, slot), FormatCardList(deal.stock));
    prefs.SetString(SlotKey(kCardRightKey, slot), FormatCardList(deal.waste));
    prefs.SetString(SlotKey(kCardAllKey, slot), FormatTableau(deal.tableau));
    prefs.SetInt(SlotKey(kMapLevelKey, slot), deal.mapLevel);
    prefs.SetString(SlotKey(kUndoDataKey, slot), FormatUndoData(deal.undo));
    transaction.Commit();
}

bool IsResumable(Preferences& prefs, int slot) {
    return prefs.GetInt(SlotKey(kSaveKey, slot)) == 1;
}

void MarkNotResumable(Preferences& prefs, int slot) {
    prefs.SetInt(SlotKey(kSaveKey, slot), 0);
}

Result<int> ReadSavedNumber(Preferences& prefs, int slot, std::string_view name) {
    const std::string key = SlotKey(name, slot);
    if (!prefs.HasKey(key)) return Refuse(name, slot, "missing");
    // A number key that holds text reads as 0 as a number and as the text as a
    // string: it is not a number the game wrote.
    if (!prefs.GetString(key).empty()) return Refuse(name, slot, "not a number");
    return prefs.GetInt(key);
}

Result<SavedDeal> ReadSavedDeal(Preferences& prefs, int slot) {
    SavedDeal deal;
    Result<int> moves = ReadSavedNumber(prefs, slot, kMoveKey);
    if (!moves) return moves.Failure();
    Result<int> time = ReadSavedNumber(prefs, slot, kTimePlayKey);
    if (!time) return time.Failure();
    Result<int> mapLevel = ReadSavedNumber(prefs, slot, kMapLevelKey);
    if (!mapLevel) return mapLevel.Failure();
    deal.moves = moves.Value();
    deal.time = time.Value();
    deal.mapLevel = mapLevel.Value();

    Result<std::string> stock = ReadSavedText(prefs, slot, kCardLeftKey);
    if (!stock) return stock.Failure();
    Result<std::vector<int>> stockValues = Parsed(ParseCardList(stock.Value()), kCardLeftKey, slot);
    if (!stockValues) return stockValues.Failure();
    deal.stock = stockValues.Take();

    Result<std::string> waste = ReadSavedText(prefs, slot, kCardRightKey);
    if (!waste) return waste.Failure();
    Result<std::vector<int>> wasteValues =
        Parsed(ParseCardList(waste.Value()), kCardRightKey, slot);
    if (!wasteValues) return wasteValues.Failure();
    deal.waste = wasteValues.Take();

    Result<std::string> tableau = ReadSavedText(prefs, slot, kCardAllKey);
    if (!tableau) return tableau.Failure();
    Result<std::vector<TableauEntry>> entries =
        Parsed(ParseTableau(tableau.Value()), kCardAllKey, slot);
    if (!entries) return entries.Failure();
    deal.tableau = entries.Take();

    Result<std::string> undo = ReadSavedText(prefs, slot, kUndoDataKey);
    if (!undo) return undo.Failure();
    Result<std::vector<SavedUndoRecord>> records =
        Parsed(ParseUndoData(undo.Value()), kUndoDataKey, slot);
    if (!records) return records.Failure();
    deal.undo = records.Take();
    return deal;
}

Result<void> CheckSavedDeal(const SavedDeal& deal, int tableauCount) {
    if (static_cast<int>(deal.tableau.size()) != tableauCount) {
        return Error{"the saved tableau has " + std::to_string(deal.tableau.size()) +
                     " cards, the screen " + std::to_string(tableauCount)};
    }
    if (!InCounterRange(deal.moves)) return Error{"the saved move count is out of range"};
    if (!InCounterRange(deal.time)) return Error{"the saved time is out of range"};

    // Where each value lies: on the tableau, in the stock or in the waste.
    std::array<int, kDeckSize> places{};
    auto place = [&places](int value) {
        if (IsCardValue(value)) ++places[static_cast<std::size_t>(value)];
    };
    for (const TableauEntry& entry : deal.tableau)
        if (entry.present) place(entry.value);
    for (const int value : deal.stock) place(value);
    for (const int value : deal.waste) place(value);
    for (int value = 0; value < kDeckSize; ++value) {
        const int count = places[static_cast<std::size_t>(value)];
        if (count != 1) {
            return Error{"card " + std::to_string(value) + " lies in " + std::to_string(count) +
                         " places"};
        }
    }

    // A removed card went onto the waste, and each tableau card is a card of its own.
    std::array<bool, kDeckSize> onTableau{};
    for (const TableauEntry& entry : deal.tableau) {
        if (!IsCardValue(entry.value)) return Error{"a tableau card holds no card value"};
        const auto value = static_cast<std::size_t>(entry.value);
        if (onTableau[value])
            return Error{"two tableau cards hold card " + std::to_string(entry.value)};
        onTableau[value] = true;
        if (!entry.present &&
            std::find(deal.waste.begin(), deal.waste.end(), entry.value) == deal.waste.end()) {
            return Error{"removed card " + std::to_string(entry.value) + " is not on the waste"};
        }
    }

    auto namesNoCard = [&onTableau](bool has, int place, int value) {
        if (!has) return false;
        if (!IsCardValue(value)) return true;
        return place == kPlaceTableau && !onTableau[static_cast<std::size_t>(value)];
    };
    for (const SavedUndoRecord& record : deal.undo) {
        if (record.type == kUndoPlay && !record.hasFirst)
            return Error{"a saved play names no card"};
        if (namesNoCard(record.hasFirst, record.firstPlace, record.firstValue) ||
            namesNoCard(record.hasSecond, record.secondPlace, record.secondValue)) {
            return Error{"an undo record names no card"};
        }
    }
    return UndoesBackToTheStart(deal);
}

}  // namespace tp
