// Arbitrary values under the keys of a saved-game slot, resumed into the play
// screen of a running game as entering the mode would: the slot is resumed or a
// new deal is dealt in its place, never half of one. Whatever was stored, every
// card value lies in exactly one place (a tableau card not played, the stock or
// the waste), and stays so through a draw, a play and taking back every move.
//
// Input: the slot digit (0 Arcade, 1 Classis, 2 Daily) on the first line, then
// "MOVE", "TIMEPLAY", "CARDLEFT", "CARDRIGHT", "CARDALL", "MAPLEVEL" and
// "UNDODATA" a line each (fuzz_input.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "deal/deal_state.h"
#include "deal/shuffle.h"
#include "fuzz_game.h"
#include "fuzz_input.h"
#include "play/card_controller.h"
#include "play/play_game_controller.h"
#include "records/player_progress.h"
#include "records/saved_deal.h"
#include "shell/scene_manager.h"

namespace {

constexpr std::string_view kSlotKeys[] = {tp::kMoveKey,      tp::kTimePlayKey, tp::kCardLeftKey,
                                          tp::kCardRightKey, tp::kCardAllKey,  tp::kMapLevelKey,
                                          tp::kUndoDataKey};

bool EveryCardOnce(const tp::DealState& deal) {
    std::array<int, tp::kDeckSize> seen{};
    const auto count = [&seen](int value) {
        if (value < 0 || value >= tp::kDeckSize) return false;
        ++seen[static_cast<std::size_t>(value)];
        return true;
    };
    for (std::size_t i = 0; i < deal.tableau.size(); ++i)
        if (!deal.removed[i] && !count(deal.tableau[i])) return false;
    for (const int value : deal.stock)
        if (!count(value)) return false;
    for (const int value : deal.waste)
        if (!count(value)) return false;
    for (const int times : seen)
        if (times != 1) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tp;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = fuzz::Lines(text);
    const int slot =
        !lines.empty() && !lines[0].empty() ? static_cast<unsigned char>(lines[0][0]) % 3 : 1;

    fuzz::FuzzGame& fuzzGame = fuzz::SharedGame();
    Game& game = *fuzzGame.game;
    Preferences& prefs = fuzzGame.host.Prefs();
    prefs.SetInt(SlotKey(kSaveKey, slot), 1);
    for (std::size_t i = 0; i < std::size(kSlotKeys); ++i)
        fuzz::Store(prefs, SlotKey(kSlotKeys[i], slot), lines, i + 1);

    PlayGameController& play = game.playGameController();
    game.progress().EnterMode(static_cast<GameMode>(slot));
    play.ShowPlayGame(false, true);
    // Few frames: the moves are made and checked on the model at once, and the
    // flights they start may still be in the air (as under a quick finger).
    fuzzGame.host.Frames(2);
    fuzz::Check(EveryCardOnce(play.Deal()));

    play.OnDrawClick();
    fuzzGame.host.Frames(2);
    fuzz::Check(EveryCardOnce(play.Deal()));
    const std::vector<int> playable = PlayableCards(play.Deal());
    if (!playable.empty()) {
        play.OnCardClick(*play.Elements().allCardList[static_cast<std::size_t>(playable.front())]);
        fuzzGame.host.Frames(2);
        fuzz::Check(EveryCardOnce(play.Deal()));
    }
    for (std::size_t taken = play.Deal().history.size() + 1; taken > 0; --taken) {
        play.Undo();
        fuzzGame.host.Frames(1);
        fuzz::Check(EveryCardOnce(play.Deal()));
    }
    fuzzGame.Seconds(1.2);  // the flights land; a last play's spin, a win or a loss
    fuzz::Check(EveryCardOnce(play.Deal()));
    play.OnButtonBackClick();
    fuzzGame.host.Frames(1);
    fuzz::Check(!fuzzGame.host.QuitRequested());
    return 0;
}
