// The long soak: threepeaks_soak FRAMES SEED [PREFS] runs one seed and prints
// one line of JSON with its figures; the exit status is 1 when a check failed.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "soak/soak_run.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: threepeaks_soak FRAMES SEED [PREFS]\n";
        return 2;
    }
    tp::soak::SoakOptions options;
    options.frames = std::stoll(argv[1]);
    options.seed = std::stoull(argv[2]);
    if (argc > 3) options.prefsPath = argv[3];
    options.dataDirectory = TP_SOURCE_DIR "/data";
    // A third of the seeds play from a fresh start; the others play on from a
    // player one card from winning a gift level (level 5, or level 20, which also
    // invites a rating), so that the reward and the rating prompt come up too.
    if (options.seed % 3 != 1) {
        options.setupScript = options.seed % 3 == 0
                                  ? TP_SOURCE_DIR "/tests/scenarios/reward_first_win.setup"
                                  : TP_SOURCE_DIR "/tests/soak/rating_level.setup";
        options.prelude = tp::soak::kWinTheGiftLevel;
    }
    const auto began = std::chrono::steady_clock::now();
    const tp::soak::SoakReport report = tp::soak::RunSoak(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    for (const std::string& failure : report.failures) std::cerr << failure << '\n';
    const nlohmann::json line = {{"seed", options.seed},
                                 {"frames", report.frames},
                                 {"actions", report.actions},
                                 {"restarts", report.restarts},
                                 {"probes", report.probes},
                                 {"failures", report.failures.size()},
                                 {"seconds", seconds},
                                 {"slowestFrame", report.slowestFrameSeconds},
                                 {"slowestFrameAfter", report.slowestFrameAfter},
                                 {"screenSets", report.screenSets},
                                 {"buttons", report.buttons}};
    std::cout << line.dump() << std::endl;
    return report.failures.empty() ? 0 : 1;
}
