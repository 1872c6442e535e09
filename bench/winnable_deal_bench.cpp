// What the two helps cost the player: a new deal with winnable deals only, timed
// one by one on the whole game (the median, the 99th percentile and the worst
// of a long run of deals), beside a new deal without it; and the answer of the
// hint that leads to a win on the positions of many deals played at random.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "backends/headless/headless_host.h"
#include "deal/deal_state.h"
#include "game/game.h"
#include "platform/random.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "records/play_options.h"
#include "shell/home_controller.h"
#include "solver/analysis.h"
#include "solver/smart_hint.h"

namespace {

constexpr int kDeals = 2000;

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

void ReportSpread(benchmark::State& state, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
}

// NewGame on the Classis screen, kDeals times in a row, each call timed.
void NewGames(benchmark::State& state, bool winnableOnly) {
    tp::HeadlessOptions options;
    options.seed = 2024;
    options.dataDirectory = TP_BENCH_DATA_DIR;
    tp::HeadlessHost host(options);
    tp::MarkHowToPlayClosed(host.Prefs());  // a player who has seen how to play
    auto made = tp::Game::Create(host.GetPlatform());
    if (!made) {
        state.SkipWithError(made.Failure().message.c_str());
        return;
    }
    std::unique_ptr<tp::Game> game = made.Take();
    host.Frames(66);
    tp::SetOption(host.Prefs(), tp::kWinnableOnlyKey, winnableOnly);
    game->homeController().OnButtonClassisClick();
    tp::PlayGameController& play = game->playGameController();
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int deal = 0; deal < kDeals; ++deal) {
            const auto begin = std::chrono::steady_clock::now();
            play.NewGame();
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - begin));
        }
    }
    ReportSpread(state, times);
}

void BM_NewGameWinnableOnly(benchmark::State& state) {
    NewGames(state, true);
}
BENCHMARK(BM_NewGameWinnableOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NewGame(benchmark::State& state) {
    NewGames(state, false);
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Deals played out by random moves, the hint's advice timed at every position
// on the way: random play reaches the lost and tangled positions a search
// finds hardest.
void BM_SmartHintOnPlayedPositions(benchmark::State& state) {
    const tp::TableauLayout layout = tp::StandardLayout();
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        tp::Random moves(5);
        for (int index = 0; index < 400; ++index) {
            const tp::Position start =
                tp::DealStartPosition(layout, tp::AnalysisDealSeed(11, index));
            tp::DealState deal = tp::StartDeal(layout, start.tableauValues, start.stock);
            deal.waste.push_back(start.wasteTop);
            while (!tp::IsWon(deal) && !tp::IsLost(deal)) {
                const auto begin = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(tp::AdviseMove(deal));
                times.push_back(Milliseconds(std::chrono::steady_clock::now() - begin));
                const std::vector<int> plays = tp::PlayableCards(deal);
                const int pick = moves.Range(0, static_cast<int>(plays.size()) + 1);
                if (pick < static_cast<int>(plays.size()) || !tp::Draw(deal))
                    tp::Play(deal, plays[static_cast<std::size_t>(
                                       std::min<int>(pick, static_cast<int>(plays.size()) - 1))]);
            }
        }
    }
    state.counters["positions"] = static_cast<double>(times.size());
    ReportSpread(state, times);
}
BENCHMARK(BM_SmartHintOnPlayedPositions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
