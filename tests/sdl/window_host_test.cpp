// The window's loop on SDL's offscreen video driver: it sleeps while nothing is
// due, delivers clicks to buttons, rebuilds the game on a fresh platform when
// asked, and remembers the window's size.
#include "backends/sdl/sdl_window.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/open_preferences.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "sdl_test_support.h"

namespace tp {
namespace {

class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_options.prefsPath = m_folder.File("prefs.sqlite3");
        m_options.assetsDirectory = m_folder.Path();  // no art, no sounds: the game runs without
        m_options.size = {300, 400};
    }

    // A factory of games that only do what `start` sets up.
    static GameFactory Games(std::function<void(Platform&)> start) {
        return [start](Platform& platform) -> Result<GameHandle> {
            start(platform);
            return GameHandle(std::make_shared<int>(0));
        };
    }

    // Stops the run after `seconds`, whatever the test waits for.
    static void QuitAfter(Platform& platform, float seconds) {
        platform.loop.timers.Invoke(&platform, "quit", seconds,
                                    [&platform] { platform.app.Quit(); });
    }

    testing::ScratchFolder m_folder;
    WindowOptions m_options;
};

TEST_F(WindowHostTest, IdleWindowSleepsUntilTheNextTimer) {
    long long frames = 0;
    double firedAfter = 0;
    const auto start = std::chrono::steady_clock::now();
    const int status = RunWindow(
        m_options, Games([&](Platform& platform) {
            platform.loop.AddStep(&frames, [&](float) { ++frames; });
            platform.loop.timers.Invoke(&frames, "tick", 0.3f, [&] {
                firedAfter =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            });
            QuitAfter(platform, 0.6f);
        }));
    EXPECT_EQ(status, 0);
    EXPECT_GE(firedAfter, 0.3);
    EXPECT_LT(firedAfter, 1.0);
    // Running all the while would be some thirty-six frames at sixty a second.
    EXPECT_LE(frames, 6);
}

TEST_F(WindowHostTest, ClickOnAButtonRunsItsHandler) {
    int clicks = 0;
    RunWindow(m_options, Games([&](Platform& platform) {
                  Element& button = platform.canvas.AddChild("Button");
                  button.sizeDelta = {300, 300};
                  button.image.emplace();
                  button.button.emplace().onClick.push_back([&](Element&) {
                      ++clicks;
                      platform.app.Quit();
                  });
                  // A click at the window's centre, once the first frame has laid it out.
                  platform.loop.timers.Invoke(&clicks, "click", 0.05f, [] {
                      for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                          SDL_Event event{};
                          event.type = type;
                          event.button.button = SDL_BUTTON_LEFT;
                          event.button.x = 150;
                          event.button.y = 200;
                          SDL_PushEvent(&event);
                      }
                  });
                  QuitAfter(platform, 2);
              }));
    EXPECT_EQ(clicks, 1);
}

// The window's only window, found by its id, which the touch events name.
Uint32 OpenWindowId() {
    for (Uint32 id = 1; id < 1000; ++id)
        if (SDL_GetWindowFromID(id)) return id;
    return 0;
}

// SDL places a finger within the renderer's viewport as the finger arrives; a
// letterboxed screen must still get the touch where the finger is.
TEST_F(WindowHostTest, TouchOnALetterboxedScreenReachesWhatIsUnderTheFinger) {
    m_options.size = {600, 300};
    int clicks = 0;
    RunWindow(m_options, Games([&](Platform& platform) {
                  platform.screen.SetOrientationLock(OrientationLock::Portrait);
                  // The left half of the game's screen.
                  Element& button = platform.canvas.AddChild("Button");
                  button.anchorMin = {0, 0};
                  button.anchorMax = {0.5f, 1};
                  button.sizeDelta = {0, 0};
                  button.image.emplace();
                  button.button.emplace().onClick.push_back([&](Element&) {
                      ++clicks;
                      platform.app.Quit();
                  });
                  // A finger a quarter of the way across the letterboxed screen.
                  platform.loop.timers.Invoke(&clicks, "touch", 0.05f, [&platform] {
                      const ScreenSize screen = platform.screen.Size();
                      const float left = static_cast<float>(600 - screen.width) / 2;
                      for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
                          SDL_Event event{};
                          event.type = type;
                          event.tfinger.touchId = 1;
                          event.tfinger.fingerId = 7;
                          event.tfinger.windowID = OpenWindowId();
                          event.tfinger.x = (left + static_cast<float>(screen.width) / 4) / 600;
                          event.tfinger.y = 0.5f;
                          SDL_PushEvent(&event);
                      }
                  });
                  QuitAfter(platform, 2);
              }));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowHostTest, ReloadBuildsTheGameAgainOnAFreshPlatform) {
    std::vector<std::string> log;
    struct Game {
        explicit Game(std::vector<std::string>& log) : log(log) {}
        ~Game() { log.push_back("released"); }
        std::vector<std::string>& log;
    };
    int built = 0;
    const int status = RunWindow(m_options, [&](Platform& platform) -> Result<GameHandle> {
        ++built;
        // The canvas holds the advertising service's own elements, but never the
        // screens of the game built before.
        log.push_back(platform.canvas.Find("Screen") ? "built over an old screen"
                                                     : "built on a fresh canvas");
        platform.canvas.AddChild("Screen");
        if (built == 1)
            platform.loop.timers.Invoke(&built, "reload", 0.05f,
                                        [&platform] { platform.app.ReloadFirstScene(); });
        else
            QuitAfter(platform, 0.05f);
        return GameHandle(std::make_shared<Game>(log));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"built on a fresh canvas", "released",
                                             "built on a fresh canvas", "released"}));
}

TEST_F(WindowHostTest, WindowOpensAtTheSizeItHadLastTime) {
    m_options.size = {320, 480};
    RunWindow(m_options, Games([](Platform& platform) { QuitAfter(platform, 0.05f); }));
    EXPECT_EQ(OpenPreferences(m_options.prefsPath).prefs->GetString("WINDOW_SIZE"), "320*480");

    m_options.size = {};
    const auto screenOfARun = [this] {
        ScreenSize seen;
        RunWindow(m_options, Games([&](Platform& platform) {
                      platform.loop.timers.Invoke(&seen, "look", 0.01f,
                                                  [&] { seen = platform.screen.Size(); });
                      QuitAfter(platform, 0.05f);
                  }));
        return seen;
    };
    EXPECT_EQ(screenOfARun(), (ScreenSize{320, 480}));

    // Locked to portrait when it closed, or a stored size that makes no sense:
    // a phone's shape.
    OpenPreferences(m_options.prefsPath).prefs->SetString("WINDOW_LOCK", "portrait");
    const ScreenSize phone = screenOfARun();
    EXPECT_NE(phone, (ScreenSize{320, 480}));
    EXPECT_LT(phone.width, phone.height);
    OpenPreferences(m_options.prefsPath).prefs->SetString("WINDOW_SIZE", "320 by 480");
    EXPECT_EQ(screenOfARun(), phone);
}

TEST_F(WindowHostTest, GameThatCannotBeBuiltEndsTheRunWithAnError) {
    const int status = RunWindow(m_options, [](Platform&) -> Result<GameHandle> {
        return Error{"home.json: no element \"Home\""};
    });
    EXPECT_EQ(status, 1);
}

TEST_F(WindowHostTest, StoreThatCannotBeOpenedIsReportedToTheGame) {
    m_options.prefsPath = m_folder.Path();  // a folder, not a database
    std::string warning;
    RunWindow(m_options, Games([&](Platform& platform) {
                  warning = platform.startupWarning;
                  QuitAfter(platform, 0.05f);
              }));
    EXPECT_NE(warning, "");
}

}  // namespace
}  // namespace tp
