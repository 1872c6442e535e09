// What is dealt next — Try again's cards, a Classic deal's number, a shuffle,
// winnable deals only — and what a deal leaves in the statistics and the best
// times when it gives way to the next, is lost, is won, or has its run recorded.
#include "deal/shuffle.h"
#include "platform/random.h"
#include "play/numbered_deal.h"
#include "play/session/play_session.h"
#include "records/play_options.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "records/user_data.h"
#include "solver/winnable_deal.h"

namespace tp {

namespace {

// The statistics of a slot's deal: a mode shares its number with its slot.
GameMode StatisticsMode(int slot) {
    return static_cast<GameMode>(slot);
}

}  // namespace

DealtCards CardsOfDealNumber(int number, int tableauCount) {
    Random random(static_cast<std::uint64_t>(number));
    return DealCards(tableauCount,
                     [&random](int low, int high) { return random.Range(low, high); });
}

// With winnable deals only, numbers are drawn until the solver proves one's
// deal can be won, as many times as an unnumbered deal is dealt again.
DealtCards PlaySession::NumberedClassicDeal(Preferences& prefs, const RandomRange& random,
                                            int& number) const {
    const bool winnableOnly = WinnableOnly(prefs);
    DealtCards cards;
    for (int tries = 0; tries < kWinnableDealTries; ++tries) {
        number = random(kFirstDealNumber, kDealNumberEnd);
        cards = CardsOfDealNumber(number, TableauCount());
        if (!winnableOnly) break;
        DealState start = StartDeal(m_deal.layout, cards.tableau, cards.stock);
        tp::Draw(start);
        if (DealVerdict(start) == SolveResult::Outcome::Winnable) break;
    }
    return cards;
}

void PlaySession::GiveWay(Preferences& prefs, int slot) const {
    PrefsTransaction transaction(prefs);
    MarkNotResumable(prefs, slot);
    if (!m_endRecorded) NoteRun(prefs, slot);
    NoteDealDealt(prefs, StatisticsMode(slot));
    transaction.Commit();
}

// A play or a draw of the player's own counts the deal; a deal saved before the
// statistics were kept shows it by its history, which holds more than the
// deal's first draw.
bool PlaySession::MovedIn(Preferences& prefs, int slot) const {
    if (IsOver()) return false;
    return IsDealCounted(prefs, StatisticsMode(slot)) || m_history.size() > 1;
}

void PlaySession::DealNext(Preferences& prefs, GameMode mode, int slot, const RandomRange& random) {
    int number = 0;
    DealtCards cards;
    if (m_replay) {
        cards = std::move(*m_replay);
        m_replay.reset();
        number = m_replayNumber;
    } else if (mode == Classis) {
        cards = NumberedClassicDeal(prefs, random, number);
    } else {
        cards = WinnableOnly(prefs) ? DealWinnable(m_deal.layout, random).cards
                                    : DealCards(TableauCount(), random);
    }
    Start(cards, number);
    m_slot = slot;
    if (mode == Classis) prefs.SetInt(kClassicDealNumberKey, number);
}

void PlaySession::TryAgainNext() {
    m_replay = StartingCards(m_deal);
    m_replayNumber = m_number;
}

bool PlaySession::ResumeIn(Preferences& prefs, GameMode mode, int slot, const SavedDeal& deal) {
    if (!Resume(deal)) return false;
    m_slot = slot;
    KeepNumberIfItMatches(mode == Classis ? prefs.GetInt(kClassicDealNumberKey) : 0);
    return true;
}

void PlaySession::NoteRun(Preferences& prefs, int slot) const {
    if (m_slot != slot) return;
    NoteLongestRun(prefs, StatisticsMode(slot), LongestRun(m_deal));
}

void PlaySession::RecordLoss(Preferences& prefs, int slot) {
    PrefsTransaction transaction(prefs);
    MarkNotResumable(prefs, slot);
    NoteDealLost(prefs, StatisticsMode(slot));
    NoteRun(prefs, slot);
    transaction.Commit();
    m_endRecorded = true;
}

void PlaySession::RecordWin(Preferences& prefs, UserData& records, int slot,
                            const WinSteps& steps) {
    PrefsTransaction transaction(prefs);
    if (!steps.recordLevel) {
        MarkNotResumable(prefs, slot);
        if (steps.showResult) steps.showResult();
        records.SaveTopScore(m_seconds);
        NoteDealWon(prefs, StatisticsMode(slot), m_seconds);
    } else {
        steps.recordLevel();
    }
    NoteRun(prefs, slot);
    transaction.Commit();
    m_endRecorded = true;
}

}  // namespace tp
