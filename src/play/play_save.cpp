// Saving the deal in progress into its mode's slot after every change, and
// resuming it when the mode is entered again. A slot that can't be resumed in
// full is never resumed in part: the player gets a new deal instead.
#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/map_data.h"
#include "records/saved_game.h"

namespace tp {

namespace {

int PlaceOf(const CardController& card) {
    if (card.IsDrawLeft) return kPlaceStock;
    if (card.IsDrawRight) return kPlaceWaste;
    return kPlaceTableau;
}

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
    if (isEndGame) return;
    SavedDeal deal;
    deal.moves = m_MoveCount;
    deal.time = m_Time;
    deal.mapLevel = m_host.CurrentLevel();
    deal.stock = CardLeftValue;
    deal.waste = CardRightValue;
    for (int i = 0; i < TableauCount(); ++i) {
        const CardController& card = *AllCardList[static_cast<std::size_t>(i)];
        deal.tableau.push_back({card.RealIndex, !card.IsRemoved});
    }
    for (const UndoData& action : NameAction) {
        SavedUndoRecord record;
        record.type = action.TypeAction;
        if (action.FirstCard != kNoCard) {
            record.hasFirst = true;
            record.firstPlace = PlaceOf(*AllCardList[static_cast<std::size_t>(action.FirstCard)]);
            record.firstValue = action.CardValueLeft;
            if (action.SecondCard != kNoCard) {
                record.hasSecond = true;
                record.secondPlace =
                    PlaceOf(*AllCardList[static_cast<std::size_t>(action.SecondCard)]);
                record.secondValue = action.CardValueRight;
            }
        }
        deal.undo.push_back(record);
    }
    WriteSavedDeal(m_platform.prefs, Slot(), deal);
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
    const Result<SavedDeal> deal = ReadSavedDeal(prefs, slot);
    if (!deal || !CheckSavedDeal(deal.Value(), TableauCount())) return false;
    return ApplySavedDeal(deal.Value());
}

void PlayGameController::ApplyArcadeLevel(int level) {
    m_host.SelectLevel(level);
    CurrentLevel = level + 1;
    Level->text->text = LevelLabel(CurrentLevel);
    Level->active = true;
}

// Everything a resumed deal starts from: no lock, no end, no animation, no hint,
// the clock counting from the saved time.
void PlayGameController::ResetForResume() {
    ++m_dealNumber;
    if (StopDealAnimation()) EndDealAnimation();
    for (CardController* card : AllCardList) card->ResetView();

    isEndGame = false;
    ResetBlinkDraw();
    Toast->active = false;
    m_platform.loop.timers.Cancel(this);
    isBlock = false;
    TextEnd->active = false;
    m_host.Sound(PlaySound::Button, true);
    m_host.DealStarting();
    m_host.HideResult();
    HideLosePopUp();
}

bool PlayGameController::ApplySavedDeal(const SavedDeal& deal) {
    // The history's cards first: a record that names no card leaves the deal as it was.
    std::vector<UndoData> history;
    auto cardAt = [this, &deal](bool has, int place, int value) -> int {
        if (!has) return kNoCard;
        if (place == kPlaceStock) return IndexOf(CardLeft);
        if (place == kPlaceWaste) return IndexOf(CardRight);
        for (std::size_t i = 0; i < deal.tableau.size(); ++i)
            if (deal.tableau[i].value == value) return static_cast<int>(i);
        return kNoCard;
    };
    for (const SavedUndoRecord& record : deal.undo) {
        const int first = cardAt(record.hasFirst, record.firstPlace, record.firstValue);
        const int second = cardAt(record.hasSecond, record.secondPlace, record.secondValue);
        if ((record.hasFirst && first == kNoCard) || (record.hasSecond && second == kNoCard))
            return false;
        history.push_back({record.type, first, second, record.hasFirst ? record.firstValue : 0,
                           record.hasSecond ? record.secondValue : 0});
    }

    ResetForResume();
    SetTime(deal.time);
    SetMoveCount(deal.moves);
    StartTimeCount();
    isStartTime = true;
    OnCancelAllHinting();
    NameAction.clear();
    HideAllDrop();
    HideDrop();
    CardRight->RemoveCard();
    if (Mode() != Arcade) Level->active = false;

    // A deal whose whole stock has been drawn goes on with an empty stock.
    CardLeftValue = deal.stock;
    if (CardLeftValue.empty()) {
        HideCardLeft(true);
    } else {
        CardLeft->SetCardValue(CardLeftValue.front());
    }
    SetStockPileVisible(CardLeftValue.size() >= 2);

    CardRightValue = deal.waste;
    if (CardRightValue.empty()) {
        HideCardRight(true);
    } else {
        CardRight->SetCardValue(CardRightValue.back());
    }

    // Covering cards come first in the layout, so each card's free-ness is final
    // by the time it is restored.
    for (std::size_t i = 0; i < deal.tableau.size(); ++i) {
        CardController& card = *AllCardList[i];
        card.SetCardValue(deal.tableau[i].value);
        if (!deal.tableau[i].present) card.RemoveCard();
        if (!card.CheckCardClick()) card.ShowBack();
    }

    NameAction = std::move(history);
    return true;
}

}  // namespace tp
