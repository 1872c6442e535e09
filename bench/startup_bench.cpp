// From a process's start to the game's first frame on the screen: each run is
// a fresh process of this program that opens the game's window (SDL's
// off-screen video driver unless SDL_VIDEODRIVER says otherwise), builds the
// game as the game's executable does, and ends right after the first present,
// which shows the loading screen. The process links the same libraries as the
// game, so loading them is counted too. Reports the time from spawning the
// process to the present, and in milliseconds: from its main() to the present
// ("in_process_ms"), of which opening SDL, the window, the store, the sprite
// list and sound ("host_ms"), building the game ("game_ms") and drawing the
// first frame, pictures loaded on the way ("draw_ms"). The goal is 150 ms;
// the loading screen's second is not counted.
//
// A second benchmark runs on to the home screen taking touches: the first
// frame after the loading second in which a touch on the home screen's Classis
// button reaches it. It reports that time less the loading second
// ("after_loading_ms"), whose goal is 50 ms.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "backends/sdl/sdl_window.h"
#include "game/game.h"
#include "platform/ui/element.h"
#include "platform/ui/hit_test.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kFirstFrameFlag = "--first-frame";
constexpr const char* kHomeFlag = "--home-taking-touches";
// The loading screen's bar fills over this long (data/scenes/loading.json).
constexpr double kLoadingSeconds = 1.0;

double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// The times the child reports, steady clock in seconds: its main(), the start
// and end of building the game (before it: SDL, the window, the store, the
// sprite list, sound), the start and end of the first frame's drawing, and
// the end of the frame that showed the home screen taking touches.
struct ChildTimes {
    bool ok = false;
    double main = 0;
    double gameStart = 0;
    double gameEnd = 0;
    double drawStart = 0;
    double presented = 0;
    double homeTakesTouches = 0;
};

// Whether a touch on the home screen's Classis button would reach it now.
bool HomeTakesTouches(const tp::Game& game, tp::Element& canvas) {
    const tp::Element* home = game.ScreenRoot("home");
    tp::Element* classis = home ? home->Find("Classis") : nullptr;
    if (!classis) return false;
    const tp::Rect bounds = classis->WorldBounds();
    const tp::Vec2 centre{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    return tp::ButtonOf(tp::HitTest(canvas, centre)) == classis;
}

// The child: the game's window, closed after the first present, or with
// `untilHome` after the frame in which the home screen takes touches.
int RunChild(const std::string& prefsPath, bool untilHome) {
    ChildTimes times;
    times.main = Seconds(Clock::now());
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const tp::GameFactory makeGame =
        [&times, untilHome](tp::Platform& platform) -> tp::Result<tp::GameHandle> {
        times.gameStart = Seconds(Clock::now());
        auto game = tp::Game::Create(platform);
        if (!game) return game.Failure();
        times.gameEnd = Seconds(Clock::now());
        std::shared_ptr<tp::Game> shared(game.Take());
        // The window's draw pass ends with the present.
        platform.loop.hooks.draw = [draw = platform.loop.hooks.draw, &platform, &times, untilHome,
                                    weak = std::weak_ptr<tp::Game>(shared)] {
            if (times.ok) return;
            const double start = Seconds(Clock::now());
            draw();
            const double end = Seconds(Clock::now());
            if (times.presented == 0) {
                times.drawStart = start;
                times.presented = end;
            }
            const auto running = weak.lock();
            if (untilHome && !(running && HomeTakesTouches(*running, platform.canvas))) return;
            times.homeTakesTouches = end;
            times.ok = true;
            platform.app.Quit();
        };
        return tp::GameHandle(std::move(shared));
    };
    const int status = tp::RunWindow({.prefsPath = prefsPath,
                                      .size = {720, 1280},
                                      .fullscreen = false,
                                      .noAds = false,
                                      .assetsDirectory = {},
                                      .dataDirectory = TP_BENCH_DATA_DIR},
                                     makeGame);
    if (status != 0 || !times.ok) return status != 0 ? status : 1;
    std::printf("%.9f %.9f %.9f %.9f %.9f %.9f\n", times.main, times.gameStart, times.gameEnd,
                times.drawStart, times.presented, times.homeTakesTouches);
    return 0;
}

std::string g_self;
std::string g_prefs;

// Spawns the child and reads the times it reports.
ChildTimes SpawnChild(Clock::time_point& spawned, const char* flag) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string mode = flag;
    char* argv[] = {g_self.data(), mode.data(), g_prefs.data(), nullptr};
    pid_t pid = 0;
    spawned = Clock::now();
    const int spawnError = posix_spawn(&pid, g_self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ChildTimes times;
    if (spawnError == 0) {
        char text[256] = {};
        std::size_t length = 0;
        ssize_t got = 0;
        while (length + 1 < sizeof text &&
               (got = read(out[0], text + length, sizeof text - 1 - length)) > 0)
            length += static_cast<std::size_t>(got);
        int status = 0;
        waitpid(pid, &status, 0);
        times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                   std::sscanf(text, "%lf %lf %lf %lf %lf %lf", &times.main, &times.gameStart,
                               &times.gameEnd, &times.drawStart, &times.presented,
                               &times.homeTakesTouches) == 6;
    }
    close(out[0]);
    return times;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    double inProcess = 0, host = 0, game = 0, draw = 0;
    for (auto _ : state) {
        Clock::time_point spawned;
        const ChildTimes times = SpawnChild(spawned, kFirstFrameFlag);
        if (!times.ok) {
            state.SkipWithError("the game did not draw its first frame");
            return;
        }
        state.SetIterationTime(times.presented - Seconds(spawned));
        inProcess += times.presented - times.main;
        host += times.gameStart - times.main;
        game += times.gameEnd - times.gameStart;
        draw += times.presented - times.drawStart;
    }
    const auto perRun = [](double seconds) {
        return benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    };
    state.counters["in_process_ms"] = perRun(inProcess);
    state.counters["host_ms"] = perRun(host);
    state.counters["game_ms"] = perRun(game);
    state.counters["draw_ms"] = perRun(draw);
}
// One process a run; the statistics are over the runs.
BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);

void BM_StartToHomeTakingTouches(benchmark::State& state) {
    double firstFrame = 0;
    for (auto _ : state) {
        Clock::time_point spawned;
        const ChildTimes times = SpawnChild(spawned, kHomeFlag);
        if (!times.ok) {
            state.SkipWithError("the home screen never took touches");
            return;
        }
        state.SetIterationTime(times.homeTakesTouches - Seconds(spawned) - kLoadingSeconds);
        firstFrame += times.presented - Seconds(spawned);
    }
    state.counters["first_frame_ms"] =
        benchmark::Counter(firstFrame * 1000, benchmark::Counter::kAvgIterations);
}
// The time reported is after the loading second.
BENCHMARK(BM_StartToHomeTakingTouches)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kFirstFrameFlag) == 0) return RunChild(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], kHomeFlag) == 0) return RunChild(argv[2], true);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    // A returning player's store: the first run writes the first-run defaults.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tp_startup_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    g_prefs = (folder / "prefs.sqlite3").string();
    Clock::time_point ignored;
    SpawnChild(ignored, kFirstFrameFlag);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
