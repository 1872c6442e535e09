// Dealing, drawing from the stock, playing a free card onto the waste, the end of
// the deal and its result, and the clock: each move is made on the deal's
// session (play/session/play_session.h), which decides it and its rules, then
// shown on the card views.
#include "deal/card_rank.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/map_data.h"
#include "records/player_progress.h"
#include "records/statistics.h"

namespace tp {

namespace {

constexpr const char* kClockTimer = "AddTime";
// How long the device buzzes: a card that won't play, a won deal.
constexpr int kRefusedCardBuzz = 40;
constexpr int kWinBuzz = 250;

}  // namespace

// ---- dealing --------------------------------------------------------------------

// The deal's own part is its session's: what the deal replaced leaves in the
// statistics and the store, and what is dealt. The screen clears the table
// before and shows and animates the new deal after.
void PlayGameController::NewGame() {
    ++m_dealNumber;
    ClearTheEndShown();
    m_session.GiveWay(m_platform.prefs, Slot());
    ResetScreenForDeal();
    m_session.DealNext(m_platform.prefs, Mode(), Slot(), DealRandom());
    ShowNewDeal();
}

void PlayGameController::ClearTheEndShown() {
    StopDealAnimation();
    HideLosePopUp();
    HideScreen(*m_elements.endAnim);
}

// The timers, texts, sounds and popups of the deal replaced; an advertisement
// may come first.
void PlayGameController::ResetScreenForDeal() {
    ResetBlinkDraw();
    m_elements.toast->active = false;
    m_platform.loop.timers.Cancel(this);

    m_currentTurn = 4;
    m_elements.currentTurnText->text->text = std::to_string(m_currentTurn);
    m_isBlock = false;

    m_host.Sound(PlaySound::Button, true);
    if (m_showAds) m_host.DealStarting();
    m_host.HideResult();
    HideLosePopUp();

    SetTime(0);
    SetMoveCount(0);
}

// The cards dealt face down from the stock's place, then the deal animation.
void PlayGameController::ShowNewDeal() {
    m_stockInFlight = 0;
    for (std::size_t i = 0; i < Deal().tableau.size(); ++i)
        m_elements.allCardList[i]->SetCardValue(Deal().tableau[i]);
    if (!Deal().stock.empty()) m_elements.cardLeft->SetCardValue(Deal().stock.front());
    HideCardRight(true);

    OnCancelAllHinting();
    HideAllDrop();
    HideDrop();
    m_elements.cardRight->RemoveCard();

    m_elements.cardLeft->cardBg.scale = {1, 1};
    SetStockPileVisible(false);

    if (Mode() == Arcade) {
        m_currentLevel = m_progress.Level() + 1;
        m_elements.levelElement->text->text = LevelLabel(m_currentLevel);
        m_elements.levelElement->active = true;
    } else {
        m_elements.levelElement->active = false;
    }

    for (CardController* card : m_elements.allCardList) {
        card->ResetView();
        card->cardBg.scale = {0, 0};
    }
    m_isAnimDraw = true;
    ShowPileTexts();
    m_dealRoutine = m_platform.loop.routines.Start(this, StartShackle());
    LoadLevelText();
}

void PlayGameController::TryAgain() {
    m_session.TryAgainNext();
    NewGame();
}

RandomRange PlayGameController::DealRandom() {
    return [this](int low, int high) { return m_platform.random.Range(low, high); };
}

// ---- drawing --------------------------------------------------------------------

void PlayGameController::OnDrawClick() {
    if (m_isBlock || m_session.IsOver()) return;
    StartClockOnFirstMove();
    m_host.Sound(PlaySound::SwapCard, true);
    ResetBlinkDraw();
    OnCancelAllHinting();
    HideHint();
    if (CardLeftValue().empty()) return;
    // The deal's first draw is the deal animation's, not the player's.
    if (!Deal().waste.empty()) NoteDealPlayed(m_platform.prefs, StatisticsMode());
    AnimDraw();
}

// The stock view shows the card drawn next; an empty stock shows nothing.
void PlayGameController::ShowStockTop() {
    const std::vector<int> shown = CardLeftValue();
    if (!shown.empty()) {
        m_elements.cardLeft->SetCardValue(shown.front());
        return;
    }
    HideCardLeft(true);
    SetStockPileVisible(false);
}

void PlayGameController::ShowWasteTop() {
    if (Deal().waste.empty()) {
        HideCardRight(true);
    } else {
        m_elements.cardRight->SetCardValue(Deal().waste.back());
    }
}

void PlayGameController::ShowMissedPlays(const DrawChange& drawn) {
    for (const int card : drawn.missed)
        m_elements.allCardList[static_cast<std::size_t>(card)]->CardShackle();
    // The stock view shakes too when the card it shows next is a neighbour of
    // the covered card.
    if (drawn.covered && m_elements.cardLeft->CheckCardClick() &&
        AreNeighbourRanks(m_elements.cardLeft->cardIndex, RankOf(*drawn.covered)))
        m_elements.cardLeft->CardShackle();
}

// ---- playing --------------------------------------------------------------------

void PlayGameController::OnCardClick(CardController& card) {
    if (m_session.IsOver()) return;
    // The stock view is the draw button's: a play of it would leave its value in
    // the stock as well as on the waste.
    if (card.isDrawLeft) {
        OnDrawClick();
        return;
    }
    StartClockOnFirstMove();
    ResetBlinkDraw();
    OnCancelAllHinting();

    // Only a tableau card plays: the waste view shows the card below a drawn one
    // still flying onto it, and playing that would put it on the waste twice.
    // With every flying image in the air the play waits for the next touch.
    if (card.IsTableauCard() && CanPlay(Deal(), card.place)) {
        if (m_elements.dropList.empty()) return;
        const PlayChange played = m_session.Play(card.place);
        NoteDealPlayed(m_platform.prefs, StatisticsMode());
        ShowAnimDrop(card);
        card.RemoveCard();
        CheckAllFaceUp(true);
        m_host.MatchSound(played.run - 1);
        ShowMove(m_session.Moves());
        // Saved at the touch, even the deal's last play: its end is shown, and
        // the slot closed, when the card's spin ends.
        SaveAllGame();
        return;
    }
    card.CardShackle();
    m_host.Sound(PlaySound::Button, true);
    Vibrate(kRefusedCardBuzz);
}

// ---- the end of the deal ----------------------------------------------------------

// The win is recorded by the session, in one group of writes; the screen takes
// its part in it: the result of a Classis or Daily deal, shown before the time
// joins the best times, or the host's record of an Arcade level, which the game
// around the screen shows itself.
bool PlayGameController::ShowEnd() {
    switch (m_session.End()) {
        case DealEnd::Won:
            ShowWin();
            return true;
        case DealEnd::Lost:
            ShowLose();
            return true;
        case DealEnd::None:
            break;
    }
    return false;
}

void PlayGameController::ShowWin() {
    m_isWin = true;
    m_platform.loop.timers.Cancel(this);
    m_host.Sound(PlaySound::WinGame, true);
    WinSteps steps;
    if (Mode() != Arcade) {
        steps.showResult = [this] { m_host.ShowResult(Time()); };
    } else {
        steps.recordLevel = [this] { m_host.WinLevel(WonLevel()); };
    }
    m_session.RecordWin(m_platform.prefs, m_progress.Records(), Slot(), steps);
    Vibrate(kWinBuzz);
    m_isBlock = true;
}

// The won Arcade deal as the records take it: its stars and score by the
// screen's rate of time.
LevelWinFacts PlayGameController::WonLevel() const {
    LevelWinFacts facts;
    facts.level = m_progress.Level();
    facts.slot = Slot();
    facts.seconds = Time();
    facts.moves = MoveCount();
    facts.stars = StarsForTime(Time(), m_timeRate);
    facts.score = ScoreForTime(Time(), m_timeRate);
    return facts;
}

void PlayGameController::ShowLose() {
    m_isWin = false;
    m_session.RecordLoss(m_platform.prefs, Slot());
    ShowScreen(*m_elements.losePopUp);
    m_isBlock = true;
    m_host.Sound(PlaySound::LoseGame, true);
    m_showAds = true;
    m_host.ShowLoseResult();
}

// The level after the one won is shown next.
void PlayGameController::RunWin() {
    m_progress.GoOnToNextLevel();
    m_isAnimDraw = true;
    ShowWinAnim();
    m_host.HideResult();
}

void PlayGameController::RunLose() {
    m_host.Sound(PlaySound::LoseGame, false);
    m_host.Sound(PlaySound::Button, true);
    HideLosePopUp();
    NewGame();
    HideScreen(*m_elements.endAnim);
}

// The table is cleared for the celebration; the next level is dealt after it,
// unless another deal has begun meanwhile.
void PlayGameController::ShowWinAnim() {
    m_showAds = true;
    m_elements.cardBack->image->color = Color{1, 1, 1, 0};
    for (CardController* card : m_elements.allCardList) card->cardBg.scale = {0, 0};
    m_host.RunWinCelebration({m_cardValue, m_elements.targetDrop->WorldPosition(), CardSeconds(1)},
                             [this](bool dealNext) {
                                 m_isAnimDraw = false;
                                 if (!dealNext) return;
                                 m_showAds = true;
                                 NewGame();
                             });
}

// The statistics of the slot's deal: a mode shares its number with its slot.
GameMode PlayGameController::StatisticsMode() const {
    return static_cast<GameMode>(Slot());
}

// ---- the clock ------------------------------------------------------------------

void PlayGameController::StartTimeCount() {
    AddTime();
    RunClock();
}

void PlayGameController::StartClockOnFirstMove() {
    if (!m_session.StartClock()) return;
    ShowTime(Time());
    RunClock();
}

void PlayGameController::RunClock() {
    m_platform.loop.timers.InvokeRepeating(this, kClockTimer, 1, 1, [this] {
        // Behind a full-screen advertisement the player cannot play.
        if (!m_host.IsAdOnScreen()) AddTime();
    });
}

void PlayGameController::StopTimeCount() {
    m_platform.loop.timers.Cancel(this);
}

void PlayGameController::AddTime() {
    ShowTime(m_session.Tick());
}

}  // namespace tp
