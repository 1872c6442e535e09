// The statistics: reading a damaged text figure by figure, and a deal's life
// (counted once when first played, abandoned, won, lost, reset) in the store.
#include "records/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "platform/store/memory_prefs.h"

namespace tp {
namespace {

TEST(StatisticsText, WhatIsWrittenReadsBack) {
    const ModeStatistics stats{5, 3, 1, 2, 95, 400, 1, 2};
    const std::string text = FormatStatistics(stats);
    EXPECT_EQ(text,
              "played=5;won=3;streak=1;bestStreak=2;bestSeconds=95;winnableOnly=1;anyDeal=2;"
              "totalSeconds=400");
    EXPECT_EQ(ParseStatistics(text), stats);
    EXPECT_EQ(ParseStatistics(""), ModeStatistics{});
}

TEST(StatisticsText, ABadFigureReadsAsZeroAndTheOthersStand) {
    struct Case {
        const char* text;
        int played;
        int won;
    };
    const Case cases[] = {
        {"played=x;won=3", 0, 3},
        {"played=-4;won=3", 0, 3},
        {"played= 4;won=3", 0, 3},
        {"played=4.5;won=3", 0, 3},
        {"played=2147483648;won=3", 0, 3},
        {"played=2147483647;won=3", INT_MAX, 3},
        {"played=;won=3", 0, 3},
        {"played;won=3", 0, 3},
        {"won=3", 0, 3},
        {"played=4;played=9;won=3", 4, 3},
        {"colour=blue;;played=4;won=3;", 4, 3},
        {"played=4=4;won=3", 0, 3},
        {"\xff\xfe;won=3", 0, 3},
    };
    for (const Case& c : cases) {
        const ModeStatistics stats = ParseStatistics(c.text);
        EXPECT_EQ(stats.played, c.played) << c.text;
        EXPECT_EQ(stats.won, c.won) << c.text;
    }
    EXPECT_EQ(ParseStatistics("totalSeconds=99999999999999999999").totalSeconds, 0);
}

TEST(StatisticsText, AverageAndWinRate) {
    ModeStatistics stats;
    EXPECT_EQ(AverageSeconds(stats), 0);
    EXPECT_EQ(WinPercent(stats), 0);
    stats.played = 3;
    stats.won = 2;
    stats.totalSeconds = 201;
    EXPECT_EQ(AverageSeconds(stats), 101);  // 100.5 rounds up
    EXPECT_EQ(WinPercent(stats), 66);
    stats.played = 1;  // a damaged count never shows more than every deal won
    EXPECT_EQ(WinPercent(stats), 100);
}

// A store that remembers whether each write came inside a group of writes.
class GroupedPrefs final : public Preferences {
public:
    bool HasKey(std::string_view key) override { return m_store.HasKey(key); }
    int GetInt(std::string_view key) override { return m_store.GetInt(key); }
    std::string GetString(std::string_view key) override { return m_store.GetString(key); }
    void SetInt(std::string_view key, int value) override {
        Wrote();
        m_store.SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Wrote();
        m_store.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        Wrote();
        m_store.DeleteKey(key);
    }
    void BeginTransaction() override {
        if (m_depth++ == 0) ++groups;
        m_store.BeginTransaction();
    }
    void CommitTransaction() override {
        --m_depth;
        m_store.CommitTransaction();
    }
    void RollbackTransaction() override {
        --m_depth;
        m_store.RollbackTransaction();
    }

    int groups = 0;
    int writesOutsideGroups = 0;

private:
    void Wrote() {
        if (m_depth == 0) ++writesOutsideGroups;
    }
    MemoryPrefs m_store;
    int m_depth = 0;
};

class DealLife : public testing::Test {
protected:
    ModeStatistics Stats(GameMode mode = Classis) { return ReadStatistics(m_prefs, mode); }

    // A deal dealt, played and ended in `mode`.
    void Win(int seconds, GameMode mode = Classis) {
        NoteDealDealt(m_prefs, mode);
        NoteDealPlayed(m_prefs, mode);
        NoteDealWon(m_prefs, mode, seconds);
    }
    void Lose(GameMode mode = Classis) {
        NoteDealDealt(m_prefs, mode);
        NoteDealPlayed(m_prefs, mode);
        NoteDealLost(m_prefs, mode);
    }

    GroupedPrefs m_prefs;
};

TEST_F(DealLife, WinsLossesAndStreaks) {
    Win(100);
    Win(80);
    Lose();
    Win(120);
    const ModeStatistics stats = Stats();
    EXPECT_EQ(stats.played, 4);
    EXPECT_EQ(stats.won, 3);
    EXPECT_EQ(stats.streak, 1);
    EXPECT_EQ(stats.bestStreak, 2);
    EXPECT_EQ(stats.bestSeconds, 80);
    EXPECT_EQ(AverageSeconds(stats), 100);
    EXPECT_EQ(stats.wonAnyDeal, 3);
    // Each mode keeps its own figures.
    EXPECT_EQ(Stats(Arcade), ModeStatistics{});
    EXPECT_EQ(Stats(Daily), ModeStatistics{});
}

TEST_F(DealLife, ADealCountsOnceHoweverOftenItIsPlayed) {
    NoteDealDealt(m_prefs, Daily);
    EXPECT_EQ(Stats(Daily).played, 0);  // dealt, but no card moved by the player yet
    for (int move = 0; move < 5; ++move) NoteDealPlayed(m_prefs, Daily);
    EXPECT_EQ(Stats(Daily).played, 1);
    NoteDealWon(m_prefs, Daily, 60);
    EXPECT_EQ(Stats(Daily).played, 1);
    EXPECT_EQ(Stats(Daily).won, 1);
}

TEST_F(DealLife, AnAbandonedDealIsLostAndALostOneIsNotLostAgain) {
    Win(50);
    NoteDealDealt(m_prefs, Classis);
    NoteDealPlayed(m_prefs, Classis);
    NoteDealDealt(m_prefs, Classis);  // a new deal over the one in progress
    EXPECT_EQ(Stats().played, 2);
    EXPECT_EQ(Stats().won, 1);
    EXPECT_EQ(Stats().streak, 0);

    Lose();
    NoteDealDealt(m_prefs, Classis);  // the deal after the loss
    EXPECT_EQ(Stats().played, 3);
    // A deal dealt and replaced before the player moved counts not at all.
    NoteDealDealt(m_prefs, Classis);
    EXPECT_EQ(Stats().played, 3);
}

TEST_F(DealLife, ClassisWinsAreCountedByTheOptionTheDealWasDealtWith) {
    m_prefs.SetInt("WINNABLE_ONLY", 1);
    NoteDealDealt(m_prefs, Classis);
    m_prefs.SetInt("WINNABLE_ONLY", 0);  // turned off during the deal
    NoteDealPlayed(m_prefs, Classis);
    NoteDealWon(m_prefs, Classis, 70);
    Win(90);
    EXPECT_EQ(Stats().wonWinnableOnly, 1);
    EXPECT_EQ(Stats().wonAnyDeal, 1);
}

TEST_F(DealLife, AnEndedDealNeverCountedIsCountedAsPlayed) {
    // A deal saved before statistics were kept ends: it was played all the same.
    NoteDealWon(m_prefs, Arcade, 40);
    NoteDealLost(m_prefs, Daily);
    EXPECT_EQ(Stats(Arcade).played, 1);
    EXPECT_EQ(Stats(Arcade).won, 1);
    EXPECT_EQ(Stats(Daily).played, 1);
    EXPECT_EQ(Stats(Daily).won, 0);
}

TEST_F(DealLife, AMalformedFigureIsRepairedAtTheNextWriteAndNothingElseIsLost) {
    Win(100);
    Win(60);
    m_prefs.SetString(StatisticsKey(Classis),
                      "played=2;won=2;streak=two;bestStreak=2;bestSeconds=60;totalSeconds=160;"
                      "winnableOnly=0;anyDeal=2");
    EXPECT_EQ(Stats().streak, 0);
    Win(40);
    EXPECT_EQ(m_prefs.GetString(StatisticsKey(Classis)),
              "played=3;won=3;streak=1;bestStreak=2;bestSeconds=40;winnableOnly=0;anyDeal=3;"
              "totalSeconds=200");
    // A key of the wrong kind reads as nothing, and so does a damaged mark.
    m_prefs.SetInt(StatisticsKey(Daily), 7);
    m_prefs.SetString(DealMarkKey(Daily), "counted");
    EXPECT_EQ(Stats(Daily), ModeStatistics{});
    NoteDealDealt(m_prefs, Daily);
    EXPECT_EQ(Stats(Daily).played, 0);
}

TEST_F(DealLife, ResetEmptiesEveryModeAndTheDealInProgressCountsWhenItEnds) {
    Win(30, Arcade);
    Win(30, Daily);
    NoteDealDealt(m_prefs, Classis);
    NoteDealPlayed(m_prefs, Classis);
    ResetStatistics(m_prefs);
    for (const GameMode mode : {Arcade, Classis, Daily}) EXPECT_EQ(Stats(mode), ModeStatistics{});
    NoteDealPlayed(m_prefs, Classis);  // a move after the reset
    NoteDealWon(m_prefs, Classis, 45);
    EXPECT_EQ(Stats().played, 1);
    EXPECT_EQ(Stats().won, 1);
}

TEST_F(DealLife, EveryChangeIsOneGroupOfWrites) {
    const auto groupsOf = [this](auto change) {
        const int before = m_prefs.groups;
        change();
        return m_prefs.groups - before;
    };
    EXPECT_EQ(groupsOf([this] { NoteDealDealt(m_prefs, Classis); }), 1);
    EXPECT_EQ(groupsOf([this] { NoteDealPlayed(m_prefs, Classis); }), 1);
    EXPECT_EQ(groupsOf([this] { NoteDealPlayed(m_prefs, Classis); }), 0);  // nothing to write
    EXPECT_EQ(groupsOf([this] { NoteDealDealt(m_prefs, Classis); }), 1);   // abandoned and dealt
    EXPECT_EQ(groupsOf([this] { NoteDealWon(m_prefs, Classis, 20); }), 1);
    EXPECT_EQ(groupsOf([this] { ResetStatistics(m_prefs); }), 1);
    EXPECT_EQ(m_prefs.writesOutsideGroups, 0);
}

// Each mode's longest run has a key of its own: a bad value reads as 0, costs
// nothing else, and the next longer run replaces it; a shorter one never does.
TEST_F(DealLife, TheLongestRunIsTheLongestNotedAndABadValueReadsAsZero) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> store;
        int read;
    };
    const Case cases[] = {
        {"missing", [](Preferences&) {}, 0},
        {"stored", [](Preferences& p) { p.SetInt(LongestRunKey(Daily), 7); }, 7},
        {"negative", [](Preferences& p) { p.SetInt(LongestRunKey(Daily), -3); }, 0},
        {"text", [](Preferences& p) { p.SetString(LongestRunKey(Daily), "12"); }, 0},
    };
    for (const Case& c : cases) {
        GroupedPrefs store;
        c.store(store);
        store.SetString(StatisticsKey(Daily), "played=4;won=2");
        EXPECT_EQ(ReadStatistics(store, Daily).longestRun, c.read) << c.name;
        NoteLongestRun(store, Daily, 5);
        EXPECT_EQ(ReadLongestRun(store, Daily), std::max(c.read, 5)) << c.name;
        NoteLongestRun(store, Daily, 3);
        EXPECT_EQ(ReadLongestRun(store, Daily), std::max(c.read, 5)) << c.name;
        EXPECT_EQ(ReadStatistics(store, Daily).played, 4) << c.name << ": nothing else lost";
        EXPECT_EQ(ReadLongestRun(store, Arcade), 0) << c.name << ": each mode its own";
    }
    EXPECT_EQ(LongestRunKey(Classis), "STATS_CLASSIS_RUN");
    NoteLongestRun(m_prefs, Classis, 9);
    EXPECT_EQ(Stats().longestRun, 9);
    Win(30);
    EXPECT_EQ(Stats().longestRun, 9) << "the other figures' writes keep it";
    ResetStatistics(m_prefs);
    EXPECT_EQ(Stats().longestRun, 0);
}

}  // namespace
}  // namespace tp
