// The whole game composed on the test platform from the real screen
// definitions, past its one-second loading screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "daily/daily_controller.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "records/player_progress.h"
#include "shell/home_controller.h"
#include "shell/loading_controller.h"
#include "shell/scene_manager.h"
#include "test_platform.h"

namespace tp {

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(ScreenSize screen = {1080, 1920}) : m_test(screen) {}

    void SetUp() override {
        MarkHowToPlayClosed(m_test.prefs);  // a player who has seen how to play
        Restart();
    }

    // The game made (again) on the same store, past its loading screen, with
    // its game-wide values adjusted when `adjust` is given.
    void Restart(const std::function<void(ShellConfig&)>& adjust = nullptr) {
        m_game.reset();
        auto made = Game::Create(m_test.platform, adjust);
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        m_test.Seconds(1.1);
    }

    static bool Shown(const Element* screen) { return screen && IsScreenVisible(*screen); }
    bool HomeShown() { return Shown(m_game->homeController().alpha); }
    bool PlayShown() { return Shown(m_game->playGameController().Elements().playGame); }
    bool MapShown() { return Shown(m_game->mapController().map); }
    bool DailyShown() { return Shown(m_game->dailyController().alpha); }
    bool SettingShown() { return Shown(m_game->mainSettingController().mainSetting); }
    bool CardPackShown() { return Shown(m_game->cardPackController().group); }
    bool Quit() { return m_test.host.QuitRequested(); }
    SceneManager& Manager() { return m_game->sceneManager(); }
    PlayerProgress& Progress() { return m_game->progress(); }
    HomeController& Home() { return m_game->homeController(); }

    TestPlatform m_test;
    std::unique_ptr<Game> m_game;
};

}  // namespace tp
