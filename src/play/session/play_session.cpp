// The rules of one deal as it is played, its counters, and its saved form.
#include "play/session/play_session.h"

#include <algorithm>
#include <utility>

#include "deal/card_rank.h"
#include "play/numbered_deal.h"
#include "records/saved_deal.h"

namespace tp {

// Zero card values and an empty stock only fill the model until a deal arrives. What lasts is the
// layout, which Start and Resume take over from m_deal each time.
PlaySession::PlaySession(const TableauLayout& layout)
    : m_deal(StartDeal(layout, std::vector<int>(layout.coveredBy.size(), 0), {})) {}

void PlaySession::Start(const DealtCards& cards, int number) {
    m_deal = StartDeal(m_deal.layout, cards.tableau, cards.stock);
    m_number = number;
    m_history.clear();
    m_moves = 0;
    m_seconds = 0;
    m_clockStarted = false;
    m_end = DealEnd::None;
    m_endRecorded = false;
}

// Deals the number's cards afresh and compares them with the cards as dealt, not with the position
// now, so a deal resumed halfway can still match. Any mismatch, or a number outside the half-open
// range, leaves 0. On resuming it must run after Resume, which sets the number to 0.
void PlaySession::KeepNumberIfItMatches(int number) {
    m_number = 0;
    if (number < kFirstDealNumber || number >= kDealNumberEnd) return;
    const DealtCards cards = CardsOfDealNumber(number, TableauCount());
    const DealtCards dealt = StartingCards(m_deal);
    if (cards.tableau == dealt.tableau && cards.stock == dealt.stock) m_number = number;
}

PlayChange PlaySession::Play(int card) {
    PlayChange change;
    // tp::Play changes the model, so it stands last, behind both refusals. m_endRecorded needs its
    // own test because RecordLoss sets it without touching m_end.
    if (Ended() || m_endRecorded || !tp::Play(m_deal, card)) return change;
    change.played = true;
    change.value = m_deal.tableau[static_cast<std::size_t>(card)];
    // One record here goes with one entry in the model's own history; Undo takes the last of both,
    // so they must grow together.
    m_history.push_back({kActionPlay, card, kNoCard, change.value, 0});
    SetMoves(m_moves + 1);
    change.run = CurrentRun(m_deal);
    DecideEnd();
    change.end = m_end;
    return change;
}

DrawChange PlaySession::Draw(int under) {
    DrawChange change;
    if (Ended() || m_endRecorded || !tp::Draw(m_deal, under)) return change;
    change.drawn = true;
    m_history.push_back({kActionDraw, kNoCard, kNoCard, 0, 0});
    SetMoves(m_moves + 1);
    // The card just covered is the one below the waste card.
    if (m_deal.waste.size() >= 2) {
        change.covered = m_deal.waste[m_deal.waste.size() - 2];
        const int covered = RankOf(*change.covered);
        for (int card = 0; card < TableauCount(); ++card) {
            const int rank = RankOf(m_deal.tableau[static_cast<std::size_t>(card)]);
            // Drawing leaves the tableau alone, so the cards free now are those that were free
            // before the draw.
            if (IsFree(m_deal, card) && AreNeighbourRanks(rank, covered))
                change.missed.push_back(card);
        }
    }
    DecideEnd();
    change.end = m_end;
    return change;
}

UndoChange PlaySession::Undo() {
    UndoChange change;
    // Ended() is not tested here, unlike in Play and Draw: a move that ended the deal can be taken
    // back until that end is recorded.
    if (m_endRecorded || m_deal.history.empty() || m_history.empty()) return change;
    // Undoing adds to the counter: five plays and one undo make 6 moves.
    SetMoves(m_moves + 1);
    change.record = m_history.back();
    m_history.pop_back();
    const std::size_t stockBefore = m_deal.stock.size();
    change.undone = tp::Undo(m_deal);
    // Only a stock that has grown got a card back, so taking back a tableau play leaves toStock
    // empty.
    if (m_deal.stock.size() > stockBefore) change.toStock = m_deal.stock.front();
    // DecideEnd never sets None, so the old end has to be cleared before the position is judged
    // again.
    m_end = DealEnd::None;
    DecideEnd();
    return change;
}

bool PlaySession::StartClock() {
    if (m_clockStarted) return false;
    m_clockStarted = true;
    Tick();
    return true;
}

// Unlike StartClock it does not look at the flag, which Resume leaves as the previous deal had it.
// A deal saved at 125 seconds goes on from 126.
void PlaySession::RestartClock() {
    m_clockStarted = true;
    Tick();
}

int PlaySession::Tick() {
    SetSeconds(m_seconds + 1);
    return m_seconds;
}

// A counter the store or a long game could take past its end stays within it.
void PlaySession::SetMoves(int moves) {
    m_moves = std::clamp(moves, 0, kMaxDealCounter);
}

void PlaySession::SetSeconds(int seconds) {
    m_seconds = std::clamp(seconds, 0, kMaxDealCounter);
}

// Leaves m_end alone while the deal goes on. A win is tested first, so it takes precedence over a
// loss.
void PlaySession::DecideEnd() {
    if (IsWon(m_deal)) {
        m_end = DealEnd::Won;
    } else if (IsLost(m_deal)) {
        m_end = DealEnd::Lost;
    }
}

// ---- the saved form -------------------------------------------------------------

SavedDeal PlaySession::Saved(int mapLevel) const {
    // Neither the deal's number nor its end is put in here: ResumeIn finds the number again, and
    // Resume decides the end from the position.
    SavedDeal deal;
    deal.moves = m_moves;
    deal.time = m_seconds;
    deal.mapLevel = mapLevel;
    // The model's stock holds the cards still flying back to it.
    deal.stock = m_deal.stock;
    deal.waste = m_deal.waste;
    for (std::size_t i = 0; i < m_deal.tableau.size(); ++i)
        deal.tableau.push_back({m_deal.tableau[i], !m_deal.removed[i]});
    // With 28 tableau cards, 0 to 27 are the tableau, 28 is the stock and 29 the waste.
    const auto placeOf = [this](int card) {
        if (card == StockPlace()) return kPlaceStock;
        if (card == WastePlace()) return kPlaceWaste;
        return kPlaceTableau;
    };
    for (const UndoData& action : m_history) {
        SavedUndoRecord record;
        record.type = action.typeAction;
        if (action.firstCard != kNoCard) {
            record.hasFirst = true;
            record.firstPlace = placeOf(action.firstCard);
            // The card is stored by value, not by index; Resume looks the index up again. Removed
            // cards therefore stay in the saved tableau, marked as not present.
            record.firstValue = action.cardValueLeft;
            if (action.secondCard != kNoCard) {
                record.hasSecond = true;
                record.secondPlace = placeOf(action.secondCard);
                record.secondValue = action.cardValueRight;
            }
        }
        deal.undo.push_back(record);
    }
    return deal;
}

void PlaySession::Save(Preferences& prefs, int slot, int mapLevel) const {
    WriteSavedDeal(prefs, slot, Saved(mapLevel));
}

// The stock and waste places lie past the tableau's indices, so both must be sorted out before the
// last line takes firstCard for a tableau index.
Move PlaySession::MoveOfRecord(const UndoData& record) const {
    if (record.typeAction == kActionDraw) return {MoveKind::Draw, -1};
    if (record.typeAction != kActionPlay || record.firstCard == kNoCard)
        return {MoveKind::Other, -1};
    if (record.firstCard == StockPlace()) return {MoveKind::StockPlay, -1};
    // Taken back, the waste stays as it is.
    if (record.firstCard == WastePlace()) return {MoveKind::Other, -1};
    return {MoveKind::Play, record.firstCard};
}

bool PlaySession::Resume(const SavedDeal& deal) {
    // The history's cards first: a record that names no card leaves the deal as it was.
    std::vector<UndoData> history;
    const auto cardAt = [this, &deal](bool has, int place, int value) -> int {
        if (!has) return kNoCard;
        if (place == kPlaceStock) return StockPlace();
        if (place == kPlaceWaste) return WastePlace();
        // Searches the saved tableau, since m_deal still holds the previous deal. The first match
        // wins, so the lookup relies on no value appearing twice.
        for (std::size_t i = 0; i < deal.tableau.size(); ++i)
            if (deal.tableau[i].value == value) return static_cast<int>(i);
        return kNoCard;
    };
    for (const SavedUndoRecord& record : deal.undo) {
        const int first = cardAt(record.hasFirst, record.firstPlace, record.firstValue);
        const int second = cardAt(record.hasSecond, record.secondPlace, record.secondValue);
        // A record that names no card, such as a draw's, passes; only a named card that is not
        // found refuses the deal, while m_deal is still untouched.
        if ((record.hasFirst && first == kNoCard) || (record.hasSecond && second == kNoCard))
            return false;
        history.push_back({record.type, first, second, record.hasFirst ? record.firstValue : 0,
                           record.hasSecond ? record.secondValue : 0});
    }

    std::vector<int> values;
    for (const TableauEntry& entry : deal.tableau) values.push_back(entry.value);
    // StartDeal builds a fresh deal from the full tableau; the removed cards, the waste and the
    // history are then laid over it.
    m_deal = StartDeal(m_deal.layout, std::move(values), deal.stock);
    for (std::size_t i = 0; i < deal.tableau.size(); ++i)
        m_deal.removed[i] = !deal.tableau[i].present;
    m_deal.waste = deal.waste;
    for (const UndoData& record : history) m_deal.history.push_back(MoveOfRecord(record));
    m_history = std::move(history);
    m_number = 0;
    SetMoves(deal.moves);
    SetSeconds(deal.time);
    m_end = DealEnd::None;
    m_endRecorded = false;
    // A deal saved at its last move gets its end back here, still unrecorded, so that the screen
    // can record it.
    DecideEnd();
    return true;
}

Result<SavedDeal> ReadResumableDeal(Preferences& prefs, int slot, int tableauCount) {
    Result<SavedDeal> deal = ReadSavedDeal(prefs, slot);
    if (!deal) return deal;
    SavedDeal resumed = deal.Take();
    // Cut before the check, so that CheckSavedDeal judges the deal with the history it will be
    // resumed with.
    DropHistoryThatDoesNotUndo(resumed);
    TP_TRY(CheckSavedDeal(resumed, tableauCount));
    return resumed;
}

}  // namespace tp
