// Every screen the shell shows, hides or asks, by its part. The game, which
// makes and owns them, answers. It is given to the application controller
// and the play screen's host when they are made (the home screen and the
// result popup reach it through the application controller), because each of
// these must be made before a screen it asks, which asks it too; they ask it
// only once the game has made every screen:
// - the application controller: made first, since it writes the first-run
//   defaults, loads the player's progress and answers the orientation, the
//   screen's shape and the back action that every screen asks; its start-up
//   and its back key reach every screen;
// - the home screen: it opens the play, map, daily, statistics and settings
//   screens, and the settings and daily screens lead back to it;
// - the result popup: its rating prompt, made after it, brings it back, and a
//   daily win is entered on the daily screen;
// - the play screen's host: the play screen shows the result popup, the
//   reward, the map's next level and the celebration, which deal on it again.
// A screen that asks only what was made before it is given that directly.
#pragma once

#include "shell/side_screens.h"

namespace tp {

class HomeController;
class PlayGameController;
class LoadingController;
class PopupController;
class PopUpRateController;
class StatisticsController;

class ShellScreens {
public:
    virtual ~ShellScreens() = default;

    // ---- the shell's own -----------------------------------------------------------
    virtual HomeController& home() = 0;
    virtual PlayGameController& play() = 0;
    virtual LoadingController& loading() = 0;
    virtual PopupController& popup() = 0;
    virtual PopUpRateController& rate() = 0;
    virtual StatisticsController& statistics() = 0;

    // ---- the screens beside them -----------------------------------------------------
    virtual MapScreen& map() = 0;
    virtual SettingsScreen& setting() = 0;
    virtual CardBackPicker& cardPack() = 0;
    virtual BackgroundPicker& backGround() = 0;
    virtual CardFacePicker& cardFace() = 0;
    virtual DailyScreen& daily() = 0;
    virtual RewardScreen& reward() = 0;
    virtual ArcadeWinScreen& arcadeWin() = 0;
    virtual WinCelebrationScreen& celebration() = 0;
};

}  // namespace tp
