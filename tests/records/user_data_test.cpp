// The player's records: the level table's text and its replacement when unreadable,
// recording Arcade wins page by page, the best times, and the choice keys.
#include "records/user_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/store/memory_prefs.h"

namespace tp {
namespace {

constexpr int kLevelPerMap = 20;
constexpr int kMapNumber = 5;

// A store with a new player's records loaded, and the Arcade position the
// application controller keeps.
class Records : public testing::Test {
protected:
    void SetUp() override {
        m_data.CreateNewDataUser(kLevelPerMap, kMapNumber);
        m_all = m_data.LoadUserData(kLevelPerMap, kMapNumber);
    }

    // What a won Arcade deal does: the level's record takes the win's stars and
    // score, and the win is saved.
    void Win(int level, int time) {
        m_currentLevel = level;
        m_currentMap = level / kLevelsPerPage + 1;
        MapData record = GetMapData(m_all, m_currentLevel);
        record.star = StarsForTime(time, kTimeRate);
        record.score = ScoreForTime(time, kTimeRate);
        m_data.SavePoint(m_all, record, m_currentLevel, m_currentMap, kLevelPerMap, kMapNumber);
    }

    std::string Stored() { return m_prefs.GetString(kUserDataKey); }

    MemoryPrefs m_prefs;
    UserData m_data{m_prefs};
    std::vector<MapData> m_all;
    int m_currentLevel = -1;
    int m_currentMap = 0;
};

TEST(UserDataText, InitialRecords) {
    const std::string text = InitialUserData(kLevelPerMap, kMapNumber);
    EXPECT_EQ(text.size(), 605u);
    EXPECT_EQ(text.substr(0, 19), "*+1-0-0+0-0-0+0-0-0");
    EXPECT_EQ(text.substr(121, 8), "*+0-0-0+");

    const auto parsed = ParseUserData(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Failure().message;
    const std::vector<MapData>& records = parsed.Value();
    ASSERT_EQ(records.size(), 100u);
    EXPECT_EQ(MapCount(records), 5);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i], MakeMapData(static_cast<int>(i % 20) + 1, i == 0 ? 1 : 0, 0, 0));
    }
    EXPECT_EQ(FormatUserData(records), text);

    EXPECT_EQ(InitialUserData(0, 5), "");
    EXPECT_EQ(InitialUserData(20, 0), "");
}

TEST(UserDataText, ReadAsWrittenAndSavedBackUnchanged) {
    const std::string text = "*+1-3-8500+1-2-7500+1-0-0*+0-0-0+1-1-1";
    const auto parsed = ParseUserData(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Failure().message;
    EXPECT_EQ(parsed.Value().size(), 5u);
    EXPECT_EQ(parsed.Value()[1], MakeMapData(2, 1, 2, 7500));
    EXPECT_EQ(parsed.Value()[4], MakeMapData(2, 1, 1, 1));
    EXPECT_EQ(LevelCountOfMap(parsed.Value(), 1), 3);
    EXPECT_EQ(LevelCountOfMap(parsed.Value(), 2), 2);
    EXPECT_EQ(LevelCountOfMap(parsed.Value(), 3), 0);
    EXPECT_EQ(FormatUserData(parsed.Value()), text);

    // Text before the first page or level, and fields after the score, are ignored.
    const auto loose = ParseUserData("x*y+1-2-30-9+0-0-0-");
    ASSERT_TRUE(loose.Ok()) << loose.Failure().message;
    EXPECT_EQ(FormatUserData(loose.Value()), "*+1-2-30+0-0-0");
}

TEST(UserDataText, NegativeValuesAreWrittenReadable) {
    const std::vector<MapData> records = {MakeMapData(1, 1, -2, -1000)};
    EXPECT_EQ(FormatUserData(records), "*+1-0-0");
}

TEST_F(Records, UnreadableTextsAreReplacedByTheInitialRecords) {
    const std::string initial = InitialUserData(kLevelPerMap, kMapNumber);
    for (const std::string_view text :
         {"*+1-2", "*+1-2*", "", "garbage", "*", "*+1-x-0", "*+1-0-99999999999", "*+1--5-0",
          "**+1-0-0", "*+1-0-0*", "*+1-0-0+"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseUserData(text).Ok());
        m_prefs.SetString(kUserDataKey, text);
        m_prefs.SetInt(kCardBackKey, 4);
        EXPECT_EQ(m_data.LoadUserData(kLevelPerMap, kMapNumber), ParseUserData(initial).Value());
        EXPECT_EQ(Stored(), initial);
        EXPECT_EQ(m_data.GetCardBack(), 4);  // nothing else is lost
    }
    // A store whose records were written as a number reads as an empty text.
    m_prefs.SetInt(kUserDataKey, 7);
    EXPECT_EQ(m_data.LoadUserData(kLevelPerMap, kMapNumber).size(), 100u);
    // No pages configured: nothing to load, and loading ends.
    m_prefs.SetString(kUserDataKey, "garbage");
    EXPECT_TRUE(m_data.LoadUserData(20, 0).empty());
}

TEST_F(Records, WinsRecordStarsScoreAndOpenTheNextLevel) {
    Win(0, 95);
    EXPECT_EQ(Stored().substr(0, 23), "*+1-3-8500+1-0-0+0-0-0+");
    EXPECT_EQ(m_currentLevel, 1);
    Win(1, 150);
    EXPECT_EQ(Stored().substr(0, 27), "*+1-3-8500+1-2-7500+1-0-0+0");
    Win(0, 200);  // the last win counts, even a worse one
    EXPECT_EQ(Stored().substr(0, 27), "*+1-1-1000+1-2-7500+1-0-0+0");
    EXPECT_EQ(Stored().size(), 605u + 6);
    EXPECT_EQ(m_prefs.GetInt(kLevelMaxKey), 2);
    EXPECT_EQ(m_data.LoadUserData(kLevelPerMap, kMapNumber), m_all);
}

TEST_F(Records, TheLastLevelOfAPageOpensTheNextPage) {
    Win(19, 100);
    EXPECT_EQ(m_currentLevel, 20);
    EXPECT_EQ(m_currentMap, 1);
    EXPECT_FALSE(GetMapData(m_all, 20).isLock);
    EXPECT_EQ(GetMapData(m_all, 19).star, 3);
    EXPECT_TRUE(GetMapData(m_all, 21).isLock);
    EXPECT_EQ(ParseUserData(Stored()).Value(), m_all);
}

TEST_F(Records, TheLastLevelOfTheLastPageOpensNothing) {
    Win(99, 100);
    EXPECT_EQ(m_currentLevel, 99);
    EXPECT_EQ(m_currentMap, 5);
    EXPECT_EQ(GetMapData(m_all, 99).score, ScoreForTime(100, kTimeRate));
    EXPECT_EQ(ParseUserData(Stored()).Value(), m_all);
    EXPECT_EQ(m_prefs.GetInt(kLevelMaxKey), 99);
}

TEST_F(Records, APageKeyOneBehindIsBroughtUpToTheLevelWon) {
    // A resumed deal of the first level of page 2 computes page 1.
    m_currentLevel = 20;
    m_currentMap = 1;
    MapData record = GetMapData(m_all, m_currentLevel);
    record.star = 2;
    record.score = 7000;
    m_data.SavePoint(m_all, record, m_currentLevel, m_currentMap, kLevelPerMap, kMapNumber);
    EXPECT_EQ(m_currentMap, 2);
    EXPECT_EQ(GetMapData(m_all, 20).score, 7000);
    EXPECT_EQ(GetMapData(m_all, 0).score, 0);
    EXPECT_FALSE(GetMapData(m_all, 21).isLock);
}

TEST_F(Records, AWinOutsideTheTableSavesNothing) {
    m_currentLevel = 3;
    m_currentMap = 9;
    m_data.SavePoint(m_all, NotFoundMapData(), m_currentLevel, m_currentMap, kLevelPerMap,
                     kMapNumber);
    EXPECT_EQ(m_currentLevel, 4);
    EXPECT_EQ(Stored(), InitialUserData(kLevelPerMap, kMapNumber));
    EXPECT_FALSE(m_prefs.HasKey(kLevelMaxKey));

    // The detached record of a missing level matches no record of a real page.
    m_currentLevel = INT_MAX;
    m_currentMap = 1;
    m_data.SavePoint(m_all, NotFoundMapData(), m_currentLevel, m_currentMap, kLevelPerMap,
                     kMapNumber);
    EXPECT_EQ(m_currentLevel, 99);
    EXPECT_EQ(ParseUserData(Stored()).Value(), ParseUserData(InitialUserData(20, 5)).Value());
    EXPECT_EQ(m_prefs.GetInt(kLevelMaxKey), 99);
}

TEST_F(Records, FindingLevelsByGlobalIndex) {
    EXPECT_EQ(GetMapData(m_all, 0), MakeMapData(1, 1, 0, 0));
    EXPECT_EQ(GetMapData(m_all, 21), MakeMapData(2, 0, 0, 0));
    EXPECT_EQ(GetMapData(m_all, 99).level, 20);
    for (const int missing : {-1, 100, 998, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(GetMapData(m_all, missing), MakeMapData(kNoSuchLevel, 1, 1, 1));
    }
    EXPECT_EQ(GetMapData({}, 0).level, kNoSuchLevel);
    EXPECT_EQ(FindMapData(m_all, 100), nullptr);
    FindMapData(m_all, 21)->star = 2;  // the table's own record
    EXPECT_EQ(m_all[21].star, 2);

    // Pages count 20 levels each in the index, however many they hold.
    const std::vector<MapData> shortPages = ParseUserData("*+1-3-10+1-0-0*+1-2-20+0-0-0").Value();
    EXPECT_EQ(GetMapData(shortPages, 1), MakeMapData(2, 1, 0, 0));
    EXPECT_EQ(GetMapData(shortPages, 20), MakeMapData(1, 1, 2, 20));
    EXPECT_EQ(GetMapData(shortPages, 21), MakeMapData(2, 0, 0, 0));
    for (const int missing : {2, 19, 22}) EXPECT_EQ(GetMapData(shortPages, missing).level, 999);
}

TEST(Score, StarsAndScoreOfAWinningTime) {
    struct Case {
        int time, stars, score;
    };
    const Case cases[] = {
        {95, 3, 8500},   {119, 3, 6100}, {120, 2, 9000},  {150, 2, 7500},      {179, 2, 6050},
        {180, 1, 1020},  {200, 1, 1000}, {1199, 1, 1},    {1200, 1, 1},        {100000, 1, 1},
        {INT_MAX, 1, 1}, {0, 3, 18000},  {-50, 3, 18000}, {INT_MIN, 3, 18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(StarsForTime(c.time, kTimeRate), c.stars);
        EXPECT_EQ(ScoreForTime(c.time, kTimeRate), c.score);
    }
    EXPECT_EQ(ScoreForTime(0, INT_MAX), INT_MAX);
    EXPECT_EQ(ScoreForTime(5, 0), 1);
}

TEST(BestTimes, FirstCallOnlyCreatesThem) {
    MemoryPrefs prefs;
    UserData data(prefs);
    data.SaveTopScore(50);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{10000, 10000, 10000}));
    EXPECT_TRUE(prefs.HasKey(kBestScoreKey));
    EXPECT_EQ(data.GetBestScore(), 0);

    data.SaveTopScore(kEmptyBestTime);  // start-up's call changes nothing now
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{10000, 10000, 10000}));
}

// A damaged list can hold times slower than the empty mark; start-up's call
// that passes the mark must not list it as a time among them.
TEST(BestTimes, StartUpsCallLeavesADamagedListAsItIs) {
    MemoryPrefs prefs;
    UserData data(prefs);
    data.SaveTopScore(kEmptyBestTime);
    prefs.SetInt(TopScoreKey(1), 20000);
    prefs.SetInt(TopScoreKey(2), INT_MAX);
    data.SaveTopScore(kEmptyBestTime);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{20000, INT_MAX, 10000}));
    EXPECT_EQ(data.GetBestScore(), 0);
}

TEST(BestTimes, ANewTimeTakesItsPlace) {
    MemoryPrefs prefs;
    UserData data(prefs);
    data.SaveTopScore(kEmptyBestTime);

    data.SaveTopScore(90);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{90, 10000, 10000}));
    EXPECT_EQ(data.GetBestScore(), 90);
    data.SaveTopScore(60);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{60, 90, 10000}));
    EXPECT_EQ(data.GetBestTime(), 60);
    EXPECT_EQ(data.GetBestScore(), 60);
    data.SaveTopScore(90);  // an equal time goes after the listed one
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{60, 90, 90}));
    for (const int slow : {90, 10000, 20000, -5}) data.SaveTopScore(slow);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{60, 90, 90}));
    data.SaveTopScore(75);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{60, 75, 90}));
    EXPECT_EQ(data.GetBestScore(), 60);  // only a new best is offered
}

// "BEST_SCORE" is the fastest win of any mode: a new first place of the best
// times that an Arcade win has beaten leaves it, and an old stored score (read
// as seconds) gives way to the next win.
TEST(BestTimes, ANewFirstPlaceIsOfferedToTheBestScore) {
    struct Case {
        int storedBest, time, bestAfter;
    };
    for (const Case c : {Case{0, 90, 90}, Case{50, 90, 50}, Case{8500, 90, 90}, Case{-3, 90, 90}}) {
        SCOPED_TRACE(std::to_string(c.storedBest) + " stored, " + std::to_string(c.time) + " s");
        MemoryPrefs prefs;
        UserData data(prefs);
        data.SaveTopScore(kEmptyBestTime);
        prefs.SetInt(kBestScoreKey, c.storedBest);
        data.SaveTopScore(c.time);
        EXPECT_EQ(data.GetBestTime(), c.time);
        EXPECT_EQ(data.GetBestScore(), c.bestAfter);
    }
}

TEST(BestTimes, AnyStoredValueIsSafe) {
    MemoryPrefs prefs;
    UserData data(prefs);
    prefs.SetInt(TopScoreKey(1), INT_MIN);
    prefs.SetInt(TopScoreKey(2), INT_MAX);
    prefs.SetString(TopScoreKey(3), "garbage");  // reads as 0
    data.SaveTopScore(INT_MAX - 1);
    data.SaveTopScore(0);
    EXPECT_EQ(data.GetTopScore(), (std::vector<int>{INT_MIN, 0, INT_MAX - 1}));
    EXPECT_EQ(data.GetBestScore(), 0);
}

TEST(Choices, StoredAsTheirKeysSay) {
    MemoryPrefs prefs;
    UserData data(prefs);

    data.SetCardBack(0);  // always written
    EXPECT_TRUE(prefs.HasKey(kCardBackKey));
    data.SetCardFace(0);  // written only when it differs from what is read
    data.SetBackGround(0);
    EXPECT_FALSE(prefs.HasKey(kCardFaceKey));
    EXPECT_FALSE(prefs.HasKey(kBackGroundKey));
    data.SetCardFace(3);
    data.SetBackGround(5);
    EXPECT_EQ(data.GetCardFace(), 3);
    EXPECT_EQ(data.GetBackGround(), 5);

    data.SetCardPackNum();
    data.SetCardPackNum();
    data.SetBGNum();
    EXPECT_EQ(data.GetCardPackNum(), 2);
    EXPECT_EQ(data.GetBGNum(), 1);
    EXPECT_EQ(data.GetCardFaceNum(), 0);
    prefs.SetInt(kCardFaceRewardKey, INT_MAX);
    data.SetCardFaceNum();
    EXPECT_EQ(data.GetCardFaceNum(), INT_MAX);

    data.SetHand(0);
    EXPECT_EQ(data.GetHand(), 0);
    EXPECT_EQ(prefs.GetInt("ISLEFT"), 0);
    prefs.SetInt(kHandModeKey, 1);
    EXPECT_EQ(data.GetHandMode(), 1);
}

}  // namespace
}  // namespace tp
