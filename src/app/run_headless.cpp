// The headless run: the host, the game on it, and the driver reading the script.
#include "app/run_headless.h"

#include <fstream>
#include <iostream>

#include "app/game_state.h"
#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "shell/game.h"

namespace tp {

int RunHeadless(const CommandLine& line) {
    std::ifstream file;
    if (line.script != "-") {
        file.open(line.script);
        if (!file) {
            std::cerr << "threepeaks: cannot read the script '" << line.script << "'\n";
            return 2;
        }
    }
    HeadlessOptions options;
    options.prefsPath = line.prefsPath.empty() ? ":memory:" : line.prefsPath;
    options.seed = line.seed;
    options.date = line.date;
    options.screen = line.screen;
    options.fps = line.fps;
    options.noAds = line.noAds;
    options.dataDirectory = TP_DATA_DIR;
    HeadlessHost host(options);
    if (!host.StartupWarning().empty()) std::cerr << "threepeaks: " << host.StartupWarning() << '\n';
    auto game = Game::Create(host.GetPlatform());
    if (!game) {
        std::cerr << "threepeaks: " << game.Failure().message << '\n';
        return 2;
    }
    Driver driver(host, MakeDriverGame(*game.Value()));
    return driver.Run(line.script == "-" ? std::cin : file, std::cout);
}

}  // namespace tp
