// A host for a play screen made on its own: no sounds, no screens around it.
#pragma once

#include "play/play_host.h"

namespace tp {

// Lets a play screen be created without the rest of the game, by ignoring its notifications and
// giving fixed answers to its questions: false, empty text or no card faces.
class QuietPlayHost final : public PlayHost {
public:
    void WinLevel(const LevelWinFacts&) override {}
    void Sound(PlaySound, bool) override {}
    void ShowResult(int) override {}
    void HideResult() override {}
    void ShowLoseResult() override {}
    void RunWinCelebration(const CelebrationFacts&,
                           std::function<void(bool dealNext)> done) override {
        // Answers at once rather than dropping the callback; a caller that waits for it before
        // going on would otherwise stop here.
        done(true);
    }
    void DealStarting() override {}
    bool IsAdOnScreen() const override { return false; }
    void ShowSettings() override {}
    void LeavePlay() override {}
    bool IsVeryTallOrWide() const override { return false; }
    void RestoreOrientation() override {}
    std::string BackgroundSprite() const override { return ""; }
    std::string CardBackSprite() const override { return ""; }
    std::vector<std::string> CardFaces() const override { return {}; }
};

}  // namespace tp
