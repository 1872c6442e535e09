// Arbitrary text under the summary keys of older saves, read as start-up reads
// them, and then every screen they feed: the level map and an Arcade deal at the
// level they name, and the daily screen at the day they name.
//
// Input: "DATA_GAME_ARCADE", "DATA_GAME_CLASSIS" and "DATA_GAME_DAILY" a line
// each (fuzz_input.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "arcade/map_controller.h"
#include "daily/daily_controller.h"
#include "fuzz_game.h"
#include "fuzz_input.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "records/player_progress.h"
#include "records/saved_deal.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tp;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = fuzz::Lines(text);

    fuzz::FuzzGame& fuzzGame = fuzz::SharedGame();
    Game& game = *fuzzGame.game;
    Preferences& prefs = fuzzGame.host.Prefs();
    SceneManager& manager = game.sceneManager();
    const std::string_view keys[] = {kDataGameArcadeKey, kDataGameClassisKey, kDataGameDailyKey};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // All three must be there to be read, as strings.
        if (i < lines.size())
            prefs.SetString(keys[i], lines[i]);
        else
            prefs.SetString(keys[i], "");
    }
    PlayerProgress& progress = game.progress();
    progress.LeaveLevel();
    progress.SelectPage(0);
    prefs.SetInt(SlotKey(kSaveKey, 0), 0);
    fuzz::Check(manager.ReadSummaryKeys());
    game.playGameController().LoadLevelText();

    game.homeController().OnButtonArcadeClick();  // no saved Arcade deal: the map
    fuzzGame.Seconds(0.6);
    fuzz::Check(IsScreenVisible(*game.mapController().map));
    manager.OnButtonBackNativeClick();
    fuzzGame.Seconds(0.6);

    progress.EnterMode(Arcade);
    game.playGameController().ShowPlayGame(false, true);
    fuzzGame.Seconds(2.5);
    game.playGameController().OnButtonBackClick();
    fuzzGame.Seconds(0.6);

    game.homeController().ButtonDailyClick();
    fuzzGame.Seconds(0.6);
    fuzz::Check(IsScreenVisible(*game.dailyController().alpha));
    manager.OnButtonBackNativeClick();
    fuzzGame.Seconds(0.6);
    fuzz::Check(IsScreenVisible(*game.homeController().alpha));
    fuzz::Check(!fuzzGame.host.QuitRequested());
    return 0;
}
