// The daily challenge screen: a month of day cells, the selected day's panel
// with its Play or Replay button, the month's and the year's counts, the cup,
// the arrows between the viewable months, the cup popup, the month result
// popup, the cup celebration and the trophy button. It also starts the chosen
// day's deal and records its win in the calendar (daily_records.h).
//
// The controller is split over two files: daily_controller.cpp (creation,
// start-up, the day's deal and its result, the month announcements) and
// daily_screen.cpp (drawing the screen, its buttons and its layout).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <functional>

#include "daily/daily_records.h"
#include "daily/daily_shell.h"
#include "daily/day_controller.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "records/player_progress.h"
#include "shell/side_screens.h"

namespace tp {

class TrophyController;

// One row of the daily screen's layout table.
struct DailyLayout {
    Vec2 popUpPosition;
    float popUpScale = 1;
    Vec2 bottomPosition;
    float bottomScale = 1;
    Vec2 bottomSize;
};
DailyLayout DailyPortraitLayout(DailyShape shape);
DailyLayout DailyLandscapeLayout(DailyShape shape);

inline const Color kReplayButtonColor = Color::FromBytes(255, 0, 0, 255);
inline const Color kPlayButtonColor = Color::FromBytes(34, 189, 219, 255);
inline const Color kArrowEnabledColor = Color::FromBytes(255, 255, 255, 255);
inline const Color kArrowDisabledColor = Color::FromBytes(133, 133, 133, 255);

inline constexpr const char* kPreviousMonthWarning =
    "You cannot view any additional months at this time.";
inline constexpr const char* kNextMonthWarning = "You cannot view a month in the future.";

class DailyController final : public DailyScreen {
public:
    // Finds the screen's elements (an Error names any that is missing) and its
    // day cells under "AllDayHolder"; `records` is the calendar, created before;
    // playing a day puts the Daily mode into force in `progress` and deals it
    // on the play screen of `shell`.
    static Result<std::unique_ptr<DailyController>> Create(
        Platform& platform, Element& screen, const SceneConfig& config, DailyRecords& records,
        PlayerProgress& progress, TrophyController& trophy, const DailyShell& shell);
    ~DailyController() override;
    DailyController(const DailyController&) = delete;
    DailyController& operator=(const DailyController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);
    // Once every controller exists: today, the first month drawn, the counts,
    // the default day and the trophy tiles.
    void StartUp();

    // ---- the records' operations ---------------------------------------------
    bool isPlayCompleteDaily(int day) const { return m_records.isPlayCompleteDaily(day); }
    int getNumberGameInMonth(int month) const { return m_records.getNumberGameInMonth(month); }
    std::array<int, 3> getNumOfGameInMonth(int month) const {
        return m_records.getNumOfGameInMonth(month);
    }
    int getTotalGameComplete() { return m_records.getTotalGameComplete(); }
    int getFirstInstall() const { return m_records.getFirstInstall(); }
    int getMonthFirstInstall() const { return m_records.getMonthFirstInstall(); }
    void saveDaily(int time, int star) override;
    void setNextDaily();
    void setCurrentDaily(int day) { currentDaily = day; }
    void SetCurrentDaily(int day) override { setCurrentDaily(day); }
    int getCurrentDaily() const { return currentDaily; }
    void onButtonPlayClick();
    // Plays CurrentDaily: its saved deal when it is that day's, else a new one.
    void PlaySelectedDay();
    void initDailyPlayGame();
    void checkNewMonth();
    void checkDoneInMonth();

    // ---- the screen (daily_screen.cpp) ----------------------------------------
    void ShowDaily(bool isDone) override;
    void HideDaily() override;
    bool IsDailyShown() const override;
    bool CloseTopPopup() override;
    void GetMonthDate(int month, bool isReset);
    void Reset();
    void ShowDailyDay(int day, int dayOfMonth, bool isComplete, bool isBlock);
    void showCup();
    void OnChangeClick(bool isLeft);
    void ShowWarning(bool isLeft);
    void showCupInfo();
    void onButtonCupClick();
    void onButtonOkClick();
    void ShowDailyMonth(const std::string& month, int numOfGame, int cupType, int dayOfMonth,
                        bool ended = false);
    void onButtonCloseCupPopUpInfo();
    void ShowCupWin(int count);
    void onButtonTrophyClick();
    void onButtonCloseClick();
    void onButtonBackClick();
    void OnThisButtonClick(DayController& cell);
    void changeOrient();
    void OnScreenSizeChanged(ScreenSize size);

    DailyRecords& Records() { return m_records; }
    const DailyRecords& Records() const { return m_records; }
    // The date of day-of-year `day` of the current year.
    LocalDateTime DateOfDay(int day) const;

    // ---- state ---------------------------------------------------------------
    int currentDaily = -1;  // day of the year selected
    int currentMonth = 1;   // the month shown
    int maxMonth = 1;       // the last viewable month, taken at start-up
    int today = 1;          // day of the month, taken when the screen opens
    int monthFirstInstall = 1;
    bool isShowing = false;

    // ---- elements of the screen ------------------------------------------------
    Element* alpha = nullptr;  // the screen's opacity group
    Element* allDayHolder = nullptr;
    std::vector<DayController> allDay;
    Element* textMonth = nullptr;
    Element* left = nullptr;
    Element* right = nullptr;
    Element* currentDate = nullptr;
    Element* solvedElement = nullptr;
    Element* buttonPlay = nullptr;
    Element* buttonPlayText = nullptr;
    Element* thisMonth = nullptr;
    Element* allTime = nullptr;
    Element* cupElement = nullptr;
    Element* popUpCup = nullptr;
    Element* broneText = nullptr;
    Element* silverText = nullptr;
    Element* goldText = nullptr;
    Element* warning = nullptr;
    Element* popUpCupInfo = nullptr;
    Element* monthElement = nullptr;
    Element* cupPopUp = nullptr;
    Element* info = nullptr;
    Element* cupWin = nullptr;
    // What the cup celebration is shown on: CupWin's dimmed backdrop, faded with it.
    Element* cupWinLayer = nullptr;
    Element* cupWinShade = nullptr;
    Element* popUp = nullptr;
    Element* bgBottom = nullptr;
    Element* rectBgBottom = nullptr;
    TrophyController& trophyController;

    // ---- configuration ---------------------------------------------------------
    float timeShowCupWin = 2.5f;  // seconds before the cup celebration fades
    float timeFadeCupWin = 0.5f;

private:
    DailyController(Platform& platform, Element& screen, DailyRecords& records,
                    PlayerProgress& progress, TrophyController& trophy, const DailyShell& shell);
    // Asks whether the deal in progress may be replaced: "New deal" runs
    // `newDeal`, "Keep playing" `keepPlaying`; the back key closes the question
    // and runs neither. Without a way to ask, the new deal goes ahead.
    void AskNewDeal(std::function<void()> newDeal, std::function<void()> keepPlaying);
    Result<void> FindElements(Element& screen, const SceneConfig& config);
    void ApplyLayout(const DailyLayout& layout);
    void TintArrows();
    LocalDateTime Now() const;
    int TodayOfYear() const;

    Platform& m_platform;
    DailyRecords& m_records;
    PlayerProgress& m_progress;
    AudioController& m_audio;
    SceneManager& m_manager;
    HomeController& m_home;
    PlayGameController& m_play;
    HowToPlayController& m_howToPlay;
};

}  // namespace tp
