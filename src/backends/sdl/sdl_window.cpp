// Opens the game's window and runs its event loop. The loop waits for events
// when nothing moves, so an idle window costs next to no CPU.
#include "backends/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/store/open_preferences.h"

namespace tp {
namespace {

// A phone's portrait shape, as large as fits on the desktop.
ScreenSize DefaultWindowSize() {
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {450, 800};
    const int height = usable.h * 9 / 10;
    return {height * 9 / 16, height};
}

// prefs.sqlite3 in the per-user folder SDL picks for this game.
std::string DefaultPrefsPath() {
    char* folder = SDL_GetPrefPath("threepeaks", "ThreePeaks");
    if (!folder) return "prefs.sqlite3";
    std::string path = std::string(folder) + "prefs.sqlite3";
    SDL_free(folder);
    return path;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "threepeaks: cannot start the display: %s\n", SDL_GetError());
        return 1;
    }
    const auto opened =
        OpenPreferences(options.prefsPath.empty() ? DefaultPrefsPath() : options.prefsPath);
    if (!opened.warning.empty()) std::fprintf(stderr, "threepeaks: %s\n", opened.warning.c_str());
    const ScreenSize size = options.size.width > 0 ? options.size : DefaultWindowSize();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Three Peaks", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "threepeaks: cannot open a window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    bool running = true;
    bool redraw = true;
    while (running) {
        if (redraw) {
            SDL_SetRenderDrawColor(renderer, 0x1F, 0x5E, 0x3A, 0xFF);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            redraw = false;
        }
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) break;
        do {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
            if (event.type == SDL_WINDOWEVENT) redraw = true;
        } while (SDL_PollEvent(&event));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace tp
