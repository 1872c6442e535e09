// The whole game on the headless host, past its loading screen, with helpers
// that set a deal up in an exact position: the position is written into the
// mode's saved-game slot and resumed, the way the game itself restores a deal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "platform/scene/screen_visibility.h"
#include "play/card_controller.h"
#include "play/play_game_controller.h"
#include "records/how_to_play_record.h"
#include "records/player_progress.h"
#include "records/saved_game.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"

namespace tp {

// The card value of a rank (1 to 13) and a suit (0 to 3).
constexpr int V(int rank, int suit = 0) {
    return (rank - 1) * 4 + suit;
}

// Indexes of the standard tableau: the base row 0-9 (free at the start), the
// rows of 9 and 6 above it, the peaks 25-27, then the stock and waste views.
inline constexpr int kTableau = 28;
inline constexpr int kStockView = 28;
inline constexpr int kWasteView = 29;

// A position of a deal. Cards not named take the smallest values left; the
// values left after that go to the bottom of the stock (or of the waste).
// Removed cards' values lie on the waste under `waste`.
struct Arrangement {
    std::map<int, int> cards;  // tableau index -> value
    std::set<int> removed;     // tableau indexes
    std::vector<int> waste;    // bottom first; the last is the waste card
    std::vector<int> stock;    // top first
    bool leftoversToWaste = false;
    int moves = 1;
    int time = 0;
    int mapLevel = 0;
    std::vector<SavedUndoRecord> undo = {SavedUndoRecord{}};  // the first draw

    SavedDeal Build() const {
        std::set<int> used;
        for (const auto& [index, value] : cards) used.insert(value);
        used.insert(waste.begin(), waste.end());
        used.insert(stock.begin(), stock.end());
        std::vector<int> free;
        for (int v = 0; v < 52; ++v)
            if (!used.count(v)) free.push_back(v);
        auto take = [&free] {
            const int v = free.front();
            free.erase(free.begin());
            return v;
        };
        SavedDeal deal;
        deal.moves = moves;
        deal.time = time;
        deal.mapLevel = mapLevel;
        for (int i = 0; i < kTableau; ++i) {
            const auto named = cards.find(i);
            deal.tableau.push_back(
                {named != cards.end() ? named->second : take(), !removed.count(i)});
        }
        if (leftoversToWaste) deal.waste = free;
        for (int i : removed) deal.waste.push_back(deal.tableau[static_cast<std::size_t>(i)].value);
        deal.waste.insert(deal.waste.end(), waste.begin(), waste.end());
        deal.stock = stock;
        if (!leftoversToWaste) deal.stock.insert(deal.stock.end(), free.begin(), free.end());
        deal.undo = undo;
        return deal;
    }
};

// A position with these tableau cards, this waste and these cards on top of the
// stock.
inline Arrangement Deal(std::map<int, int> cards, std::vector<int> waste,
                        std::vector<int> stock = {}) {
    Arrangement position;
    position.cards = std::move(cards);
    position.waste = std::move(waste);
    position.stock = std::move(stock);
    return position;
}

// One card left, the last peak, playable on the waste card: a deal one play
// from its win, on the Arcade level `mapLevel` when played in Arcade.
inline Arrangement NearlyWon(int mapLevel) {
    Arrangement position;
    position.cards = {{25, V(3)}};
    for (int i = 0; i < kTableau; ++i)
        if (i != 25) position.removed.insert(i);
    position.waste = {V(2)};
    position.leftoversToWaste = true;
    position.mapLevel = mapLevel;
    return position;
}

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessOptions options;
        options.dataDirectory = TP_SOURCE_DIR "/data";
        m_host = std::make_unique<HeadlessHost>(options);
        MarkHowToPlayClosed(m_host->Prefs());  // a player who has seen how to play
        Restart();
    }

    // The game made (again) on the same store, past its loading screen, with
    // its game-wide values adjusted when `adjust` is given.
    void Restart(const std::function<void(ShellConfig&)>& adjust = nullptr) {
        m_game.reset();
        auto made = Game::Create(m_host->GetPlatform(), adjust);
        ASSERT_TRUE(made.Ok()) << made.Failure().message;
        m_game = made.Take();
        Seconds(1.1);
    }

    void TearDown() override {
        m_game.reset();
        m_host.reset();
    }

    PlayGameController& Play() { return m_game->playGameController(); }
    SceneManager& Manager() { return m_game->sceneManager(); }
    PlayerProgress& Progress() { return m_game->progress(); }
    Preferences& Prefs() { return m_host->Prefs(); }
    CardController& Card(int index) {
        return *Play().Elements().allCardList[static_cast<std::size_t>(index)];
    }

    void Seconds(double seconds) { m_host->Frames(std::llround(seconds * m_host->Fps())); }
    void Frames(int count) { m_host->Frames(count); }

    // Enters Classis from the home screen and lets the deal animation end.
    void EnterClassis() {
        m_game->homeController().OnButtonClassisClick();
        Seconds(2.5);
    }

    // Plays `position` in the mode in force (Classis unless set), with the clock
    // stopped so that times stay as set.
    void Arrange(const Arrangement& position, int mode = SceneManager::Classis) {
        Progress().EnterMode(static_cast<SceneManager::GameMode>(mode));
        m_game->homeController().HideHome();
        Play().ShowPlayGame(true, false);
        WriteSavedDeal(Prefs(), mode, position.Build());
        ASSERT_TRUE(Play().LoadGame());
        Play().StopTimeCount();
        Frames(1);
    }

    int Saved(std::string_view key) { return Prefs().GetInt(SlotKey(key, Progress().Slot())); }
    std::string SavedText(std::string_view key) {
        return Prefs().GetString(SlotKey(key, Progress().Slot()));
    }

    // Every card value once across the tableau, the stock and the waste.
    bool EveryCardOnce() {
        const std::vector<int> stock = Play().CardLeftValue();
        std::multiset<int> values(stock.begin(), stock.end());
        values.insert(Play().CardRightValue().begin(), Play().CardRightValue().end());
        for (int i = 0; i < kTableau; ++i)
            if (!Card(i).IsRemoved()) values.insert(Card(i).realIndex);
        if (values.size() != 52) return false;
        for (int v = 0; v < 52; ++v)
            if (values.count(v) != 1) return false;
        return true;
    }

    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
};

}  // namespace tp
