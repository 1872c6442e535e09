// Writes the seed corpus of the fuzz targets from real play: a headless game
// plays deals in every mode (the winning line the solver finds, or draws to the
// end), and after every move the values the game stored are written out as the
// inputs of the targets that read them. Files are named by a hash of their
// content, so a value written twice is one seed.
//
// Usage: fuzz_corpus_writer OUTDIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "daily/daily_controller.h"
#include "fuzz_game.h"
#include "fuzz_input.h"
#include "play/play_game_controller.h"
#include "records/daily_calendar.h"
#include "records/player_progress.h"
#include "records/reward_data.h"
#include "records/saved_deal.h"
#include "records/statistics.h"
#include "records/user_data.h"
#include "solver/deal_position.h"
#include "solver/solver.h"

namespace {

namespace fs = std::filesystem;
using namespace tp;

class CorpusWriter {
public:
    CorpusWriter(fs::path root, fuzz::FuzzGame& game) : m_root(std::move(root)), m_game(game) {}

    void Write(std::string_view target, const std::string& content) {
        const fs::path folder = m_root / std::string(target);
        fs::create_directories(folder);
        char name[32];
        std::snprintf(name, sizeof name, "%016zx", std::hash<std::string>{}(content));
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    // Everything the game has stored so far, as the input of each target. The
    // slot resumed into a running game is the slow target: it gets the slot
    // only when `withSlot`, so that its seeds run in a few seconds.
    void Snapshot(int slot, bool withSlot = true) {
        Preferences& prefs = m_game.host.Prefs();
        if (withSlot) {
            std::string slotInput = std::to_string(slot);
            for (std::string_view key : {kMoveKey, kTimePlayKey, kCardLeftKey, kCardRightKey,
                                         kCardAllKey, kMapLevelKey, kUndoDataKey})
                slotInput += "\n" + fuzz::LineOf(prefs, SlotKey(key, slot));
            Write("saved_slot_fuzz", slotInput);
        }
        for (std::string_view key : {kCardLeftKey, kCardRightKey, kCardAllKey, kUndoDataKey})
            Write("saved_deal_fuzz", prefs.GetString(SlotKey(key, slot)));
        Write("user_data_fuzz", prefs.GetString(kUserDataKey));
        Write("reward_data_fuzz", prefs.GetString(kRewardDataKey));
        Write("daily_calendar_fuzz", prefs.GetString(kCalendarKey));
        std::string summary;
        for (std::string_view key : {kDataGameArcadeKey, kDataGameClassisKey, kDataGameDailyKey})
            summary += prefs.GetString(key) + "\n";
        Write("summary_keys_fuzz", summary);
        Write("saved_deal_fuzz", prefs.GetString(kDataGameArcadeKey));
        for (GameMode mode : {Arcade, Classis, Daily})
            Write("statistics_fuzz", prefs.GetString(StatisticsKey(mode)));
    }

private:
    fs::path m_root;
    fuzz::FuzzGame& m_game;
};

// Plays one deal of the mode in force to its end, snapshotting after each move;
// whether the deal ended (a deal left unfinished would be resumed by the next).
bool PlayOneDeal(fuzz::FuzzGame& game, CorpusWriter& corpus, int slot) {
    PlayGameController& play = game.game->playGameController();
    play.ShowPlayGame(false, true);
    // The deal animation ends with the first card turned onto the waste: the
    // solver's line starts from there.
    for (int frame = 0;
         frame < 10 * game.host.Fps() && (play.Deal().waste.empty() || play.IsBlock()); ++frame)
        game.host.Frame();
    game.Seconds(0.5);
    corpus.Snapshot(slot);

    const DealState& deal = play.Deal();
    const SolveResult solved = Solve(deal.layout, PositionOf(deal), 2'000'000);
    std::vector<int> line = solved.line;
    if (solved.outcome != SolveResult::Outcome::Winnable) line.assign(deal.stock.size(), kDrawMove);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kDrawMove)
            play.OnDrawClick();
        else
            play.OnCardClick(*play.Elements().allCardList[static_cast<std::size_t>(line[i])]);
        game.Seconds(0.5);
        corpus.Snapshot(slot, i + 1 == line.size() / 2);
    }
    game.Seconds(3);  // the win or the loss, and what it records
    corpus.Snapshot(slot);
    const bool ended = play.Session().EndRecorded();
    play.OnButtonBackClick();
    game.Seconds(0.5);
    return ended;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpus_writer OUTDIR\n");
        return 2;
    }
    fuzz::FuzzGame game;
    CorpusWriter corpus(argv[1], game);
    PlayerProgress& progress = game.game->progress();
    corpus.Snapshot(1);  // a fresh install

    int unfinished = 0;
    progress.EnterMode(Classis);
    for (int deal = 0; deal < 3; ++deal) unfinished += !PlayOneDeal(game, corpus, Classis);
    // Six Arcade levels: the fifth is a gift level, whose win is a reward.
    progress.EnterMode(Arcade);
    progress.SelectLevel(0);
    for (int level = 0; level < 6; ++level) unfinished += !PlayOneDeal(game, corpus, Arcade);
    progress.EnterMode(Daily);
    for (int deal = 0; deal < 2; ++deal) unfinished += !PlayOneDeal(game, corpus, Daily);

    // The game writes the summary keys empty; older saves kept the Arcade level
    // in the first field and the daily day in the seventh. One seed holds the
    // level and the day the game is at now in that form.
    corpus.Write("summary_keys_fuzz",
                 std::to_string(progress.LevelsOnPage()) + "*0*0\n0\n0*0*0*0*0*0*" +
                     std::to_string(game.game->dailyController().getCurrentDaily()) + "\n");
    if (unfinished > 0) {
        std::fprintf(stderr, "%d deals did not end: the seeds miss the records of their ends\n",
                     unfinished);
        return 1;
    }
    return 0;
}
