// Dealing, drawing from the stock, playing a free card onto the waste, the end of
// the deal and its result, and the clock: each move made on the deal's model,
// then shown on the card views.
#include "deal/card_rank.h"
#include "deal/shuffle.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/map_data.h"
#include "records/play_options.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "solver/winnable_deal.h"

namespace tp {

namespace {

constexpr const char* kClockTimer = "AddTime";
// How long the device buzzes: a card that won't play, a won deal.
constexpr int kRefusedCardBuzz = 40;
constexpr int kWinBuzz = 250;

}  // namespace

// ---- dealing --------------------------------------------------------------------

// With winnable deals only, the cards are dealt again until the solver proves
// the deal can be won; otherwise once. Try again deals the lost deal's cards,
// and a Classic deal comes from its number.
void PlayGameController::OnInitNewCardValue() {
    if (m_replay) {
        const DealtCards cards = std::move(*m_replay);
        m_replay.reset();
        StartCards(cards, m_replayNumber);
        return;
    }
    if (Mode() == Classis) {
        int number = 0;
        const DealtCards dealt = NumberedClassicDeal(number);
        StartCards(dealt, number);
        return;
    }
    const RandomRange random = [this](int low, int high) {
        return m_platform.random.Range(low, high);
    };
    const DealtCards dealt = WinnableOnly(m_platform.prefs) ? DealWinnable(m_layout, random).cards
                                                            : DealCards(TableauCount(), random);
    StartCards(dealt, 0);
}

void PlayGameController::StartCards(const DealtCards& dealt, int number) {
    m_deal = StartDeal(m_layout, dealt.tableau, dealt.stock);
    m_stockInFlight = 0;
    for (std::size_t i = 0; i < dealt.tableau.size(); ++i)
        AllCardList[i]->SetCardValue(dealt.tableau[i]);
    if (!m_deal.stock.empty()) CardLeft->SetCardValue(m_deal.stock.front());
    HideCardRight(true);
    DealNumber = number;
    m_dealMode = StatisticsMode();
    if (Mode() == Classis) m_platform.prefs.SetInt(kClassicDealNumberKey, number);
}

void PlayGameController::NewGame() {
    ++m_dealNumber;
    StopDealAnimation();
    HideLosePopUp();
    HideScreen(*EndAnim);
    {
        // The deal this one replaces is no longer resumable, and lost if it was
        // in progress.
        PrefsTransaction transaction(m_platform.prefs);
        MarkNotResumable();
        if (!isEndGame) NoteRun();
        NoteDealDealt(m_platform.prefs, StatisticsMode());
        transaction.Commit();
    }

    isEndGame = false;
    ResetBlinkDraw();
    Toast->active = false;
    m_platform.loop.timers.Cancel(this);

    CurrentTurn = 4;
    CurrentTurnText->text->text = std::to_string(CurrentTurn);
    isStartTime = false;
    isBlock = false;

    m_host.Sound(PlaySound::Button, true);
    if (ShowAds) m_host.DealStarting();
    m_host.HideResult();
    HideLosePopUp();

    SetTime(0);
    SetMoveCount(0);

    OnInitNewCardValue();
    OnCancelAllHinting();
    NameAction.clear();
    HideAllDrop();
    HideDrop();
    CardRight->RemoveCard();

    CardLeft->CardBg.scale = {1, 1};
    SetStockPileVisible(false);

    if (Mode() == Arcade) {
        CurrentLevel = m_host.CurrentLevel() + 1;
        Level->text->text = LevelLabel(CurrentLevel);
        Level->active = true;
    } else {
        Level->active = false;
    }

    for (CardController* card : AllCardList) {
        card->ResetView();
        card->CardBg.scale = {0, 0};
    }
    isAnimDraw = true;
    ShowPileTexts();
    m_dealRoutine = m_platform.loop.routines.Start(this, StartShackle());
    LoadLevelText();
}

// ---- drawing --------------------------------------------------------------------

void PlayGameController::OnDrawClick() {
    if (isBlock || IsDealOver()) return;
    if (!isStartTime) {
        StartTimeCount();
        isStartTime = true;
    }
    m_host.Sound(PlaySound::SwapCard, true);
    ResetBlinkDraw();
    OnCancelAllHinting();
    HideHint();
    if (CardLeftValue().empty()) return;
    // The deal's first draw is the deal animation's, not the player's.
    if (!m_deal.waste.empty()) NoteDealPlayed(m_platform.prefs, StatisticsMode());
    SetMoveCount(m_MoveCount + 1);
    AnimDraw();
}

// The stock view shows the card drawn next; an empty stock shows nothing. The
// last card of the stock has just become the waste card: with nothing to play
// on it the deal is over at once, while the card still flies.
void PlayGameController::ShowStockTop() {
    const std::vector<int> shown = CardLeftValue();
    if (!shown.empty()) {
        CardLeft->SetCardValue(shown.front());
        return;
    }
    HideCardLeft(true);
    SetStockPileVisible(false);
    if (IsLost(m_deal)) ShowLose();
}

void PlayGameController::ShowWasteTop() {
    if (m_deal.waste.empty()) {
        HideCardRight(true);
    } else {
        CardRight->SetCardValue(m_deal.waste.back());
    }
}

// Shakes the cards that could have been played on the waste card the draw just
// covered. The first draw of a deal covers nothing.
void PlayGameController::CheckDraw() {
    if (m_deal.waste.size() < 2) return;
    for (CardController* card : AllCardList)
        if (card->CheckCardClick() && MatchesRank(*card, CardRight->CardIndex)) card->CardShackle();
}

// ---- playing --------------------------------------------------------------------

void PlayGameController::OnCardClick(CardController& card) {
    if (IsDealOver()) return;
    // The stock view is the draw button's: a play of it would leave its value in
    // the stock as well as on the waste.
    if (card.IsDrawLeft) {
        OnDrawClick();
        return;
    }
    if (!isStartTime) {
        StartTimeCount();
        isStartTime = true;
    }
    ResetBlinkDraw();
    OnCancelAllHinting();

    // Only a tableau card plays: the waste view shows the card below a drawn one
    // still flying onto it, and playing that would put it on the waste twice.
    if (card.IsTableauCard() && CanPlay(m_deal, card.Place)) {
        // With every flying image in the air the play waits for the next touch.
        if (DropList.empty()) return;
        Play(m_deal, card.Place);
        NoteDealPlayed(m_platform.prefs, StatisticsMode());
        ShowAnimDrop(card);
        card.RemoveCard();
        CheckAllFaceUp(true);
        AddNewAction(kActionPlay, card.Place, kNoCard, card.RealIndex, 0);
        m_host.MatchSound(CurrentRun(m_deal) - 1);
        SetMoveCount(m_MoveCount + 1);
        SaveAllGame();
        return;
    }
    card.CardShackle();
    m_host.Sound(PlaySound::Button, true);
    Vibrate(kRefusedCardBuzz);
}

bool PlayGameController::MatchesRank(const CardController& card, int rank) const {
    return AreNeighbourRanks(card.CardIndex, rank);
}

// ---- the end of the deal ----------------------------------------------------------

bool PlayGameController::CheckWin() const {
    return IsWon(m_deal);
}

bool PlayGameController::CheckLose() const {
    return IsLost(m_deal);
}

bool PlayGameController::IsDealOver() const {
    return isEndGame || CheckWin();
}

// The win and what it records are written together: the slot no longer
// resumable, the level or the best times, the statistics and the runs. An
// Arcade win is recorded and shown by the game around the screen, as one.
void PlayGameController::ShowWin() {
    PrefsTransaction transaction(m_platform.prefs);
    isWin = true;
    m_platform.loop.timers.Cancel(this);
    m_host.Sound(PlaySound::WinGame, true);

    if (Mode() != Arcade) {
        MarkNotResumable();
        m_host.ShowResult(m_Time);
        SaveGame();
        NoteDealWon(m_platform.prefs, StatisticsMode(), m_Time);
    } else {
        IsSave = m_host.WinLevel(WonLevel()).movedOn;
    }
    NoteRun();
    transaction.Commit();
    Vibrate(kWinBuzz);
    isBlock = true;
    isEndGame = true;
}

// Records the won Classis or Daily deal's time among the best times.
void PlayGameController::SaveGame() {
    m_host.RecordBestTime(m_Time);
}

// The won Arcade deal as the records take it: its stars and score by the
// screen's rate of time.
LevelWinFacts PlayGameController::WonLevel() const {
    LevelWinFacts facts;
    facts.level = m_host.CurrentLevel();
    facts.slot = Slot();
    facts.seconds = m_Time;
    facts.moves = m_MoveCount;
    facts.stars = StarsForTime(m_Time, TIME_RATE);
    facts.score = ScoreForTime(m_Time, TIME_RATE);
    return facts;
}

void PlayGameController::ShowLose() {
    isWin = false;
    {
        PrefsTransaction transaction(m_platform.prefs);
        MarkNotResumable();
        NoteDealLost(m_platform.prefs, StatisticsMode());
        NoteRun();
        transaction.Commit();
    }
    ShowScreen(*LosePopUp);
    isBlock = true;
    m_host.Sound(PlaySound::LoseGame, true);
    ShowAds = true;
    isEndGame = true;
    m_host.ShowLoseResult();
}

void PlayGameController::RunWin() {
    m_host.NextLevel();
    isAnimDraw = true;
    ShowWinAnim();
    m_host.HideResult();
}

void PlayGameController::RunLose() {
    m_host.Sound(PlaySound::LoseGame, false);
    m_host.Sound(PlaySound::Button, true);
    HideLosePopUp();
    NewGame();
    HideScreen(*EndAnim);
}

// The table is cleared for the celebration; the next level is dealt after it,
// unless another deal has begun meanwhile.
void PlayGameController::ShowWinAnim() {
    ShowAds = true;
    CardBack->image->color = Color{1, 1, 1, 0};
    for (CardController* card : AllCardList) card->CardBg.scale = {0, 0};
    m_host.RunWinCelebration({CardValue, TargetDrop->WorldPosition(), CardSeconds(1)},
                             [this](bool dealNext) {
                                 isAnimDraw = false;
                                 if (!dealNext) return;
                                 ShowAds = true;
                                 NewGame();
                             });
}

void PlayGameController::MarkNotResumable() {
    tp::MarkNotResumable(m_platform.prefs, Slot());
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
    SetTime(m_Time + 1);
}

void PlayGameController::AddNewAction(int type, int firstItem, int secondItem, int firstIndex,
                                      int secondIndex) {
    NameAction.push_back({type, firstItem, secondItem, firstIndex, secondIndex});
}

}  // namespace tp
