// The window and everything that lives as long as it: the renderer, the
// preferences, the clock, sound, the sprites; and the game's run on it, which
// is made anew when the game is rebuilt from its first screen. Runs the frame
// loop on the real clock, one turn at a time, and sleeps while nothing moves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/frame_log.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/tree_renderer.h"
#include "backends/sdl/window_services.h"
#include "platform/random.h"
#include "platform/scene/sprite_catalogue.h"
#include "platform/store/open_preferences.h"
#include "platform/system_clock.h"

namespace tp {

struct GameRun;

class WindowHost {
public:
    // SDL's video must be started. Check Ready() before Start().
    explicit WindowHost(const WindowOptions& options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    bool Ready() const { return m_renderer != nullptr; }
    // Builds the game; false when it cannot be built.
    bool Start(const GameFactory& makeGame);
    // One turn of the loop: the events, then a frame if one is due. With
    // `mayWait` it first sleeps until there is work. False once the game has
    // quit or the window is closed.
    bool Turn(bool mayWait);
    // After the last turn: the exit status.
    int Finish();

private:
    void RefuseSecondGame();
    void ShowWhenAsked();
    bool StartGame();
    bool FrameDue() const;
    void WaitForWork();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void RunFrame();
    void UpdateGeometry();
    void Draw();
    void ToggleFullscreen();
    void RememberWindow();
    std::optional<double> SecondsUntilDeadline() const;
    double Now() const;

    WindowOptions m_options;
    GameFactory m_makeGame;
    OpenedPreferences m_opened;
    SystemClock m_clock;
    Random m_random;
    WindowScreen m_screen;
    WindowApp m_app;
    std::unique_ptr<SpriteCatalogue> m_sprites;
    std::unique_ptr<MixerAudio> m_audio;
    WindowPtr m_window;
    RendererPtr m_renderer;
    std::unique_ptr<TreeRenderer> m_tree;
    InputMapper m_mapper;
    std::unique_ptr<GameRun> m_run;
    FrameLog m_frameLog;

    ScreenSize m_windowedSize;  // remembered for the next start
    bool m_fullscreen = false;
    bool m_closed = false;   // the player closed the window
    bool m_work = true;      // something happened that a frame must see
    double m_lastFrame = 0;  // on Now()'s clock
    bool m_lastFrameAnimated = false;
    bool m_failed = false;              // the game could not be rebuilt
    unsigned m_fetchesEnded = 0;        // fetched pictures a frame has seen
    double m_lastShowRequestCheck = 0;  // on Now()'s clock
    bool m_preparing = false;           // pictures are queued to be decoded ahead
    bool m_redrawWhole = true;          // the window may not show the last frame
};

}  // namespace tp
