// The window's loop. A frame runs when something happened (input, a resize, a
// timer or routine falling due, an advertisement's notification) or while
// something animates; otherwise the loop sleeps in SDL_WaitEventTimeout until
// the next deadline, so an idle screen costs next to no CPU.
#include "backends/sdl/window_host.h"

#include "platform/ads/house_ad_service.h"

#include "backends/sdl/host_page.h"
#include "backends/sdl/window_preferences.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/platform_session.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_dispatcher.h"

namespace tp {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// The longest a turn decodes pictures ahead: with a frame's own work, well
// within two frames of a display.
constexpr std::chrono::milliseconds kPrepareSlice{8};
// After a stall (the window dragged, the machine busy) animations go on from
// where they were rather than jumping ahead.
constexpr double kLongestFrame = 0.1;
constexpr double kLongestWait = 60;
// How often the game holding the store looks for a second game's request to
// bring its window forward.
constexpr double kShowRequestSeconds = 0.25;
// The window's own keys in the preferences store, apart from the game's.
constexpr const char* kWindowSizeKey = "WINDOW_SIZE";
constexpr const char* kWindowLockKey = "WINDOW_LOCK";

std::uint64_t TimeSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           SDL_GetPerformanceCounter();
}

// Something moves at every frame: a tween, unless time is stopped, or a
// routine waiting for the next frame, which comes even with time stopped.
bool ChangesEveryFrame(const FrameLoop& loop) {
    if (!loop.InFront()) return false;  // nothing moves: wait for the window to return
    return loop.routines.WaitsForFrame() || (loop.tweens.IsAnimating() && loop.timeScale > 0);
}

ScreenSize UsableDesktop() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0};
    return {usable.w, usable.h};
}

}  // namespace

// One run of the game: the platform it is built on and the game itself. Made
// anew when the game is rebuilt from its first screen.
struct GameRun {
    GameRun(const BackEndServices& services, bool withAds)
        : session(services),
          ads(withAds ? std::make_unique<HouseAdService>(session.canvas) : nullptr) {
        session.platform.ads = ads.get();
    }

    PlatformSession session;
    std::unique_ptr<HouseAdService> ads;  // after the canvas it builds under
    // Last, so that the game is released before the platform it was built on.
    GameHandle game;
};

WindowHost::WindowHost(const WindowOptions& options)
    : m_options(options),
      m_opened(OpenWindowPreferences(options.prefsPath)),
      m_random(TimeSeed()),
      m_screen(OrientationLock::Auto) {
    if (!m_opened.heldElsewhere.empty()) {
        RefuseSecondGame();
        return;
    }
    if (!m_opened.warning.empty())
        std::fprintf(stderr, "threepeaks: %s\n", m_opened.warning.c_str());
    m_options.assetsDirectory = FindAssetsDirectory(options.assetsDirectory);
    auto sprites = SpriteCatalogue::LoadFile(m_options.assetsDirectory + "/sprites.json");
    if (sprites)
        m_sprites = std::make_unique<SpriteCatalogue>(sprites.Take());
    else
        std::fprintf(stderr, "threepeaks: no pictures: %s\n", sprites.Failure().message.c_str());
    m_audio =
        std::make_unique<MixerAudio>(m_options.assetsDirectory + "/sounds", page::AudioRestAfter());

    // The game sets its lock as it starts; the last run's lock only shapes the
    // window it opens into.
    const ScreenSize size = ChooseWindowSize(
        options.size, ParseWindowSize(m_opened.prefs->GetString(kWindowSizeKey)),
        ParseOrientationLock(m_opened.prefs->GetString(kWindowLockKey)), UsableDesktop());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window.reset(SDL_CreateWindow("Three Peaks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height, flags));
    if (!m_window) {
        std::fprintf(stderr, "threepeaks: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    m_windowedSize = size;
    m_fullscreen = options.fullscreen;
    SDL_SetWindowMinimumSize(m_window.get(), 240, 240);
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!m_renderer)
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!m_renderer) {
        std::fprintf(stderr, "threepeaks: cannot draw in the window: %s\n", SDL_GetError());
        return;
    }
    m_tree = std::make_unique<TreeRenderer>(m_renderer.get(), m_sprites.get(),
                                            m_options.assetsDirectory);
}

WindowHost::~WindowHost() = default;

// Another game holds the store: this one says so and ends without a window,
// and the game already open comes forward once the player has read it.
void WindowHost::RefuseSecondGame() {
    const std::string text = m_opened.heldElsewhere +
                             " Play on in its window: a second game on the same file would "
                             "overwrite what the first one saves.";
    std::fprintf(stderr, "threepeaks: %s\n", text.c_str());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Three Peaks is already open",
                                 text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "threepeaks: the message could not be shown: %s\n", SDL_GetError());
    m_opened.lock.AskHolderToShowItself();
}

// A second game started on this store asked for this window.
void WindowHost::ShowWhenAsked() {
    if (!m_opened.lock.Held()) return;
    const double now = Now();
    if (now - m_lastShowRequestCheck < kShowRequestSeconds) return;
    m_lastShowRequestCheck = now;
    if (!m_opened.lock.TakeShowRequest()) return;
    if (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(m_window.get());
    SDL_RaiseWindow(m_window.get());
    m_work = true;
}

bool WindowHost::Start(const GameFactory& makeGame) {
    m_makeGame = makeGame;
    m_lastFrame = Now();
    return StartGame();
}

bool WindowHost::Turn(bool mayWait) {
    if (mayWait) WaitForWork();
    HandleEvents();
    ShowWhenAsked();
    if (m_closed) return false;
    const auto begun = std::chrono::steady_clock::now();
    const bool frame = FrameDue();
    if (frame) RunFrame();
    // Pictures of a screen to come, decoded a slice at a time in the time
    // frames leave, so that no frame waits for a whole picture.
    if (m_preparing) {
        m_preparing = m_tree->LoadPrepared(begun + kPrepareSlice);
        // A frame draws what was waiting for its pictures (a fetched one).
        if (!m_preparing) m_work = true;
    }
    if ((frame || m_preparing) && m_frameLog.Enabled())
        m_frameLog.Write(begun, std::chrono::steady_clock::now());
    if (!frame) return true;
    if (m_app.TakeQuitRequest() && page::Leave()) return false;
    if (m_app.TakeReloadRequest()) {
        // The game goes first, then the platform it was built on.
        m_run.reset();
        m_audio->ReleasePlayers();
        m_mapper.Reset();
        if (!StartGame()) {
            m_failed = true;
            return false;
        }
    }
    return true;
}

int WindowHost::Finish() {
    if (m_failed) return 1;
    RememberWindow();
    return 0;
}

bool WindowHost::StartGame() {
    m_run = std::make_unique<GameRun>(BackEndServices{.prefs = *m_opened.prefs,
                                                      .clock = m_clock,
                                                      .random = m_random,
                                                      .screen = m_screen,
                                                      .audio = *m_audio,
                                                      .app = m_app,
                                                      .sprites = m_sprites.get(),
                                                      .dataDirectory = m_options.dataDirectory,
                                                      .startupWarning = m_opened.warning},
                                      !m_options.noAds);
    m_run->session.loop.hooks.draw = [this] { Draw(); };
    m_run->session.loop.hooks.prepare = [this](const Element& screen, bool hiddenParts) {
        m_tree->Prepare(screen, hiddenParts);
        m_preparing = true;
    };
    m_run->session.loop.hooks.prepareSprite = [this](const std::string& sprite) {
        m_tree->PrepareSprite(sprite);
        m_preparing = true;
    };
    m_work = true;
    if (!m_makeGame) return true;
    auto made = m_makeGame(m_run->session.platform);
    if (!made) {
        std::fprintf(stderr, "threepeaks: %s\n", made.Failure().message.c_str());
        return false;
    }
    m_run->game = made.Take();
    // The house banner comes up with the home screen.
    if (m_run->ads) m_tree->Prepare(m_run->ads->Banner());
    m_preparing = true;
    return true;
}

double WindowHost::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Seconds from now until the next timer, routine or advertisement falls due.
std::optional<double> WindowHost::SecondsUntilDeadline() const {
    std::optional<double> due;
    if (const auto deadline = m_run->session.loop.NextDeadline())
        due = *deadline - m_run->session.loop.UnscaledTime();
    if (m_run->ads)
        if (const auto ad = m_run->ads->SecondsUntilNext()) due = due ? std::min(*due, *ad) : *ad;
    if (!due) return std::nullopt;
    return *due - (Now() - m_lastFrame);
}

bool WindowHost::FrameDue() const {
    if (m_work || ChangesEveryFrame(m_run->session.loop)) return true;
    const auto deadline = SecondsUntilDeadline();
    return deadline && *deadline <= 0;
}

void WindowHost::WaitForWork() {
    if (FrameDue()) {
        // At most sixty frames a second; a present that waits for the display
        // paces the loop already.
        const double rest = kFrameSeconds - (Now() - m_lastFrame);
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
        return;
    }
    // Pictures to decode: a look at the events, and back to them.
    if (m_preparing) return;
    // Nothing to do: a quiet game lets its audio device rest, or wakes when it may.
    m_audio->RestWhenQuiet();
    // A frame at least once a minute, for whatever a step looks at without a
    // timer (the date turning over).
    double wait = std::min(SecondsUntilDeadline().value_or(kLongestWait), kLongestWait);
    if (const auto rest = m_audio->SecondsUntilRest()) wait = std::min(wait, *rest);
    if (m_opened.lock.Held()) wait = std::min(wait, kShowRequestSeconds);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
    m_work = m_work || Now() - m_lastFrame >= kLongestWait;
}

void WindowHost::HandleEvents() {
    UpdateGeometry();
    // A picture fetched for the page has arrived: a frame shows it.
    if (const unsigned ended = page::FetchesEnded(); ended != m_fetchesEnded) {
        m_fetchesEnded = ended;
        m_work = true;
        m_preparing = true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                m_closed = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                m_tree->DropTextures();
                m_work = true;
                m_redrawWhole = true;
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11) {
                    if (!event.key.repeat) ToggleFullscreen();
                    break;
                }
                [[fallthrough]];
            default:
                if (const auto input = m_mapper.Translate(event)) {
                    // The back key closes a full-screen advertisement first,
                    // as on a phone, and only then reaches the game.
                    const bool back =
                        input->kind == InputEvent::Kind::KeyDown && input->key == Key::Back;
                    if (!(back && m_run->ads && m_run->ads->OnBackKey()))
                        m_run->session.input.Push(*input);
                    m_work = true;
                }
        }
    }
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_redrawWhole = true;
            UpdateGeometry();
            if (!m_fullscreen)
                SDL_GetWindowSize(m_window.get(), &m_windowedSize.width, &m_windowedSize.height);
            m_work = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The ups of the touches that are down will not come.
            m_mapper.Reset();
            m_run->session.dispatcher.CancelTouches();
            m_work = true;
            break;
        // Out of sight the game stands still: the deal's clock, the idle hints
        // and every animation wait until the window is back in front.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_run->session.loop.SetInFront(false);
            m_work = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            m_run->session.loop.SetInFront(true);
            m_work = true;
            m_redrawWhole = true;  // what the window showed may be lost
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed may be lost: all of it is drawn again.
            m_work = true;
            m_redrawWhole = true;
            break;
        default:
            break;
    }
}

void WindowHost::UpdateGeometry() {
    ScreenSize drawable, window;
    SDL_GetRendererOutputSize(m_renderer.get(), &drawable.width, &drawable.height);
    SDL_GetWindowSize(m_window.get(), &window.width, &window.height);
    // A minimised window may report no size; the game keeps the last one.
    if (drawable.width <= 0 || drawable.height <= 0 || window.width <= 0 || window.height <= 0)
        return;
    m_screen.SetDrawableSize(drawable);
    m_mapper.SetGeometry({window, drawable, m_screen.Viewport()});
}

void WindowHost::RunFrame() {
    UpdateGeometry();
    const double now = Now();
    double dt = now - m_lastFrame;
    if (m_lastFrameAnimated) dt = std::min(dt, kLongestFrame);
    m_lastFrame = now;
    m_work = false;
    if (m_run->ads) m_run->ads->Advance(dt);
    m_run->session.loop.Frame(static_cast<float>(dt));
    m_lastFrameAnimated = ChangesEveryFrame(m_run->session.loop);
}

void WindowHost::Draw() {
    // Nobody sees a minimised window; the frame's work is done all the same.
    if (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) return;
    SDL_Renderer* renderer = m_renderer.get();
    const PixelRect v = m_screen.Viewport();
    const SDL_Rect viewport{v.x, v.y, v.w, v.h};
    const auto redraw =
        m_tree->Record(m_run->session.canvas, m_run->session.Mapping(), m_redrawWhole);
    m_redrawWhole = false;
    if (redraw == TreeRenderer::Redraw::Nothing) {
        m_tree->DrawRecorded(redraw);
        if (m_tree->WantsAnotherFrame()) m_work = true;
        return;  // the window shows this frame already
    }
    if (redraw == TreeRenderer::Redraw::Whole) {
        // The letterbox's bars, and the ground of a screen no picture covers.
        SDL_RenderSetViewport(renderer, nullptr);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const bool letterboxed = v.x != 0 || v.y != 0 || v.w != width || v.h != height;
        if (letterboxed || !m_tree->CoversScreen()) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
    }
    SDL_RenderSetViewport(renderer, &viewport);
    m_tree->DrawRecorded(redraw);
    if (m_tree->WantsAnotherFrame()) m_work = true;
    SDL_RenderPresent(renderer);
    // SDL places each finger within the renderer's viewport as it arrives;
    // with the whole output as the viewport between frames, fingers stay
    // relative to the window, as the mouse is, and the mapper places both.
    SDL_RenderSetViewport(renderer, nullptr);
}

void WindowHost::ToggleFullscreen() {
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(m_window.get(), m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back at the size it had: the size changes a window manager reports on
    // the way are not the player's choice.
    if (!m_fullscreen)
        SDL_SetWindowSize(m_window.get(), m_windowedSize.width, m_windowedSize.height);
    m_work = true;
}

void WindowHost::RememberWindow() {
    Preferences& prefs = *m_opened.prefs;
    prefs.SetString(kWindowSizeKey, FormatWindowSize(m_windowedSize));
    prefs.SetString(kWindowLockKey, OrientationLockName(m_screen.GetOrientationLock()));
}

}  // namespace tp
