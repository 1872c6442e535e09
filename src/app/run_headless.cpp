// The headless run: the host, the game on it, and the driver reading the script.
#include "app/run_headless.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/driver_game.h"
#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "game/game.h"

#ifdef TP_HAVE_SDL
#include "backends/sdl/screenshot.h"
#include "platform/scene/sprite_catalogue.h"
#endif

namespace tp {

int RunHeadless(const CommandLine& line, const GameFiles& files) {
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
    options.dataDirectory = files.dataDirectory;
    options.journalPath = line.journal;
    HeadlessHost host(options);
    if (!host.StoreHeldElsewhere().empty()) {
        std::cerr << "threepeaks: " << host.StoreHeldElsewhere()
                  << " This one does not start, so that neither overwrites what the other "
                     "saves.\n";
        return kStoreHeldStatus;
    }
    if (!host.JournalOpen()) {
        std::cerr << "threepeaks: cannot write the journal '" << line.journal << "'\n";
        return 2;
    }
    if (!host.StartupWarning().empty())
        std::cerr << "threepeaks: " << host.StartupWarning() << '\n';
#ifdef TP_HAVE_SDL
    // With the art at hand the game is laid out with the pictures' real sizes,
    // as in a window, and `screenshot` draws with the window's renderer.
    const std::string& assets = files.assetsDirectory;
    auto sprites = SpriteCatalogue::LoadFile(assets + "/sprites.json");
    if (sprites) host.GetPlatform().sprites = &sprites.Value();
#endif
    auto game = Game::Create(host.GetPlatform());
    if (!game) {
        std::cerr << "threepeaks: " << game.Failure().message << '\n';
        return 2;
    }
    DriverGame driverGame = MakeDriverGame(*game.Value());
#ifdef TP_HAVE_SDL
    // One camera for the whole run: the atlases are decoded once.
    auto camera = std::make_shared<ScreenshotCamera>(sprites ? &sprites.Value() : nullptr, assets);
    driverGame.screenshot = [&host, camera](const std::string& path) {
        return camera->Save(host.Canvas(), host.Mapping(), path);
    };
#endif
    Driver driver(host, std::move(driverGame));
    return driver.Run(line.script == "-" ? std::cin : file, std::cout);
}

}  // namespace tp
