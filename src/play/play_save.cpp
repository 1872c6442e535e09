// Saving the deal in progress into its mode's slot after every change, and
// resuming it when the mode is entered again: the session writes and reads the
// saved form (play/session/play_session.h), the screen picks the slot and shows
// the resumed deal. A slot that can't be resumed in full is never resumed in
// part: the player gets a new deal instead.
#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/map_data.h"
#include "records/player_progress.h"
#include "records/saved_game.h"

namespace tp {

namespace {

// A level index the records can be asked about: one beyond the level table gets
// its detached record, which a win leaves unstored. Negative indices are "no
// level", and the cap keeps the level number (index + 1) from overflowing.
bool IsArcadeLevel(int level) {
    return level >= 0 && level <= kMaxDealCounter;
}

}  // namespace

void PlayGameController::StartGame() {
    if (IsResumable(m_platform.prefs, Slot()) && LoadGame()) return;
    NewGame();
}

// An ended deal is never written: a save that comes after the win or the loss
// (the last flight landing) must not make the slot resumable again.
void PlayGameController::SaveAllGame() {
    if (m_session.EndRecorded()) return;
    m_session.Save(m_platform.prefs, Slot(), m_progress.Level());
}

bool PlayGameController::LoadGame() {
    Preferences& prefs = m_platform.prefs;
    const int slot = Slot();
    // The saved level stays in force even when the rest can't be resumed, so that
    // the new deal is one of the level the player was on.
    if (Mode() == Arcade) {
        const Result<int> level = ReadSavedNumber(prefs, slot, kMapLevelKey);
        if (!level || !IsArcadeLevel(level.Value())) return false;
        ApplyArcadeLevel(level.Value());
    }
    // A history that stops fitting the deal is cut there: the position is
    // resumed, and undo goes back only as far as the deal really went.
    const Result<SavedDeal> deal = ReadResumableDeal(prefs, slot, TableauCount());
    return deal && ApplySavedDeal(deal.Value());
}

void PlayGameController::ApplyArcadeLevel(int level) {
    m_progress.SelectLevel(level);
    m_currentLevel = level + 1;
    m_elements.levelElement->text->text = LevelLabel(m_currentLevel);
    m_elements.levelElement->active = true;
}

// Everything a resumed deal starts from: no lock, no end, no animation, no hint,
// the clock counting from the saved time.
void PlayGameController::ResetForResume() {
    ++m_dealNumber;
    if (StopDealAnimation()) EndDealAnimation();
    for (CardController* card : m_elements.allCardList) card->ResetView();

    ResetBlinkDraw();
    m_elements.toast->active = false;
    m_platform.loop.timers.Cancel(this);
    m_isBlock = false;
    m_elements.textEnd->active = false;
    m_host.Sound(PlaySound::Button, true);
    m_host.DealStarting();
    m_host.HideResult();
    HideLosePopUp();
}

bool PlayGameController::ApplySavedDeal(const SavedDeal& deal) {
    if (!m_session.ResumeIn(m_platform.prefs, Mode(), Slot(), deal)) return false;

    ResetForResume();
    ShowTime(Time());
    ShowMove(MoveCount());
    OnCancelAllHinting();
    HideAllDrop();
    HideDrop();
    m_elements.cardRight->RemoveCard();
    if (Mode() != Arcade) m_elements.levelElement->active = false;

    m_stockInFlight = 0;

    // A deal whose whole stock has been drawn goes on with an empty stock.
    if (Deal().stock.empty()) {
        HideCardLeft(true);
    } else {
        m_elements.cardLeft->SetCardValue(Deal().stock.front());
    }
    SetStockPileVisible(Deal().stock.size() >= 2);
    ShowWasteTop();

    for (std::size_t i = 0; i < deal.tableau.size(); ++i) {
        CardController& card = *m_elements.allCardList[i];
        card.SetCardValue(deal.tableau[i].value);
        if (!deal.tableau[i].present) card.RemoveCard();
        if (!card.CheckCardClick()) card.ShowBack();
    }

    ShowPileTexts();
    RunOrEndResumedDeal();
    return true;
}

// The last play of a deal is saved at the touch and its end recorded when its
// card's spin ends, so a game stopped in between leaves a deal the session
// finds ended but not recorded. It is recorded on resuming, as the spin would
// have, and its win counts.
void PlayGameController::RunOrEndResumedDeal() {
    if (ShowEnd()) return;
    m_session.RestartClock();
    ShowTime(Time());
    RunClock();
}

}  // namespace tp
