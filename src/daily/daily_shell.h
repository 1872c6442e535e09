// What the daily screens work with of the shell and the play screen, given
// when they are made: the buttons' sound, the application controller (the
// orientation and screen shape in force, the back action), the home and play
// screens and how to play. The mode and slot in force are the player's
// progress (records/player_progress.h), given beside it.
#pragma once

#include "shell/screen_shape.h"

namespace tp {

class AudioController;
class HomeController;
class HowToPlayController;
class PlayGameController;
class SceneManager;

// The application controller's orientation setting: Auto 0, Portrait 1,
// Landscape 2.
enum class DailyOrient { Auto = 0, Portrait = 1, Landscape = 2 };

// The screen-shape flags of the application controller.
using DailyShape = ScreenShape;

struct DailyShell {
    AudioController& audio;
    SceneManager& manager;
    HomeController& home;
    PlayGameController& play;
    HowToPlayController& howToPlay;
};

}  // namespace tp
