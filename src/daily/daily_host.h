// Everything the daily screens need of the shell and the play screen, in one
// place: the application controller's orientation and screen shape, the home
// and play screens, how to play, the back action and sound. The game implements
// it (daily_shell_link.h); tests may implement it alone. The mode and slot in
// force are the player's progress (records/player_progress.h), which the daily
// screen is given where it is made.
#pragma once

#include <functional>

#include "platform/clock.h"

namespace tp {

// The application controller's orientation setting: Auto 0, Portrait 1,
// Landscape 2.
enum class DailyOrient { Auto = 0, Portrait = 1, Landscape = 2 };

// The screen-shape flags of the application controller.
struct DailyShape {
    bool IsS8_1 = false;
    bool IsS8_2 = false;
    bool IsS8_3 = false;
};

class DailyHost {
public:
    virtual ~DailyHost() = default;

    virtual DailyOrient OrientMode() = 0;
    virtual DailyShape Shape() = 0;

    virtual void HideHome() = 0;
    // The play screen's ShowPlayGame.
    virtual void ShowPlayGame(bool isSetting, bool isNewGame) = 0;
    // The play screen's daily banner for `date`.
    virtual void ShowDailyBanner(const LocalDateTime& date) = 0;
    // The device's back action.
    virtual void BackAction() = 0;
    virtual void PlayButtonSound() = 0;

    // Asks whether the deal in progress may be replaced: "New deal" runs
    // `newDeal`, "Keep playing" `keepPlaying`; the back key closes the question
    // and runs neither. Without a way to ask, the new deal goes ahead. Taken by
    // value, so that an answer asked for later can keep them.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void AskNewDeal(std::function<void()> newDeal, std::function<void()> keepPlaying) {
        (void)keepPlaying;
        newDeal();
    }

    // Runs `deal` now, or once how to play, which opens first on a game never
    // played, is closed. Without how to play the deal goes ahead. Taken by
    // value, as the screen keeps it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void BeforeFirstDeal(std::function<void()> deal) { deal(); }
};

}  // namespace tp
