// Moving a deal in and out of its saved-game slot, and the checks that keep a
// damaged slot from being played.
#include "records/saved_game.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "deal/shuffle.h"

namespace tp {

namespace {

// The message carries the full key with its slot number, so a missing move count in slot 1 reads
// "saved game MOVE1: missing".
Error Refuse(std::string_view key, int slot, const std::string& why) {
    return Error{"saved game " + SlotKey(key, slot) + ": " + why};
}

// Asks HasKey first because an empty text is a valid list: a key that is there and empty parses as
// no cards, while an absent key refuses the slot.
Result<std::string> ReadSavedText(Preferences& prefs, int slot, std::string_view name) {
    const std::string key = SlotKey(name, slot);
    if (!prefs.HasKey(key)) return Refuse(name, slot, "missing");
    return prefs.GetString(key);
}

// The text parsers don't know which key they were given, so a failure is wrapped here with the key
// and slot. A success passes through unchanged for the caller to take.
template <typename T>
Result<T> Parsed(Result<T> parsed, std::string_view name, int slot) {
    if (!parsed) return Refuse(name, slot, parsed.Failure().message);
    return parsed;
}

// Both ends count as valid: 0 is a deal with no moves yet, and kMaxDealCounter is where the
// counters stop.
bool InCounterRange(int value) {
    return value >= 0 && value <= kMaxDealCounter;
}

bool IsCardValue(int value) {
    return value >= 0 && value < kDeckSize;
}

// The position as the history is taken back, record by record, newest first.
class Unwinding {
public:
    // Stock, waste and presence are copied because taking back changes them. The tableau's values
    // stay in the caller's deal, held by reference, so that deal must outlive this object.
    explicit Unwinding(const SavedDeal& deal)
        : m_deal(deal), m_stock(deal.stock), m_waste(deal.waste) {
        for (const TableauEntry& entry : deal.tableau) m_present.push_back(entry.present);
    }

    // Undone lets the walk go on to the next older record; the other two end it. FirstDraw keeps
    // the record just examined, Impossible rejects it.
    enum class Step { Undone, FirstDraw, Impossible };

    // Both named cards are checked before anything moves, so a record with a bad second card fails
    // even though only the first card is ever moved.
    Step TakeBack(const SavedUndoRecord& record) {
        if (NamesNoCard(record.hasFirst, record.firstPlace, record.firstValue) ||
            NamesNoCard(record.hasSecond, record.secondPlace, record.secondValue))
            return Step::Impossible;
        if (record.type == kUndoDraw) return TakeBackDraw();
        if (record.type == kUndoPlay) return TakeBackPlay(record);
        return Step::Undone;  // a record of another kind moves nothing
    }

private:
    // The deal's first draw turned the first waste card, which stays.
    Step TakeBackDraw() {
        // With stock "7-" and waste "5-12-", taking back a draw gives stock "12-7-" and waste
        // "5-"; a further draw then finds one card and answers FirstDraw.
        if (m_waste.size() <= 1) return Step::FirstDraw;
        if (TableauIndexOf(m_waste.back())) return Step::Impossible;  // played, not drawn
        // The waste is kept bottom first and the stock top first, so the waste's top card is its
        // last element and becomes the stock's first.
        m_stock.insert(m_stock.begin(), m_waste.back());
        m_waste.pop_back();
        return Step::Undone;
    }

    // With waste "5-23-" and tableau entry "23-0;", taking back a play of 23 leaves waste "5-" and
    // marks 23 present again. A second record playing 23 would then fail, because 23 is no longer
    // on top of the waste.
    Step TakeBackPlay(const SavedUndoRecord& record) {
        if (!record.hasFirst || m_waste.empty() || m_waste.back() != record.firstValue)
            return Step::Impossible;
        if (record.firstPlace == kPlaceWaste) return Step::Undone;  // it moves nothing
        // Nothing plays on an empty waste.
        if (m_waste.size() < 2) return Step::Impossible;
        const std::optional<std::size_t> index = TableauIndexOf(record.firstValue);
        if (record.firstPlace == kPlaceStock) {  // older histories: a card played off the stock
            if (index) return Step::Impossible;  // a tableau card never goes to the stock
            m_waste.pop_back();
            m_stock.insert(m_stock.begin(), record.firstValue);
            return Step::Undone;
        }
        // A card on the tableau was not played.
        if (!index || m_present[*index]) return Step::Impossible;
        m_waste.pop_back();
        m_present[*index] = true;
        return Step::Undone;
    }

    // Finds a card by value whether it is present or removed, so a match means the card was dealt
    // to the tableau. It returns the first match, which is enough once each tableau value is
    // unique.
    std::optional<std::size_t> TableauIndexOf(int value) const {
        for (std::size_t i = 0; i < m_deal.tableau.size(); ++i)
            if (m_deal.tableau[i].value == value) return i;
        return std::nullopt;
    }

    // Only a tableau place is compared with the layout here. For the stock and waste places a
    // value within the deck is enough, and TakeBackPlay checks where the first card really lies.
    bool NamesNoCard(bool has, int place, int value) const {
        if (!has) return false;
        if (!IsCardValue(value)) return true;
        return place == kPlaceTableau && !TableauIndexOf(value);
    }

    const SavedDeal& m_deal;
    std::vector<int> m_stock;
    std::vector<int> m_waste;
    std::vector<bool> m_present;
};

}  // namespace

// Walks from the newest record to the oldest and erases only at the front, so the newest records
// survive. If every record undoes, or there are none, the history stays as it is.
void DropHistoryThatDoesNotUndo(SavedDeal& deal) {
    Unwinding unwinding(deal);
    for (std::size_t kept = deal.undo.size(); kept > 0; --kept) {
        const Unwinding::Step step = unwinding.TakeBack(deal.undo[kept - 1]);
        if (step == Unwinding::Step::Undone) continue;
        // With five records and a stop at the third (kept is 3), FirstDraw drops the two older
        // ones and leaves three, while Impossible drops the third as well and leaves two.
        const std::size_t dropped = step == Unwinding::Step::FirstDraw ? kept - 1 : kept;
        deal.undo.erase(deal.undo.begin(),
                        deal.undo.begin() + static_cast<std::ptrdiff_t>(dropped));
        return;
    }
}

// The group is committed only after the last key is set, because the keys describe one position
// together: a new waste beside an old tableau would lose or duplicate a card.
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

// Only the mark changes. The deal's other keys stay in the store, so a caller must ask IsResumable
// rather than look for those keys.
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

// Stops at the first key that fails and returns its error, so no half-filled deal reaches the
// caller. It looks neither at the resumable mark nor at whether the cards make sense together;
// IsResumable and CheckSavedDeal answer those.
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
    // Take comes only after the result has been tested, since a failed parse holds no list to move
    // out.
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

// The order matters: the history check comes last because unwinding finds tableau cards by value,
// which is clear only once the earlier checks have shown those values to be real and distinct.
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
        // The range test keeps a bad value from indexing outside the array.
        if (IsCardValue(value)) ++places[static_cast<std::size_t>(value)];
    };
    for (const TableauEntry& entry : deal.tableau)
        if (entry.present) place(entry.value);
    for (const int value : deal.stock) place(value);
    for (const int value : deal.waste) place(value);
    for (int value = 0; value < kDeckSize; ++value) {
        const int count = places[static_cast<std::size_t>(value)];
        // A count of 0 is a lost card and 2 or more a duplicated one.
        if (count != 1) {
            return Error{"card " + std::to_string(value) + " lies in " + std::to_string(count) +
                         " places"};
        }
    }

    // A removed card went onto the waste, and each tableau card is a card of its own.
    std::array<bool, kDeckSize> onTableau{};
    for (const TableauEntry& entry : deal.tableau) {
        // The count above passes over values outside the deck and ignores removed entries, so
        // every entry is tested here before its value is used as an index.
        if (!IsCardValue(entry.value)) return Error{"a tableau card holds no card value"};
        const auto value = static_cast<std::size_t>(entry.value);
        // Two removed entries "23-0;23-0;" with a single 23 on the waste pass the count above, and
        // are caught only here.
        if (onTableau[value])
            return Error{"two tableau cards hold card " + std::to_string(entry.value)};
        onTableau[value] = true;
        if (!entry.present &&
            std::find(deal.waste.begin(), deal.waste.end(), entry.value) == deal.waste.end()) {
            return Error{"removed card " + std::to_string(entry.value) + " is not on the waste"};
        }
    }

    // The history takes back move by move to the deal's first draw.
    SavedDeal trimmed = deal;
    DropHistoryThatDoesNotUndo(trimmed);
    if (trimmed.undo.size() != deal.undo.size())
        return Error{"the saved history does not undo back to the start of the deal"};
    return {};
}

}  // namespace tp
