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
    explicit GameFixture(ScreenSize screen = {1080, 1920}) : test(screen) {}

    void SetUp() override {
        MarkHowToPlayClosed(test.prefs);  // a player who has seen how to play
        Restart();
    }

    // The game made (again) on the same store, past its loading screen, with
    // its game-wide values adjusted when `adjust` is given.
    void Restart(const std::function<void(ShellConfig&)>& adjust = nullptr) {
        game.reset();
        auto made = Game::Create(test.platform, adjust);
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        game = made.Take();
        test.Seconds(1.1);
    }

    static bool Shown(const Element* screen) { return screen && IsScreenVisible(*screen); }
    bool HomeShown() { return Shown(game->homeController().Alpha); }
    bool PlayShown() { return Shown(game->playGameController().PlayGame); }
    bool MapShown() { return Shown(game->mapController().Map); }
    bool DailyShown() { return Shown(game->dailyController().Alpha); }
    bool SettingShown() { return Shown(game->mainSettingController().MainSetting); }
    bool CardPackShown() { return Shown(game->cardPackController().Group); }
    bool Quit() { return test.host.QuitRequested(); }
    SceneManager& Manager() { return game->sceneManager(); }
    PlayerProgress& Progress() { return game->progress(); }
    HomeController& Home() { return game->homeController(); }

    TestPlatform test;
    std::unique_ptr<Game> game;
};

}  // namespace tp
