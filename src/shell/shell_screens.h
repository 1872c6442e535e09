// Every screen the shell shows, hides or asks, by its part. The game, which
// makes and owns them, answers; the application controller and the play
// screen's host are given it when they are made, before some of the screens
// it names exist (the play screen and the screens around it ask each other),
// and ask it only once the game has made them all.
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
