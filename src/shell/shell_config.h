// The game-wide values of the loading screen's definition (its "SceneManager"
// section), read once when the game is made and given, unchanged, to the
// screens that use them.
#pragma once

#include <string>

#include "platform/scene/scene_config.h"

namespace tp {

struct ShellConfig {
    // The rating prompt comes before the result of every this many Arcade levels.
    int numberLevelShowPopUp = 20;
    // The limits the rewards apply to the card-back and background counters.
    int maxCardPack = 30;
    int maxBackGround = 20;
    std::string rateUrl;
    std::string moreGameUrl;
    // The width the result popup is laid out at; its height follows the screen.
    float widthSize = 800;
    // The least time between two full-screen advertisements, in seconds.
    float timeShowInterstitial = 90;
    // The shape of a new player's level table: levels a page, and pages.
    int levelPerMap = 20;
    int mapNumber = 5;
};

// The values `config` gives, each missing one at its default.
ShellConfig ReadShellConfig(const SceneConfig& config);

}  // namespace tp
