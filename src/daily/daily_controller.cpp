// The daily challenge's rules on its screen: creation and start-up, the chosen
// day's deal and its recorded win, and the month announcements.
#include "daily/daily_controller.h"

#include <utility>

#include "daily/trophy_controller.h"
#include "platform/scene/scene_lookup.h"
#include "play/confirm_new_deal.h"
#include "play/play_game_controller.h"
#include "records/saved_game.h"
#include "records/statistics.h"
#include "shell/audio_controller.h"
#include "shell/home_controller.h"
#include "shell/how_to_play_controller.h"

namespace tp {
namespace {

// Carries a daily challenge from the choice of a day to its recorded win. Create() binds the
// screen's elements and day cells or returns an Error; StartUp() then reads today from the clock,
// draws the month and selects a default day. Much turns on `currentDaily`, a day of the year: Play
// compares it with the day stored under kSetDateKey to resume, replace or ask about the saved
// deal, and saveDaily() records the win against it before moving the selection on. The month
// announcements go by `currentMonth` and the counts in the records.
constexpr const char* kController = "DailyController";

std::vector<std::string> DefaultDigits() {
    std::vector<std::string> digits;
    // Each picture sits at the index of its own digit: "digit/2/0" first, "digit/2/9" last.
    for (int d = 0; d < 10; ++d) digits.push_back("digit/2/" + std::to_string(d));
    return digits;
}

}  // namespace

DailyController::DailyController(Platform& platform, Element& screen, DailyRecords& records,
                                 PlayerProgress& progress, TrophyController& trophy,
                                 const DailyShell& shell)
    : alpha(&screen),
      trophyController(trophy),
      m_platform(platform),
      m_records(records),
      m_progress(progress),
      m_audio(shell.audio),
      m_manager(shell.manager),
      m_home(shell.home),
      m_play(shell.play),
      m_howToPlay(shell.howToPlay) {}

// The subscription holds a raw pointer to this object, so it must end here or a later resize would
// call a destroyed controller. The two cup elements can still be null when Create() gives up in
// FindElements(), hence the tests.
DailyController::~DailyController() {
    m_platform.sizeChanges.Unsubscribe(this);
    m_platform.loop.tweens.Kill(this);
    if (cupWin) m_platform.loop.tweens.Kill(cupWin);
    if (cupWinShade) m_platform.loop.tweens.Kill(cupWinShade);
}

Result<std::unique_ptr<DailyController>> DailyController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, DailyRecords& records,
    PlayerProgress& progress, TrophyController& trophy, const DailyShell& shell) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<DailyController> daily(
        new DailyController(platform, screen, records, progress, trophy, shell));
    TP_TRY(daily->FindElements(screen, config));
    // The member's own initial value is the fallback: 2.5 seconds here and 0.5 for the fade,
    // unless the scene sets others.
    daily->timeShowCupWin = config.GetFloat(kController, "TimeShowCupWin", daily->timeShowCupWin);
    daily->timeFadeCupWin = config.GetFloat(kController, "TimeFadeCupWin", daily->timeFadeCupWin);
    DailyController* self = daily.get();
    // Subscribed only after the elements are found, so a size change cannot reach a half-bound
    // screen. `self` stays valid when the unique_ptr is moved to the caller, since the object
    // itself does not move.
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return daily;
}

Result<void> DailyController::FindElements(Element& screen, const SceneConfig& config) {
    Lookup find(screen);
    allDayHolder = find.Get("AllDayHolder");
    textMonth = find.Get("TextMonth", Needs::Text);
    left = find.Get("Left", Needs::Image);
    right = find.Get("Right", Needs::Image);
    currentDate = find.Get("CurrentDate", Needs::Text);
    solvedElement = find.Get("Solved", Needs::Text);
    buttonPlay = find.Get("ButtonPlay", Needs::Button);
    buttonPlayText = find.Get("ButtonPlayText", Needs::Text);
    thisMonth = find.Get("ThisMonth", Needs::Text);
    allTime = find.Get("AllTime", Needs::Text);
    cupElement = find.Get("Cup", Needs::Image);
    popUpCup = find.Get("popUpCup");
    broneText = find.Get("BroneText", Needs::Text);
    silverText = find.Get("SilverText", Needs::Text);
    goldText = find.Get("GoldText", Needs::Text);
    warning = find.Get("Warning", Needs::Text);
    popUpCupInfo = find.Get("PopUpCupInfo");
    monthElement = find.Get("Month", Needs::Text);
    cupPopUp = find.Get("CupPopUp", Needs::Image);
    info = find.Get("Info", Needs::Text);
    cupWin = find.Get("CupWin", Needs::Image);
    cupWinLayer = find.Get("CupWinLayer");
    cupWinShade = find.Get("CupWinLayer/Shade", Needs::Image);
    popUp = find.Get("PopUp");
    bgBottom = find.Get("BGBottom");
    rectBgBottom = bgBottom;  // the day panel is sized through its own rectangle
    // Misses are checked once for all the lookups above. This must come before the first use of a
    // found element, such as `buttonPlay` just below.
    if (!find.Ok()) return find.Failure();
    // The Play button's own picture takes the Play or Replay colour.
    if (!buttonPlay->image) return Error{"element '" + buttonPlay->Path() + "' has no image"};

    const std::vector<std::string> digits =
        config.GetStrings(kController, "Number", DefaultDigits());
    if (digits.size() != 10) return Error{"\"Number\" must list the ten digit pictures"};
    const std::string tick = config.GetString(kController, "Complete", "ui/tick");
    // The cells keep the order of the holder's children. One child that cannot become a cell fails
    // the whole screen.
    for (const auto& child : allDayHolder->Children()) {
        Result<DayController> cell =
            DayController::Create(*child, digits, tick, m_platform.sprites);
        if (!cell) return cell.Failure();
        allDay.push_back(cell.Take());
    }
    // A 31-day month whose 1st is a Saturday fills 37 cells.
    if (allDay.size() < 37)
        return Error{"element '" + allDayHolder->Path() + "' needs at least 37 day cells"};
    return {};
}

void DailyController::RegisterHandlers(HandlerRegistry& handlers) {
    // `operation` is a pointer to a member function, copied into the handler so that it outlives
    // this call. The handlers also keep `this`, so the controller must live as long as they can be
    // called.
    const auto add = [this, &handlers](const std::string& name, auto operation) {
        handlers.Register(std::string(kController) + "." + name,
                          [this, operation](Element&, const std::vector<BindingArgument>&) {
                              (this->*operation)();
                          });
    };
    add("onButtonPlayClick", &DailyController::onButtonPlayClick);
    add("onButtonCupClick", &DailyController::onButtonCupClick);
    add("onButtonOkClick", &DailyController::onButtonOkClick);
    add("onButtonCloseCupPopUpInfo", &DailyController::onButtonCloseCupPopUpInfo);
    add("onButtonTrophyClick", &DailyController::onButtonTrophyClick);
    add("onButtonCloseClick", &DailyController::onButtonCloseClick);
    add("onButtonBackClick", &DailyController::onButtonBackClick);
    handlers.Register(std::string(kController) + ".OnChangeClick",
                      [this](Element&, const std::vector<BindingArgument>& arguments) {
                          // The emptiness test comes first because it guards arguments[0]. A
                          // binding without arguments counts as the right arrow.
                          const bool isLeft = !arguments.empty() && arguments[0].boolean;
                          OnChangeClick(isLeft);
                      });
    handlers.Register("DayController.OnThisButtonClick",
                      [this](Element& button, const std::vector<BindingArgument>&) {
                          // All day cells share one handler name, so the pressed cell is found by
                          // comparing element addresses. A button that belongs to no cell does
                          // nothing.
                          for (DayController& cell : allDay)
                              if (cell.buttonElement == &button) OnThisButtonClick(cell);
                      });
}

void DailyController::StartUp() {
    const LocalDateTime now = Now();
    // Today is the selection only while the month is drawn; setNextDaily() below replaces it with
    // the month's default day.
    currentDaily = TodayOfYear();
    currentMonth = now.month;
    today = now.day;
    maxMonth = now.month;
    GetMonthDate(currentMonth, false);
    monthFirstInstall = m_records.getMonthFirstInstall();
    m_records.getTotalGameComplete();
    setNextDaily();
    trophyController.init();
}

LocalDateTime DailyController::Now() const {
    return m_platform.clock.Now();
}

int DailyController::TodayOfYear() const {
    const LocalDateTime now = Now();
    return DayOfYear(now.year, now.month, now.day);
}

LocalDateTime DailyController::DateOfDay(int day) const {
    LocalDateTime first = Now();
    first.month = 1;
    first.day = 1;
    // Day 1 is 1 January, hence the minus one: day 32 adds 31 days and gives 1 February. The year
    // is the clock's current one, so day 60 is 29 February in a leap year and 1 March otherwise.
    return AddDays(first, day - 1);
}

// ---- the day's deal and its result ------------------------------------------------

void DailyController::setNextDaily() {
    currentDaily = m_records.DefaultDay(currentMonth);
}

void DailyController::saveDaily(int time, int star) {
    // The win must be recorded first, because setNextDaily() overwrites `currentDaily`.
    m_records.RecordWin(currentDaily, time, star);
    setNextDaily();
}

// The daily slot's saved deal is kept when it was dealt for the chosen day, so
// that leaving a daily deal and choosing its day again resumes it.
void DailyController::onButtonPlayClick() {
    // A day still to come is ignored before the click sound plays.
    if (currentDaily > TodayOfYear()) return;
    m_audio.PlayButton(true);
    // Another day's deal that the player has moved in is lost by leaving it:
    // ask first. Keeping it plays on with that day's deal.
    Preferences& prefs = m_platform.prefs;
    const bool stored = prefs.HasKey(kSetDateKey);
    const int dealDay = prefs.GetInt(kSetDateKey);
    // With a moved-in deal for day 40 saved and day 45 chosen, this asks. "New deal" plays 45;
    // "Keep playing" sets `currentDaily` back to 40, so PlaySelectedDay() finds the same day and
    // leaves the saved deal alone. `dealDay` is captured by value because the answer may come
    // after this method has returned.
    if (stored && dealDay != currentDaily && IsResumable(prefs, Daily) &&
        IsDealCounted(prefs, Daily)) {
        AskNewDeal([this] { PlaySelectedDay(); },
                   [this, dealDay] {
                       currentDaily = dealDay;
                       PlaySelectedDay();
                   });
        return;
    }
    m_howToPlay.BeforeFirstDeal([this] { PlaySelectedDay(); });
}

void DailyController::AskNewDeal(std::function<void()> newDeal, std::function<void()> keepPlaying) {
    ConfirmNewDeal* question = m_play.NewDealQuestion();
    if (!question) {
        newDeal();
        return;
    }
    // Closed with the back key, it leaves the calendar as it was.
    question->Ask(
        {.newDeal = std::move(newDeal), .keepPlaying = std::move(keepPlaying), .dismissed = [] {}});
}

void DailyController::PlaySelectedDay() {
    // The mode is entered before the slot is read, so that the checks below look at the daily
    // slot.
    m_progress.EnterMode(Daily);
    Preferences& prefs = m_platform.prefs;
    const int slot = m_progress.Slot();
    const bool sameDay = prefs.HasKey(kSetDateKey) && prefs.GetInt(kSetDateKey) == currentDaily;
    // The saved deal survives only if it is resumable and belongs to the chosen day. Otherwise it
    // is marked as not resumable and the new day is stored with it; without that number the next
    // press of Play could not tell whose deal is in the slot.
    if (!(IsResumable(prefs, slot) && sameDay)) {
        MarkNotResumable(prefs, slot);
        prefs.SetInt(kSetDateKey, currentDaily);
    }
    m_home.HideHome();
    HideDaily();
    m_play.ShowPlayGame(false, true);
    initDailyPlayGame();
}

void DailyController::initDailyPlayGame() {
    m_play.showDaily(DateOfDay(currentDaily));
}

// ---- the month announcements ------------------------------------------------------

// On opening: a month finished to the last day reports its gold cup; the first
// days of a month with nothing solved yet report the month before, if it earned
// a cup. January has no month before it in this calendar.
void DailyController::checkNewMonth() {
    // Also keeps `currentMonth - 1` below from asking for month 0.
    if (currentMonth < 2) return;
    const MonthSummary current = m_records.Summary(currentMonth);
    // In a 30-day month, 30 solved days report gold, 1 to 29 report nothing, and 0 goes on to the
    // month before.
    if (current.solved != 0 && current.solved == current.days) {
        ShowDailyMonth(MonthName(currentMonth), current.solved, Gold, current.solved);
        popUpCupInfo->active = true;
        return;
    }
    if (current.solved != 0) return;
    const MonthSummary previous = m_records.Summary(currentMonth - 1);
    // Ten solved days are the least that earn a report: 9 end here, 10 are announced with the cup
    // from that month's summary.
    if (previous.solved < 10) return;
    ShowDailyMonth(MonthName(currentMonth - 1), previous.solved, previous.cup, previous.days, true);
    popUpCupInfo->active = true;
}

void DailyController::checkDoneInMonth() {
    const int solved = m_records.getNumberGameInMonth(currentMonth);
    // Exact matches, so the eleventh win does not celebrate again. The count must already include
    // the new win, so saveDaily() has to come first.
    if (solved == 10 || solved == 20) ShowCupWin(solved);
}

}  // namespace tp
