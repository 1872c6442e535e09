// The daily screen itself: opening and closing it, the month grid, the day
// panel and the counts, the arrows, the popups, the cup celebration and the
// layout for portrait and landscape.
#include "daily/daily_controller.h"
#include "daily/trophy_controller.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"
#include "shell/scene_manager.h"

namespace tp {

// Put back on the shade at the start of each celebration, because the fade of the one before
// leaves its alpha at 0.
constexpr float kCupWinShadeAlpha = 110 / 255.0f;

// The 3 : 4 portrait shrinks both panels.
DailyLayout DailyPortraitLayout(DailyShape shape) {
    if (shape.isS83) return {{3, 200}, 0.8f, {3, -200}, 0.7f, {740, 450}};
    return {{3, 230}, 1, {3, -230}, 1, {740, 450}};
}

// The tall landscapes shrink both panels and lift the day panel; so does the
// 4 : 3 tablet held sideways, whose canvas is no wider than the two panels at
// full size, which would touch its edges.
DailyLayout DailyLandscapeLayout(DailyShape shape) {
    if (shape.isS81 || shape.isS82 || shape.isS83)
        return {{-270, -110}, 0.85f, {370, -50}, 0.85f, {515, 450}};
    return {{-270, -110}, 1, {370, -85}, 1, {515, 450}};
}

// ---- opening and closing ------------------------------------------------------------

void DailyController::ShowDaily(bool isDone) {
    // Popups and trophies left from an earlier visit are closed first, so the screen opens on the
    // bare calendar.
    popUpCupInfo->active = false;
    popUpCup->active = false;
    trophyController.HideTrophy();

    const LocalDateTime now = Now();
    // Left open into another year: its calendar, its months and its trophies.
    if (m_records.FollowClock()) {
        maxMonth = now.month;
        monthFirstInstall = m_records.getMonthFirstInstall();
        trophyController.init();
    }
    // Each opening returns to the clock's month and day, whatever month was being browsed when the
    // screen was last closed.
    currentMonth = now.month;
    currentDaily = TodayOfYear();
    today = now.day;

    ShowScreen(*alpha);
    // Must be set before changeOrient, which returns at once while the screen is not showing and
    // would leave the old layout in place.
    isShowing = true;
    changeOrient();
    setNextDaily();
    // Draws from currentMonth, currentDaily and today, so all three have to be settled by now.
    // Passing false lets it select the cell of currentDaily and fill the day panel.
    GetMonthDate(currentMonth, false);
    checkNewMonth();
    TintArrows();
    if (isDone) checkDoneInMonth();
}

// The trophy screen is opened over this one and goes with it.
void DailyController::HideDaily() {
    HideScreen(*alpha);
    isShowing = false;
    trophyController.HideTrophy();
}

bool DailyController::IsDailyShown() const {
    return IsScreenVisible(*alpha);
}

// In drawing order from the top: the trophy screen, the month's result, then
// the cups popup (which also carries the arrows' warnings).
bool DailyController::CloseTopPopup() {
    // One call closes one layer and returns true; false means that nothing was open above the
    // calendar, or that the calendar itself is hidden. The popups close through their own button
    // handlers, so the click sound plays here too.
    if (!IsDailyShown()) return false;
    if (trophyController.isShow) {
        trophyController.onButtonDoneClick();
    } else if (popUpCupInfo->active) {
        onButtonCloseCupPopUpInfo();
    } else if (popUpCup->active) {
        onButtonOkClick();
    } else {
        return false;
    }
    return true;
}

// ---- the month grid -----------------------------------------------------------------

void DailyController::GetMonthDate(int month, bool isReset) {
    // The counts and the cup are taken from currentMonth, not from `month`, so a caller changes
    // currentMonth before calling this.
    showCup();
    textMonth->text->text = MonthName(month);
    if (month < 1 || month > 12) return;
    const int year = Now().year;
    const int days = DaysInMonth(year, month);
    const int first = DayOfYear(year, month, 1);
    // Used as the number of blank cells before the 1st. With weekday 3 and 30 days, cells 0 to 2
    // are hidden, cell 3 is day 1, cell 32 is day 30, and the rest are hidden again.
    const int weekday = Weekday(year, month, 1);
    for (int i = 0; i < static_cast<int>(allDay.size()); ++i) {
        DayController& cell = allDay[static_cast<std::size_t>(i)];
        const int dayOfMonth = i - weekday + 1;
        if (i < weekday || dayOfMonth > days) {
            cell.SetShown(false);
            continue;
        }
        cell.SetShown(true);
        // `first` is already day 1 of the month, hence the minus 1: 10 February is 32 + 10 - 1 =
        // 41.
        const int dayOfYear = first + dayOfMonth - 1;
        // Only the newest month can hold days still to come; in an earlier month a day number
        // above today's is already past.
        const bool future = currentMonth == maxMonth && dayOfMonth > today;
        const bool complete = isPlayCompleteDaily(dayOfYear);
        cell.SetData(dayOfMonth, future, dayOfYear, complete);
        // On a reset no cell is selected, and the caller marks its own. In a month that does not
        // contain currentDaily nothing matches either, and the day panel keeps the day it showed
        // before.
        if (!isReset && dayOfYear == currentDaily) {
            cell.ColorBlock(kSelectedDayColor);
            cell.selected = true;
            ShowDailyDay(dayOfYear, dayOfMonth, complete, future);
        }
    }
}

void DailyController::Reset() {
    GetMonthDate(currentMonth, true);
}

void DailyController::OnThisButtonClick(DayController& cell) {
    m_audio.PlayButton(true);
    // The whole grid is refreshed without a selection first, and the tapped cell is marked
    // afterwards; the other way round, the refresh would run over the new mark. The cell's day and
    // flags are likewise read after it.
    GetMonthDate(currentMonth, true);
    cell.ColorBlock(kSelectedDayColor);
    cell.selected = true;
    ShowDailyDay(cell.currentDay, cell.day, cell.isComplete, cell.isBlock);
}

// ---- the day panel and the counts ---------------------------------------------------

void DailyController::ShowDailyDay(int day, int dayOfMonth, bool isComplete, bool isBlock) {
    currentDaily = day;
    solvedElement->text->text = isComplete ? "Solved" : "Unsolved";
    buttonPlayText->text->text = isComplete ? "Replay" : "Play";
    buttonPlay->image->color = isComplete ? kReplayButtonColor : kPlayButtonColor;
    // A solved day can always be replayed. An unsolved one can be played unless it is blocked,
    // which the grid sets for days after today.
    buttonPlay->button->enabled = isComplete || !isBlock;
    currentDate->text->text = MonthName(currentMonth) + " " + std::to_string(dayOfMonth);
}

void DailyController::showCup() {
    const MonthSummary month = m_records.Summary(currentMonth);
    thisMonth->text->text = "This Month: " + std::to_string(month.solved);
    // This is the count kept by the records, not a fresh one, so it is as recent as their last
    // getTotalGameComplete.
    allTime->text->text = "All Time: " + std::to_string(m_records.TotalGameComplete());
    cupElement->image->color = CupProgressColor(month.solved, month.days);
}

// ---- month navigation -----------------------------------------------------------------

void DailyController::OnChangeClick(bool isLeft) {
    m_audio.PlayButton(true);
    // The month moves between monthFirstInstall and maxMonth, both included. At either end it
    // stays where it is and the warning opens instead, so the grid is redrawn only after a real
    // change.
    if (isLeft) {
        if (monthFirstInstall < currentMonth) {
            --currentMonth;
            GetMonthDate(currentMonth, false);
        } else {
            ShowWarning(true);
        }
    } else if (currentMonth < maxMonth) {
        ++currentMonth;
        GetMonthDate(currentMonth, false);
    } else {
        ShowWarning(false);
    }
    // Run after the month has moved, since the tints compare currentMonth with the two limits.
    TintArrows();
}

// The arrows stay pressable at the limits; only their tint tells.
void DailyController::TintArrows() {
    left->image->color =
        currentMonth > monthFirstInstall ? kArrowEnabledColor : kArrowDisabledColor;
    right->image->color = currentMonth == maxMonth ? kArrowDisabledColor : kArrowEnabledColor;
}

// ---- the popups -----------------------------------------------------------------------

void DailyController::ShowWarning(bool isLeft) {
    // The warning and the three cup lines share one popup. Each way of opening it sets all four
    // visibilities, otherwise text from the previous use would show through.
    broneText->active = false;
    silverText->active = false;
    goldText->active = false;
    warning->active = true;
    warning->text->text = isLeft ? kPreviousMonthWarning : kNextMonthWarning;
    popUpCup->active = true;
}

void DailyController::showCupInfo() {
    broneText->active = true;
    silverText->active = true;
    goldText->active = true;
    warning->active = false;
    popUpCup->active = true;
    const MonthSummary month = m_records.Summary(currentMonth);
    const std::array<std::string, 3> lines = CupInfoLines(month.solved, month.days);
    broneText->text->text = lines[0];
    silverText->text->text = lines[1];
    goldText->text->text = lines[2];
}

void DailyController::onButtonCupClick() {
    m_audio.PlayButton(true);
    showCupInfo();
}

void DailyController::onButtonOkClick() {
    m_audio.PlayButton(true);
    popUpCup->active = false;
}

// Fills in the result popup without opening it. `dayOfMonth` is the month's length here, not a
// date: it is the "out of" number in the report.
void DailyController::ShowDailyMonth(const std::string& month, int numOfGame, int cupType,
                                     int dayOfMonth, bool ended) {
    monthElement->text->text = month;
    cupPopUp->image->color = CupTint(cupType);
    info->text->text = MonthReport(numOfGame, dayOfMonth, ended);
}

void DailyController::onButtonCloseCupPopUpInfo() {
    m_audio.PlayButton(true);
    popUpCupInfo->active = false;
}

// Shown, and faded out after a while; it runs to its end even if the screen closes.
void DailyController::ShowCupWin(int count) {
    Tweener& tweens = m_platform.loop.tweens;
    // A celebration still running is stopped first; its pending delay or fade would otherwise dim
    // and hide the new one early. The delayed call is registered under `this`, hence the third
    // Kill.
    tweens.Kill(cupWin);
    tweens.Kill(cupWinShade);
    tweens.Kill(this);
    // Only exactly 10 and 20 give Bronze and Silver; any other count, such as 11 or 30, shows
    // Gold. The caller passes the count at which a cup was just won.
    const int cup = count == 10 ? Bronze : count == 20 ? Silver : Gold;
    cupWin->image->color = CupTint(cup);
    cupWinShade->image->color.a = kCupWinShadeAlpha;
    cupWin->active = true;
    cupWinLayer->active = true;
    // `tweens` refers to the loop's own tweener and not to a local object, so the reference is
    // still good when the delay ends.
    tweens.DelayedCall(this, timeShowCupWin, [this, &tweens] {
        tweens.FadeImage(*cupWinShade, 0, timeFadeCupWin);
        // Both fades start together and last equally long, so the end of the cup's fade serves to
        // hide the cup and the layer.
        tweens.FadeImage(*cupWin, 0, timeFadeCupWin).OnComplete([this] {
            cupWin->active = false;
            cupWinLayer->active = false;
        });
    });
}

// ---- the other buttons ----------------------------------------------------------------

void DailyController::onButtonTrophyClick() {
    m_audio.PlayButton(true);
    trophyController.ShowTrophy();
}

void DailyController::onButtonCloseClick() {
    m_audio.PlayButton(true);
    HideDaily();
}

void DailyController::onButtonBackClick() {
    m_audio.PlayButton(true);
    m_manager.OnButtonBackNativeClick();
}

// ---- layout ---------------------------------------------------------------------------

void DailyController::changeOrient() {
    // Nothing is laid out while hidden; ShowDaily calls this again on opening and picks up any
    // change made meanwhile.
    if (!isShowing) return;
    const DailyShape shape = m_manager.Shape();
    switch (static_cast<DailyOrient>(m_manager.OrientMode())) {
        case DailyOrient::Auto: {
            const ScreenSize size = m_platform.screen.Size();
            // A square screen counts as landscape, here and in OnScreenSizeChanged.
            ApplyLayout(size.width >= size.height ? DailyLandscapeLayout(shape)
                                                  : DailyPortraitLayout(shape));
            break;
        }
        case DailyOrient::Portrait:
            ApplyLayout(DailyPortraitLayout(shape));
            break;
        // Takes Landscape and also any setting value outside the three named ones.
        default:
            ApplyLayout(DailyLandscapeLayout(shape));
    }
}

// Only the setting that follows the device lays the screen out anew.
void DailyController::OnScreenSizeChanged(ScreenSize size) {
    if (!isShowing || static_cast<DailyOrient>(m_manager.OrientMode()) != DailyOrient::Auto) return;
    // A size with a zero side keeps the present layout; 0 by 0 would otherwise pass for landscape.
    if (size.width == 0 || size.height == 0) return;
    const DailyShape shape = m_manager.Shape();
    ApplyLayout(size.width >= size.height ? DailyLandscapeLayout(shape)
                                          : DailyPortraitLayout(shape));
}

// Every layout sets the same five values, so nothing of the previous orientation remains after a
// switch.
void DailyController::ApplyLayout(const DailyLayout& layout) {
    popUp->SetLocalPosition(layout.popUpPosition);
    popUp->scale = {layout.popUpScale, layout.popUpScale};
    bgBottom->SetLocalPosition(layout.bottomPosition);
    bgBottom->scale = {layout.bottomScale, layout.bottomScale};
    rectBgBottom->SetSize(layout.bottomSize);
}

}  // namespace tp
