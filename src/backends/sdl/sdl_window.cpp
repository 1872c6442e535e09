// Starts SDL for the window and runs the game in it.
#include "backends/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "backends/sdl/host_page.h"
#include "backends/sdl/window_host.h"

namespace tp {
namespace {

bool FileExists(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

}  // namespace

std::string FindAssetsDirectory(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (char* base = SDL_GetBasePath()) {
        std::string beside = std::string(base) + "assets";
        SDL_free(base);
        if (FileExists(beside + "/sprites.json")) return beside;
    }
    return TP_BUILD_ASSETS_DIR;
}

int RunWindow(const WindowOptions& options, const GameFactory& makeGame) {
    // Without it SDL puts a GL texture under a software renderer's window,
    // which costs a pause at start-up and time at every present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "threepeaks: cannot start the display: %s\n", SDL_GetError());
        return 1;
    }
    // Owned by the last step, which in a page outlives this call.
    auto host = std::make_shared<WindowHost>(options);
    if (!host->Ready() || !host->Start(makeGame)) {
        host.reset();
        SDL_Quit();
        return 1;
    }
    page::Attach();
    WindowHost* turns = host.get();
    return page::DriveFrames([turns](bool mayWait) { return turns->Turn(mayWait); },
                             [host]() mutable {
                                 const int status = host->Finish();
                                 host.reset();
                                 SDL_Quit();
                                 return status;
                             });
}

}  // namespace tp
