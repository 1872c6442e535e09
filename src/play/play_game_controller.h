// The play screen: the view of the deal played on it and the wiring of its
// buttons. The deal itself, its rules, the move counter, the clock's seconds,
// the history as saved, its end and its saved form are its PlaySession's
// (play/session/play_session.h), and so are what is dealt next (Try again's
// cards, a Classic deal's number) and what a replaced, lost or won deal records
// (the statistics, the best times, the run; an Arcade level's record is asked
// of the host within it). The screen makes each move there, then shows and
// animates what the move changed: the card views, the flights, the deal
// animation, the texts, hints, the clock's timer and the result of the deal,
// recording its end in the session at the moment it shows it. The mode, slot
// and level in force are read from the player's progress
// (records/player_progress.h).
//
// The screen's elements and card views, found by name when it is made, are one
// plain struct (play/play_screen_elements.h), read through Elements(); the
// controller's own members are what it does and the few flags of what it shows.
//
// The controller is split by concern over a few files: play_game_controller.cpp
// (creation, the screen, its texts), play_rules.cpp (deal, draw, play, end of
// the deal, clock), play_animations.cpp (the flights and the deal animation),
// play_undo.cpp, play_hint.cpp and play_save.cpp (saving and resuming).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deal/deal_state.h"
#include "platform/anim/routine.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "play/card_controller.h"
#include "play/play_host.h"
#include "play/play_screen_elements.h"
#include "play/session/play_session.h"
#include "play/undo_data.h"
#include "records/game_mode.h"

namespace tp {

struct SavedDeal;
class ConfirmNewDeal;
class PlayerProgress;

class PlayGameController {
public:
    // Finds the play screen's elements under `screen` (an Error names any that is
    // missing) and reads the "PlayGameController" configuration: the durations,
    // the tableau order "AllCardList" and the key cards. `progress` gives the
    // mode, slot and level in force and takes the best times; `host` answers for
    // the game around the screen. Both outlive the screen.
    static Result<std::unique_ptr<PlayGameController>> Create(Platform& platform, Element& screen,
                                                              const SceneConfig& config,
                                                              PlayerProgress& progress,
                                                              PlayHost& host);
    ~PlayGameController();
    PlayGameController(const PlayGameController&) = delete;
    PlayGameController& operator=(const PlayGameController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // ---- the screen ------------------------------------------------------------
    void ShowPlayGame(bool isSetting, bool isNewGame);
    void HidePlayGame();
    void SetCardFace();
    // Has the card faces in force made ready ahead (see FrameHooks::prepareSprite).
    void PrepareCardFaces();
    void LoadLevelText();
    void ShowMove(int move);
    void ShowTime(int time);
    int MoveCount() const { return m_session.Moves(); }
    void SetMoveCount(int move);
    int Time() const { return m_session.Seconds(); }
    void SetTime(int time);
    void OnSettingClick();
    void OnButtonBackClick();
    void ShowTextEnd();
    void HideLosePopUp();
    void HideDrop();
    void HideAllDrop();
    void HideDroppingList(Element& image);
    void AnimShackleCard();

    // ---- the layout for portrait, landscape and hand (play_layout.cpp) -------
    // The screen changed size: lays the shown screen out for its new shape; a
    // hidden one is laid out when it is next shown.
    void OnScreenSizeChanged(ScreenSize size);
    // Places the tableau, the piles and the deal's starting point for the shape
    // of `size`, and in landscape for the hand in force.
    void SetScreen(ScreenSize size);

    // ---- the card model -----------------------------------------------------
    void CheckAllFaceUp(bool isUp);
    void HideCardLeft(bool isHide);
    void HideCardRight(bool isHide);
    // The card views in AllCardList order, the pile views last.
    std::vector<Element*> CardViews() const;
    // The position of `card` in AllCardList; -1 when it is none of them.
    int IndexOf(const CardController* card) const;
    int TableauCount() const { return static_cast<int>(m_elements.allCardList.size()) - 2; }

    // ---- the deal -----------------------------------------------------------------
    // The deal as it is played: its rules, counters, history and end.
    const PlaySession& Session() const { return m_session; }
    // For tests that arrange a position in place; the views are theirs to match.
    PlaySession& Session() { return m_session; }
    const DealState& Deal() const { return m_session.Deal(); }
    DealState& Deal() { return m_session.Deal(); }
    // The stock as shown, entry 0 drawn next: the deal's stock but for the cards
    // still flying back to it from an undone draw.
    std::vector<int> CardLeftValue() const;
    // The waste, the last entry is the waste card.
    const std::vector<int>& CardRightValue() const { return m_session.Deal().waste; }
    // Whether any card is on its way somewhere: the deal being dealt, a draw, a
    // play or an undone move. Until they land the views lag the model.
    bool CardsInFlight() const;

    // ---- the rules -------------------------------------------------------------
    void StartGame();
    void NewGame();
    // The lost deal's cards dealt again from the start: a new deal for the
    // clock, the moves and the statistics.
    void TryAgain();
    void OnDrawClick();
    void OnCardClick(CardController& card);
    void RunWin();
    void RunLose();
    void StartTimeCount();
    void StopTimeCount();
    void AddTime();
    // The host celebrates the win, then the next deal is dealt.
    void ShowWinAnim();

    // ---- New Deal asks first (play_new_deal.cpp) ------------------------------
    // The question asked before a deal the player moved in is replaced; without
    // one New Deal deals at once.
    void SetConfirmNewDeal(ConfirmNewDeal& confirm);
    ConfirmNewDeal* NewDealQuestion() const { return m_confirm; }
    // Whether the deal on the table has a play or a draw of the player's own and
    // has not ended: replacing it loses it.
    bool DealMovedIn();
    // The New Deal buttons: a deal moved in is replaced only once confirmed.
    void OnNewDealClick();
    void OnConfirmNewDealClick();
    void OnKeepPlayingClick();

    // ---- the daily banner (play_daily_banner.cpp) -----------------------------
    // "Playing Daily Challenge 3/7/2026" for two seconds.
    void showDaily(const LocalDateTime& date);
    void delayHideDaily();

    // ---- undo ------------------------------------------------------------------
    void Undo();
    void UndoDrop(CardController& card, const UndoData& data);
    void UndoDraw(int drawn);

    // ---- hints -----------------------------------------------------------------
    void Hint();
    void OnCancelAllHinting();
    void HideHint();
    void ResetBlinkDraw();
    void BlinkHint1();
    void BlinkHint2();
    void ShowToast(const std::string& text);

    // ---- saving and resuming ----------------------------------------------------
    void SaveAllGame();
    // False when the slot's deal could not be resumed; the caller deals anew.
    bool LoadGame();

    // ---- the feel of the cards -------------------------------------------------
    // `seconds` of a card's movement, halved with quick cards.
    float CardSeconds(float seconds) const;
    // A short buzz of `milliseconds` where the device vibrates and the player
    // has not turned it off.
    void Vibrate(int milliseconds);

    // ---- what the screen shows (read by the shell and the test driver) ----------
    // The screen's elements and card views.
    const PlayScreenElements& Elements() const { return m_elements; }
    // Whether touches on the table are held: a deal being dealt, or one ended.
    bool IsBlock() const { return m_isBlock; }
    bool IsAnimDraw() const { return m_isAnimDraw; }
    // Whether the last deal whose end was shown was won: it stays so through the
    // next deal until that one ends (the result popup and the driver read it).
    // The deal's own end is its session's.
    bool IsWin() const { return m_isWin; }
    // Whether the next deal may begin with a full-screen advertisement.
    bool WillShowAds() const { return m_showAds; }
    void SetShowAds(bool show) { m_showAds = show; }
    bool IsHinting() const { return m_isHinting; }
    // The tableau card the running hint points at, kHintAtStock while it says
    // to draw; none while no hint points anywhere.
    static constexpr int kHintAtStock = -1;
    std::optional<int> HintShown() const { return m_hintShown; }
    // The 52 face sprites by card value.
    const std::vector<std::string>& CardValue() const { return m_cardValue; }
    // The Arcade level number shown.
    int CurrentLevel() const { return m_currentLevel; }
    // Whether the screen is shown.
    bool IsShown() const { return m_isShow; }
    // The seconds a card takes to move, and a play's flight.
    float TimeDraw() const { return m_timeDraw; }
    float TimeDrop() const { return m_timeDrop; }
    // For tests that time a play's flight.
    void SetTimeDrop(float seconds) { m_timeDrop = seconds; }
    // The seconds the player has been idle, towards the draw marker's blink.
    float PreTimeBlinkDraw() const { return m_preTimeBlinkDraw; }
    // For tests that let the player be idle.
    void SetPreTimeBlinkDraw(float seconds) { m_preTimeBlinkDraw = seconds; }

private:
    PlayGameController(Platform& platform, PlayerProgress& progress, PlayHost& host);
    Result<void> FindElements(Element& screen);
    Result<void> BuildCards(Element& screen, const SceneConfig& config);
    // Layout (play_layout.cpp). The containers must carry what the layout sets.
    Result<void> CheckLayoutElements() const;
    // Moves, scales and hides the containers for the shape of `size` (portrait
    // when narrower than tall, landscape otherwise), then runs SetScreen; a
    // screen of no size changes nothing.
    void ApplyLayout(ScreenSize size);
    void ReadConfig(const SceneConfig& config);

    // Rules.
    // A new deal: the end shown and the table cleared, the deal on the table
    // given way in the session, the screen reset, the next deal dealt there,
    // then shown and animated.
    void ClearTheEndShown();
    void ResetScreenForDeal();
    void ShowNewDeal();
    // Refreshes the stock's count, the run and the deal's number each frame.
    void ShowPileTexts();
    void ShowStockTop();
    void ShowWasteTop();
    // Shakes the cards the player could have played before the draw covered
    // their card.
    void ShowMissedPlays(const DrawChange& drawn);
    // Shows and records the end the session decided; false while the deal goes on.
    bool ShowEnd();
    void ShowWin();
    void ShowLose();
    LevelWinFacts WonLevel() const;
    GameMode StatisticsMode() const;
    // The game's random numbers, for the shuffle.
    RandomRange DealRandom();
    // Takes the image carrying `card` to the waste out of the air, its landing
    // and the end tests of its spin with it: the play has been taken back.
    void CancelPlayFlight(const CardController& card);
    GameMode Mode() const;
    int Slot() const;

    // Animations.
    Routine StartShackle();
    void EndDealAnimation();
    bool StopDealAnimation();
    void ShowAnimDrop(CardController& card);
    void OnPlaySpinEnd(std::uint64_t deal);
    void OnPlayFlightEnd(Element& image, std::uint64_t deal, std::uint64_t flight);
    void AnimDraw();
    void OnDrawFlightEnd(std::uint64_t deal);
    void PrepareDrop1(const std::string& sprite, Vec2 worldPosition);
    void SetStockPileVisible(bool visible);
    Element* TakeFromPool();

    // The clock's one-second beat, without the second StartTimeCount adds.
    void RunClock();
    // The deal's first move starts the clock.
    void StartClockOnFirstMove();

    // Hints.
    Routine RunHint();
    void UpdateIdle(float dt);

    // Resume.
    void ApplyArcadeLevel(int level);
    bool ApplySavedDeal(const SavedDeal& deal);
    void RunOrEndResumedDeal();
    void ResetForResume();

    Platform& m_platform;
    PlayerProgress& m_progress;
    PlayHost& m_host;
    // The configuration only the screen reads: the seconds per star band of
    // an Arcade win, an undone play's flight, the idle time before the draw
    // marker blinks, and how long the daily banner stays.
    int m_timeRate = 60;
    float m_timeAnim = 0.4f;
    float m_timeBlinkDraw = 5;
    float m_timeDelayHideDaily = 2;
    // A card's move, a play's flight and the height of a played card's jump.
    float m_timeDraw = 0.2f;
    float m_timeDrop = 1;
    float m_jumpHeight = 200;
    PlayScreenElements m_elements;
    bool m_isBlock = false;
    bool m_isAnimDraw = false;
    bool m_isWin = false;
    bool m_showAds = false;
    bool m_isHinting = false;
    std::optional<int> m_hintShown;
    bool m_isShow = false;
    std::vector<std::string> m_cardValue;
    int m_currentLevel = 0;
    // The seconds the player has been idle, for the draw marker's blink.
    float m_preTimeBlinkDraw = 0;
    int m_currentTurn = 4;  // the turns counter
    std::vector<std::unique_ptr<CardController>> m_cards;
    PlaySession m_session;  // over the tableau read from the card views' data
    // Undone draws whose card still flies back to the stock: the top entries of
    // the model's stock that the stock view does not show yet.
    int m_stockInFlight = 0;
    // Counts the deals begun (new or resumed). A flight that ends after its deal
    // was replaced only tidies its image: its rules belong to a deal that is gone.
    std::uint64_t m_dealNumber = 0;
    RoutineId m_dealRoutine = 0;
    RoutineId m_hintRoutine = 0;
    // For each image of the pool in the air, the number of the flight using it,
    // so that a flight whose image was taken back meanwhile does not return it,
    // and the card it carries.
    struct PlayFlight {
        std::uint64_t number = 0;
        const CardController* card = nullptr;
    };
    std::map<const Element*, PlayFlight> m_dropFlight;
    std::uint64_t m_nextFlight = 1;
    ConfirmNewDeal* m_confirm = nullptr;
};

}  // namespace tp
