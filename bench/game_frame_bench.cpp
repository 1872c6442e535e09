// Frames of the real game on its play screen, at 1080 × 1920, during the deal
// animation, a hint, at rest and during the win celebration: with argument 0
// the headless frame alone (input, steps, timers, tweens, layout), as the
// headless back end runs it; with 1 each frame also drawn by SDL's software
// renderer as the window draws it, the two timed apart. Reports the median
// and 99th percentile over every frame of the phase.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/driver_game.h"
#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/tree_renderer.h"
#include "game/game.h"
#include "platform/scene/sprite_catalogue.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr tp::ScreenSize kScreen{1080, 1920};

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// The game, its driver for getting to a phase, and a software renderer.
struct Session {
    explicit Session(bool drawing) : host(Options()), drawing(drawing) {
        auto loaded =
            tp::SpriteCatalogue::LoadFile(std::string(TP_BENCH_ASSETS_DIR) + "/sprites.json");
        if (loaded) sprites = std::make_unique<tp::SpriteCatalogue>(loaded.Take());
        host.GetPlatform().sprites = sprites.get();
        tp::MarkHowToPlayClosed(host.Prefs());  // a player who has seen how to play
        game = tp::Game::Create(host.GetPlatform()).Take();
        driver = std::make_unique<tp::Driver>(host, tp::MakeDriverGame(*game));
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32,
                                                     SDL_PIXELFORMAT_RGB888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        tree =
            std::make_unique<tp::TreeRenderer>(renderer.get(), sprites.get(), TP_BENCH_ASSETS_DIR);
    }
    ~Session() { tree.reset(); }

    static tp::HeadlessOptions Options() {
        tp::HeadlessOptions options;
        options.dataDirectory = TP_BENCH_DATA_DIR;
        options.screen = kScreen;
        options.noAds = true;
        return options;
    }

    void Run(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) driver->Execute(command);
        // The window draws after every step; so does this, unmeasured.
        Draw();
    }

    void Draw() {
        if (!drawing) return;
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        tree->Draw(host.Canvas(), host.Mapping());
        SDL_RenderFlush(renderer.get());
    }

    // `frames` frames, each stepped and drawn, their times kept.
    void Measure(int frames) {
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            host.Frame();
            const auto stepped = Clock::now();
            Draw();
            const auto drawn = Clock::now();
            headless.push_back(Milliseconds(start, stepped));
            software.push_back(Milliseconds(stepped, drawn));
        }
    }

    void Report(benchmark::State& state) {
        state.counters["headless_p50_ms"] = Percentile(headless, 0.5);
        state.counters["headless_p99_ms"] = Percentile(headless, 0.99);
        if (drawing) {
            state.counters["software_p50_ms"] = Percentile(software, 0.5);
            state.counters["software_p99_ms"] = Percentile(software, 0.99);
        }
        state.counters["frames"] = static_cast<double>(headless.size());
    }

    tp::HeadlessHost host;
    bool drawing;
    std::unique_ptr<tp::SpriteCatalogue> sprites;
    std::unique_ptr<tp::Game> game;
    std::unique_ptr<tp::Driver> driver;
    tp::SurfacePtr surface;
    tp::RendererPtr renderer;
    std::unique_ptr<tp::TreeRenderer> tree;
    std::vector<double> headless;
    std::vector<double> software;
};

const std::vector<std::string> kToClassis = {"wait 1.1",
                                             "tap @HomeController.OnButtonClassisClick"};

void DealAnimation(benchmark::State& state) {
    for (auto _ : state) {
        Session session(state.range(0) != 0);
        session.Run(kToClassis);
        session.Measure(150);
        for (int deal = 0; deal < 9; ++deal) {
            session.Run({"tap @PlayGameController.NewGame"});
            session.Measure(150);
        }
        session.Report(state);
    }
}
BENCHMARK(DealAnimation)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void Hint(benchmark::State& state) {
    for (auto _ : state) {
        Session session(state.range(0) != 0);
        session.Run(kToClassis);
        session.Run({"wait 3"});
        for (int hint = 0; hint < 5; ++hint) {
            session.Run({"tap @PlayGameController.Hint"});
            session.Measure(180);
        }
        session.Report(state);
    }
}
BENCHMARK(Hint)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void Rest(benchmark::State& state) {
    for (auto _ : state) {
        Session session(state.range(0) != 0);
        session.Run(kToClassis);
        session.Run({"wait 3"});
        session.Measure(600);
        session.Report(state);
    }
}
BENCHMARK(Rest)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// An Arcade deal one play from its win: the last peak played, the result's
// Next, and the celebration that follows.
void WinCelebration(benchmark::State& state) {
    for (auto _ : state) {
        Session session(state.range(0) != 0);
        session.Run({"wait 1.1", "pref set SAVE0 int 1", "pref set MOVE0 int 40",
                     "pref set TIMEPLAY0 int 93", "pref set CARDLEFT0 string",
                     "pref set CARDRIGHT0 string 0-1-2-3-5-6-7-9-10-11-12-13-14-15-16-17-18-19-"
                     "20-21-22-23-24-25-26-27-28-29-30-31-32-33-34-35-36-37-38-39-40-41-42-43-"
                     "44-45-46-47-48-49-50-51-4-",
                     "pref set CARDALL0 string 0-0;1-0;2-0;3-0;5-0;6-0;7-0;9-0;10-0;11-0;12-0;"
                     "13-0;14-0;15-0;16-0;17-0;18-0;19-0;20-0;21-0;22-0;23-0;24-0;25-0;26-0;8-1;"
                     "27-0;28-0;",
                     "pref set MAPLEVEL0 int 0", "pref set UNDODATA0 string 1-;",
                     "tap @HomeController.OnButtonArcadeClick", "tap card 25", "wait 1.2",
                     "tap @PopupController.OnButtonNextClick"});
        const bool celebrating = session.driver->State().value("celebration", false);
        session.Measure(7 * 60);
        if (!celebrating) state.SkipWithError("the win celebration did not start");
        session.Report(state);
    }
}
BENCHMARK(WinCelebration)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Random play, headless, as fast as one core runs it: a free card touched at
// random or the stock, 0.4 s of frames after each touch, a new deal when one
// ends. Reports whole deals a second.
void RandomPlay(benchmark::State& state) {
    for (auto _ : state) {
        Session session(false);
        session.Run(kToClassis);
        session.Run({"wait 3"});
        tp::PlayGameController& play = session.game->playGameController();
        std::mt19937 random(7);
        int deals = 0;
        const auto start = Clock::now();
        while (deals < 40) {
            if (play.Session().EndRecorded()) {
                play.NewGame();
                session.host.Frames(150);
                ++deals;
                continue;
            }
            const int card = static_cast<int>(random() % 36);
            if (card < 28) {
                play.OnCardClick(*play.Elements().allCardList[static_cast<std::size_t>(card)]);
            } else {
                play.OnDrawClick();
            }
            session.host.Frames(24);
        }
        const double seconds = Milliseconds(start, Clock::now()) / 1000;
        state.counters["deals_per_s"] = deals / seconds;
    }
}
BENCHMARK(RandomPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
