// A soak of the whole headless game: a seeded random stream of touches, swipes,
// keys, turns and size changes across every screen, with the checks of
// soak_checks.h after every frame and a watchdog on every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tp::soak {

struct SoakOptions {
    std::uint64_t seed = 1;
    long long frames = 10'000;
    // A SQLite file, so that a restart after the game quits resumes what it saved.
    std::string prefsPath = ":memory:";
    std::string dataDirectory = "data";
    // A frame slower than this is a failure; one that never ends aborts the run.
    double frameBudgetSeconds = 2.0;
    double hangSeconds = 60.0;
    // A driver script whose `pref set` lines prepare the store before play (the
    // game is started once to write its defaults, then the script's values are
    // set and the game is started again); empty for a fresh player.
    std::string setupScript;
    // Driver commands run once the prepared store is read, before the random play.
    std::vector<std::string> prelude;
    // Every this many frames the back key must bring the game home.
    long long probeEvery = 5'000;
};

struct SoakReport {
    long long frames = 0;
    long long actions = 0;
    int restarts = 0;  // the game quit (the back key at home) and was started again
    int probes = 0;
    double slowestFrameSeconds = 0;
    std::string slowestFrameAfter;  // the action that led to it
    // The first failure ends the run: what failed, at which frame, after which actions.
    std::vector<std::string> failures;
    // How often each set of visible screens was seen, and each button touched,
    // for the record.
    std::map<std::string, long long> screenSets;
    std::map<std::string, long long> buttons;
};

SoakReport RunSoak(const SoakOptions& options);

// With the store of tests/scenarios/reward_first_win.setup or of
// tests/soak/rating_level.setup: into the Arcade
// deal left one card from its end, and the card played, so that the reward
// picture and the result popup come up.
inline const std::vector<std::string> kWinTheGiftLevel = {
    "wait 1.1", "tap @HomeController.OnButtonArcadeClick", "tap card 25", "wait 1.2"};

}  // namespace tp::soak
