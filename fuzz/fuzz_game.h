// The whole game on the headless back end, made once and shared by every input
// of a fuzz target that reaches the game through its stored keys: the game is
// left on the home screen between inputs.
#pragma once

#include <memory>

#include "backends/headless/headless_host.h"
#include "game/game.h"

namespace tp::fuzz {

struct FuzzGame {
    HeadlessHost host;
    std::unique_ptr<Game> game;

    FuzzGame() : host(Options()) {
        auto made = Game::Create(host.GetPlatform());
        if (!made) __builtin_trap();
        game = made.Take();
        Seconds(1.1);  // past the loading screen
    }

    void Seconds(double seconds) { host.Frames(static_cast<long long>(seconds * host.Fps())); }

    static HeadlessOptions Options() {
        HeadlessOptions options;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        options.noAds = true;
        options.fps = 10;  // the game's logic is the same at any rate; fewer frames run faster
        return options;
    }
};

inline FuzzGame& SharedGame() {
    static FuzzGame* game = new FuzzGame();  // kept to the end: the fuzzer exits without unwinding
    return *game;
}

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace tp::fuzz
