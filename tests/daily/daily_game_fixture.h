// The whole game on the headless host on a chosen date, past its loading
// screen, with a calendar and the other daily keys stored before it starts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "backends/headless/headless_host.h"
#include "daily/daily_controller.h"
#include "daily/trophy_controller.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "platform/ui/handlers.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "records/player_progress.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"

namespace tp {

// A calendar of `days` entries with the given days of the year won (1-60-3).
inline std::string CalendarWith(const std::vector<int>& solved, int days = 365) {
    Calendar calendar = FreshCalendar(days);
    for (int day : solved) calendar[static_cast<std::size_t>(day - 1)] = {"1", 60, 3};
    return FormatCalendar(calendar);
}

// Days `first` to `last` of the year.
inline std::vector<int> Days(int first, int last) {
    std::vector<int> days;
    for (int day = first; day <= last; ++day) days.push_back(day);
    return days;
}

class DailyGameFixture : public ::testing::Test {
protected:
    void TearDown() override {
        m_game.reset();
        m_host.reset();
    }

    // Starts the game on `date`; `setup` writes the store before it starts.
    void Start(LocalDateTime date, const std::function<void(Preferences&)>& setup = {},
               ScreenSize screen = {1080, 1920}) {
        m_game.reset();  // a test may start the game more than once
        m_host.reset();
        HeadlessOptions options;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        options.date = date;
        options.screen = screen;
        m_host = std::make_unique<HeadlessHost>(options);
        MarkHowToPlayClosed(m_host->Prefs());  // a player who has seen how to play
        if (setup) setup(m_host->Prefs());
        auto made = Game::Create(m_host->GetPlatform());
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        Seconds(1.1);
    }

    // A store of this year with FirstInstall `first` and these days won.
    static std::function<void(Preferences&)> Stored(int first, const std::vector<int>& solved,
                                                    int year = 2026) {
        return [=](Preferences& prefs) {
            prefs.SetInt(kCurrentYearKey, year);
            prefs.SetInt(kFirstInstallKey, first);
            prefs.SetString(kCalendarKey, CalendarWith(solved, IsLeapYear(year) ? 366 : 365));
        };
    }

    // The daily screen as the home screen's Daily button opens it.
    void OpenDaily() {
        m_game->homeController().ButtonDailyClick();
        Frames(1);
    }

    void Click(Element* button) {
        ASSERT_TRUE(button && button->button);
        ASSERT_TRUE(RunClick(*button, m_host->GetPlatform().handlers, nullptr));
    }

    DayController& Cell(int dayOfMonth) {
        for (DayController& cell : Daily().allDay)
            if (cell.Shown() && cell.day == dayOfMonth) return cell;
        ADD_FAILURE() << "no cell shows day " << dayOfMonth;
        return Daily().allDay.front();
    }

    static std::string Text(const Element* element) { return element->text->text; }
    static bool Shown(const Element* screen) { return screen && IsScreenVisible(*screen); }

    DailyController& Daily() { return m_game->dailyController(); }
    TrophyController& Trophy() { return m_game->trophyController(); }
    PlayGameController& Play() { return m_game->playGameController(); }
    SceneManager& Manager() { return m_game->sceneManager(); }
    PlayerProgress& Progress() { return m_game->progress(); }
    Preferences& Prefs() { return m_host->Prefs(); }
    void Seconds(double seconds) { m_host->Frames(std::llround(seconds * m_host->Fps())); }
    void Frames(int count) { m_host->Frames(count); }

    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
};

}  // namespace tp
