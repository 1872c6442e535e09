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
    // The model's stock holds the cards still flying back to it.
    deal.stock = m_deal.stock;
    deal.waste = m_deal.waste;
    for (std::size_t i = 0; i < m_deal.tableau.size(); ++i)
        deal.tableau.push_back({m_deal.tableau[i], !m_deal.removed[i]});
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
    Result<SavedDeal> deal = ReadSavedDeal(prefs, slot);
    if (!deal) return false;
    // A history that stops fitting the deal is cut there: the position is
    // resumed, and undo goes back only as far as the deal really went.
    SavedDeal resumed = deal.Take();
    DropHistoryThatDoesNotUndo(resumed);
    if (!CheckSavedDeal(resumed, TableauCount())) return false;
    return ApplySavedDeal(resumed);
}

Move PlayGameController::MoveOfRecord(const UndoData& record) const {
    if (record.TypeAction == kActionDraw) return {MoveKind::Draw, -1};
    if (record.TypeAction != kActionPlay || record.FirstCard == kNoCard)
        return {MoveKind::Other, -1};
    const CardController& card = *AllCardList[static_cast<std::size_t>(record.FirstCard)];
    if (card.IsDrawLeft) return {MoveKind::StockPlay, -1};
    if (card.IsDrawRight) return {MoveKind::Other, -1};  // taken back, the waste stays as it is
    return {MoveKind::Play, record.FirstCard};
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
    OnCancelAllHinting();
    NameAction.clear();
    HideAllDrop();
    HideDrop();
    CardRight->RemoveCard();
    if (Mode() != Arcade) Level->active = false;

    std::vector<int> values;
    for (const TableauEntry& entry : deal.tableau) values.push_back(entry.value);
    m_deal = StartDeal(m_layout, std::move(values), deal.stock);
    m_stockInFlight = 0;
    for (std::size_t i = 0; i < deal.tableau.size(); ++i)
        m_deal.removed[i] = !deal.tableau[i].present;
    m_deal.waste = deal.waste;
    for (const UndoData& record : history) m_deal.history.push_back(MoveOfRecord(record));
    m_dealMode = StatisticsMode();
    KeepNumberIfItMatches(Mode() == Classis ? m_platform.prefs.GetInt(kClassicDealNumberKey) : 0);

    // A deal whose whole stock has been drawn goes on with an empty stock.
    if (m_deal.stock.empty()) {
        HideCardLeft(true);
    } else {
        CardLeft->SetCardValue(m_deal.stock.front());
    }
    SetStockPileVisible(m_deal.stock.size() >= 2);
    ShowWasteTop();

    for (std::size_t i = 0; i < deal.tableau.size(); ++i) {
        CardController& card = *AllCardList[i];
        card.SetCardValue(deal.tableau[i].value);
        if (!deal.tableau[i].present) card.RemoveCard();
        if (!card.CheckCardClick()) card.ShowBack();
    }

    NameAction = std::move(history);
    ShowPileTexts();
    RunOrEndResumedDeal();
    return true;
}

// The last play of a deal is saved at the touch and the deal ends when its card
// lands, so a game stopped in between leaves a deal won or lost but not ended.
// It ends on resuming, as the landing would have ended it, and its win counts.
void PlayGameController::RunOrEndResumedDeal() {
    if (CheckWin()) {
        ShowWin();
    } else if (CheckLose()) {
        ShowLose();
    } else {
        StartTimeCount();
        isStartTime = true;
    }
}

}  // namespace tp
