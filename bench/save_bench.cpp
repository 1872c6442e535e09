// The durable save after a play, on a real file: the deal's keys written as
// one group into the SQLite preferences, synced once. Beside it, side by side
// in one run, what the same save costs when every key rewrites a whole
// preferences text file and syncs it, and what a play cost when it saved
// twice (at the touch and again when its card landed). The files go in the
// working directory (or TP_BENCH_DIR): on a RAM disk a sync costs nothing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/sqlite_prefs.h"
#include "records/saved_deal.h"
#include "records/saved_game.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDirectory() {
    const char* chosen = std::getenv("TP_BENCH_DIR");
    return chosen ? fs::path(chosen) : fs::current_path();
}

// A deal part-way through: 17 plays and draws made, 20 cards on the tableau.
tp::SavedDeal DealInProgress(int moves) {
    tp::SavedDeal deal;
    deal.moves = moves;
    deal.time = 95;
    for (int v = 0; v < 28; ++v) deal.tableau.push_back({v, v >= 8});
    for (int v = 28; v < 46; ++v) deal.stock.push_back(v);
    for (int v = 46; v < 52; ++v) deal.waste.push_back(v);
    for (int i = 0; i < 17; ++i) {
        tp::SavedUndoRecord record;
        record.type = i % 3 == 0 ? tp::kUndoDraw : 0;
        record.hasFirst = i % 3 != 0;
        record.firstValue = i;
        deal.undo.push_back(record);
    }
    return deal;
}

// The rest of a played-through preferences file: the level table, the best
// times, the calendar and some sixty small keys.
void FillLikeAPlayer(tp::Preferences& prefs) {
    prefs.SetString("USER_DATA", std::string(1800, '1'));
    prefs.SetString("Calendar", std::string(400, '0'));
    for (int i = 0; i < 60; ++i) prefs.SetInt("KEY_" + std::to_string(i), i * 37);
}

void SaveAfterPlay(benchmark::State& state, int savesPerPlay) {
    const fs::path path = BenchDirectory() / "save_bench.sqlite3";
    fs::remove(path);
    auto opened = tp::SqlitePrefs::Open(path.string());
    if (!opened) {
        state.SkipWithError(opened.Failure().message.c_str());
        return;
    }
    auto prefs = opened.Take();
    FillLikeAPlayer(*prefs);
    int moves = 0;
    for (auto _ : state)
        for (int save = 0; save < savesPerPlay; ++save)
            tp::WriteSavedDeal(*prefs, 1, DealInProgress(++moves));
    prefs.reset();
    fs::remove(path);
    fs::remove(path.string() + "-wal");
    fs::remove(path.string() + "-shm");
}

void BM_SaveAfterPlay(benchmark::State& state) {
    SaveAfterPlay(state, 1);
}
BENCHMARK(BM_SaveAfterPlay)->Unit(benchmark::kMicrosecond)->UseRealTime();

// How a play was saved before: once at the touch, once when its card landed.
void BM_SaveAfterPlayTwice(benchmark::State& state) {
    SaveAfterPlay(state, 2);
}
BENCHMARK(BM_SaveAfterPlayTwice)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The plain alternative: the whole file as text, rewritten into a new file,
// synced and renamed over the old one for each key the save changes.
bool RewriteAndSync(const fs::path& path, const std::string& text) {
    const std::string next = path.string() + ".new";
    const int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return written && synced && std::rename(next.c_str(), path.string().c_str()) == 0;
}

void BM_RewriteWholeFilePerKey(benchmark::State& state) {
    const fs::path path = BenchDirectory() / "save_bench.txt";
    std::string rest =
        "USER_DATA=" + std::string(1800, '1') + "\nCalendar=" + std::string(400, '0') + "\n";
    for (int i = 0; i < 60; ++i)
        rest += "KEY_" + std::to_string(i) + "=" + std::to_string(i * 37) + "\n";
    const tp::SavedDeal deal = DealInProgress(17);
    const std::vector<std::string> keys = {"SAVE1",      "MOVE1",    "TIMEPLAY1", "CARDLEFT1",
                                           "CARDRIGHT1", "CARDALL1", "MAPLEVEL1", "UNDODATA1"};
    const std::string values = tp::FormatCardList(deal.stock) + tp::FormatCardList(deal.waste) +
                               tp::FormatTableau(deal.tableau) + tp::FormatUndoData(deal.undo);
    for (auto _ : state) {
        std::string text = rest;
        for (const std::string& key : keys) {
            text += key + "=" + values.substr(0, 40) + "\n";
            if (!RewriteAndSync(path, text)) {
                state.SkipWithError("cannot write the text file");
                return;
            }
        }
    }
    fs::remove(path);
}
BENCHMARK(BM_RewriteWholeFilePerKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
