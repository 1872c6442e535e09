// The screens beside the shell's own, as the shell reaches them: the Arcade map,
// the settings and their cosmetic pickers, the reward picture, the daily
// screen and the win celebration. The shell
// declares them; the screens built above it implement them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/celebration_facts.h"
#include "play/level_win.h"
#include "records/map_data.h"

namespace tp {

class MapScreen {
public:
    virtual ~MapScreen() = default;
    virtual void ShowMap() = 0;
    virtual void HideMap() = 0;
    virtual bool IsMapShown() const = 0;
};

class SettingsScreen {
public:
    virtual ~SettingsScreen() = default;
    // `fromPlay`: opened from the play screen, to which its back button returns.
    virtual void ShowMainSetting(bool fromPlay) = 0;
    virtual void HideMainSetting() = 0;
    virtual bool IsSettingShown() const = 0;
    virtual bool OpenedFromPlay() const = 0;
};

// The three pickers of the cosmetics in force, each shown from the settings.
class CardBackPicker {
public:
    virtual ~CardBackPicker() = default;
    virtual void ShowCardPack() = 0;
    virtual void HideCardPack() = 0;
    virtual bool IsCardPackShown() const = 0;
    virtual std::string CurrentCardBack() const = 0;  // a sprite name
};

class BackgroundPicker {
public:
    virtual ~BackgroundPicker() = default;
    virtual void ShowBackGround() = 0;
    virtual void HideBackGround() = 0;
    virtual bool IsBackGroundShown() const = 0;
    virtual std::string CurrentBackGround() const = 0;  // a sprite name
};

class CardFacePicker {
public:
    virtual ~CardFacePicker() = default;
    virtual void ShowCardFace() = 0;
    virtual void HideCardFace() = 0;
    virtual bool IsCardFaceShown() const = 0;
    // The face sprites of the 52 card values, in value order.
    virtual std::vector<std::string> GetCurrentCardFace() const = 0;
};

// A won Arcade level: recorded, then shown (a gift level's reward picture
// first, then the result popup).
class ArcadeWinScreen {
public:
    virtual ~ArcadeWinScreen() = default;
    virtual void WinLevel(const LevelWinFacts& facts) = 0;
};

// The picture that the first win of a gift level shows over the play screen,
// before the result popup.
class RewardScreen {
public:
    virtual ~RewardScreen() = default;
    // Takes the picture away without the popup (a new deal, or the play screen
    // shown again).
    virtual void DismissReward() = 0;
};

class DailyScreen {
public:
    virtual ~DailyScreen() = default;
    // `afterWin`: shown after a won daily deal.
    virtual void ShowDaily(bool afterWin) = 0;
    virtual void HideDaily() = 0;
    virtual bool IsDailyShown() const = 0;
    // The day of the year chosen (1 = 1 January), as the saved daily deal names it.
    virtual void SetCurrentDaily(int day) = 0;
    // Records a won daily deal.
    virtual void saveDaily(int time, int stars) = 0;
    // The back key: closes whatever lies over the calendar (the trophies, the
    // month's result, the cups or a warning), the topmost first; false when
    // nothing does.
    virtual bool CloseTopPopup() { return false; }
};

// The celebration of a won Arcade deal on the play screen.
class WinCelebrationScreen {
public:
    virtual ~WinCelebrationScreen() = default;
    // Runs the celebration; `done` follows when it ends, `dealNext` false
    // when another deal has begun meanwhile.
    virtual void RunWinCelebration(const CelebrationFacts& facts,
                                   std::function<void(bool dealNext)> done) = 0;
};

}  // namespace tp
