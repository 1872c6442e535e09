// What the Arcade screens (the map, the rewards, the settings screen and the
// pickers) need of the rest of the game: the sounds, the screens they lead to
// and the layout in force. The game gives them one object of this kind, so
// they know nothing else of the shell or the play screen; the Arcade position
// and the records they read and change are the player's progress
// (records/player_progress.h), given to them where they are made.
#pragma once

#include <functional>
#include <vector>

#include "arcade/level_win.h"
#include "records/map_data.h"

namespace tp {

// How screens lay themselves out: the orientation mode (0 follows the screen's
// shape, 1 portrait, 2 landscape) and the screen-shape flags.
struct LayoutState {
    int orientMode = 0;
    bool IsS8_1 = false;
    bool IsS8_2 = false;
    bool IsS8_3 = false;
};

class ArcadeShell {
public:
    virtual ~ArcadeShell() = default;

    // ---- sounds ----------------------------------------------------------------
    virtual void PlayButton() = 0;
    virtual void PlaySoundSortCard() = 0;
    virtual void PlayWinGame() = 0;
    virtual bool IsSoundOn() = 0;
    // Turns sound off when on and on when off, with the master volume.
    virtual void ToggleSound() = 0;

    // ---- layout and orientation ------------------------------------------------
    virtual LayoutState Layout() = 0;
    // "ORIENT_MODE": 1 locks portrait, 0 follows the device.
    virtual int OrientSetting() = 0;
    virtual void ToggleOrientSetting() = 0;
    // Applies the stored setting to the screen and the orientation mode.
    virtual void ApplyOrientSetting() = 0;

    // ---- settings ----------------------------------------------------------------
    // The limits the rewards apply to the background and card-back counters.
    virtual int MaxBackGround() = 0;
    virtual int MaxCardPack() = 0;

    // ---- other screens ---------------------------------------------------------
    virtual void ShowPlayGame(bool isSetting, bool isNewGame) = 0;
    virtual void NewGame() = 0;
    // Runs `deal` now, or once how to play, which opens first on a game never
    // played, is closed.
    virtual void BeforeFirstDeal(std::function<void()> deal) = 0;
    // Whether how to play lies over the screens, taking their touches and keys.
    virtual bool HowToPlayShown() = 0;
    virtual void ShowHome(bool isPlayGame) = 0;
    // The statistics screen, over the screen that asks for it.
    virtual void ShowStatistics() = 0;
    // The device's back key.
    virtual void BackAction() = 0;
    // The result popup of a won level, as its win recorded it.
    virtual void ShowLevelResult(const LevelResult& result) = 0;
};

}  // namespace tp
