// What the play screen asks of the game around it: an Arcade level's win, sounds,
// the result and what follows a win, advertising, leaving the screen, the
// screen's shape and the cosmetics. The play screen declares it; the layers
// above implement it, so nothing here knows their screens. The mode, slot and
// level in force, the move on to the next level, the best times and the hand
// are the player's progress (records/player_progress.h), which the screen is
// given and uses itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/celebration_facts.h"
#include "play/level_win.h"

namespace tp {

enum class PlaySound { Button, SwapCard, MatchSuccess, WinGame, LoseGame, FlipCard };

class PlayHost {
public:
    virtual ~PlayHost() = default;

    // ---- an Arcade level won ----------------------------------------------------
    // A won Arcade level: its records, in one group of writes, and what the win
    // shows (a gift level's reward, then the result popup).
    virtual void WinLevel(const LevelWinFacts& facts) = 0;

    // ---- sounds ------------------------------------------------------------------
    // Starts (`on`) or stops a sound.
    virtual void Sound(PlaySound sound, bool on) = 0;
    // A card played onto the waste: the chime `step` steps above its first
    // pitch, the step being the play's place in its run (0 for the first).
    virtual void MatchSound(int step) {
        (void)step;
        Sound(PlaySound::MatchSuccess, true);
    }

    // ---- the result and what follows a win ----------------------------------------
    virtual void ShowResult(int seconds) = 0;
    virtual void HideResult() = 0;
    // The lose panel has appeared: the result screens lay it out.
    virtual void ShowLoseResult() = 0;
    // The celebration of a win over the cleared table; `done` follows when it
    // ends, `dealNext` false when another deal began meanwhile.
    virtual void RunWinCelebration(const CelebrationFacts& facts,
                                   std::function<void(bool dealNext)> done) = 0;

    // ---- advertising ---------------------------------------------------------------
    // A deal starts (a new one after an ended one, or a resumed one): the moment
    // a full-screen advertisement may be shown.
    virtual void DealStarting() = 0;
    virtual bool IsAdOnScreen() const = 0;

    // ---- leaving the screen ----------------------------------------------------------
    virtual void ShowSettings() = 0;
    // The back button: to the map in Arcade, home otherwise.
    virtual void LeavePlay() = 0;

    // ---- the screen's shape and the cosmetics in force -------------------------------
    virtual bool IsVeryTallOrWide() const = 0;
    // The deal animation is over: the orientation the player chose applies again.
    virtual void RestoreOrientation() = 0;
    virtual std::string BackgroundSprite() const = 0;
    virtual std::string CardBackSprite() const = 0;
    virtual std::vector<std::string> CardFaces() const = 0;
};

}  // namespace tp
