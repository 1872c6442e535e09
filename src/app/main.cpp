// The game's one executable: reads the command line and runs the game in a
// window, under the headless driver, or one of the deal tools.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_files.h"
#include "app/run_headless.h"
#include "play/layout/scene_layout.h"
#include "solver/analysis.h"
#include "solver/solve_command.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef TP_HAVE_SDL
#include "backends/sdl/sdl_window.h"
#include "game/game.h"
#endif
#ifdef __EMSCRIPTEN__
#include "app/web_exports.h"
#endif

namespace {

int RunWindowMode(const tp::CommandLine& line, const tp::GameFiles& files) {
#ifdef TP_HAVE_SDL
    // The window owns the game through a handle and rebuilds it on a fresh
    // platform when the game asks to restart from its first screen.
    const tp::GameFactory makeGame = [](tp::Platform& platform) -> tp::Result<tp::GameHandle> {
        auto game = tp::Game::Create(platform);
        if (!game) return game.Failure();
        std::shared_ptr<tp::Game> shared(game.Take());
#ifdef __EMSCRIPTEN__
        tp::ExposeToPage(shared, platform);
#endif
        return tp::GameHandle(shared);
    };
    return tp::RunWindow({.prefsPath = line.prefsPath,
                          .size = line.window,
                          .fullscreen = line.fullscreen,
                          .noAds = line.noAds,
                          .assetsDirectory = files.assetsDirectory,
                          .dataDirectory = files.dataDirectory},
                         makeGame);
#else
    (void)line;
    (void)files;
    std::cerr << "threepeaks: this build has no window; try --headless\n";
    return 2;
#endif
}

// The tools deal onto the tableau of the game's own play screen.
tp::Result<tp::TableauLayout> GameLayout(const tp::GameFiles& files) {
    return tp::LayoutFromSceneFile(files.dataDirectory + "/scenes/play.json");
}

int RunAnalyze(const tp::CommandLine& line, const tp::GameFiles& files) {
    auto layout = GameLayout(files);
    if (!layout) {
        std::cerr << "threepeaks: " << layout.Failure().message << '\n';
        return 2;
    }
    const auto report = tp::Analyze(layout.Value(), line.deals, line.seed, line.threads);
    std::cout << (line.json ? tp::FormatReportJson(report) : tp::FormatReportTable(report)) << '\n';
    return 0;
}

int RunSolve(const tp::GameFiles& files) {
    auto layout = GameLayout(files);
    if (!layout) {
        std::cerr << "threepeaks: " << layout.Failure().message << '\n';
        return 2;
    }
    return tp::RunSolveCommand(layout.Value(), std::cin, std::cout, std::cerr);
}

// Pictures come and go in blocks of megabytes, and in blocks of a hundred
// kilobytes (a card's picture, a label). Left to itself the allocator raises
// its threshold for mapping a block of its own as soon as one such block is
// freed, and from then on keeps freed pictures' memory in the process; blocks
// under the threshold leave holes in its heap that it keeps too.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    ReturnLargeBlocksToTheSystem();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = tp::ParseCommandLine(arguments);
    if (!parsed) {
        std::cerr << "threepeaks: " << parsed.Failure().message << '\n';
        return 2;
    }
    const tp::CommandLine& line = parsed.Value();
    const tp::GameFiles files = tp::LocateGameFiles(tp::ExecutableDirectory());
    // Only a window needs the art: without it the screens would be blank.
    const bool window = line.mode == tp::CommandLine::Mode::Window;
    const bool needsFiles = window || line.mode == tp::CommandLine::Mode::Headless;
    if (const auto missing = tp::MissingGameFiles(files, window); needsFiles && missing) {
        std::cerr << "threepeaks: cannot start: " << *missing << '\n';
        return 2;
    }
    switch (line.mode) {
        case tp::CommandLine::Mode::Help:
            std::cout << tp::UsageText();
            return 0;
        case tp::CommandLine::Mode::Version:
            std::cout << "threepeaks " << TP_VERSION << '\n';
            return 0;
        case tp::CommandLine::Mode::Headless:
            return tp::RunHeadless(line, files);
        case tp::CommandLine::Mode::Analyze:
            return RunAnalyze(line, files);
        case tp::CommandLine::Mode::Solve:
            return RunSolve(files);
        case tp::CommandLine::Mode::Window:
            return RunWindowMode(line, files);
    }
    return 2;
}
