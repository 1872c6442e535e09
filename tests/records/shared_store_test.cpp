// Two games on one store file, as two connections that bypass the store's lock:
// every record is changed where it is stored, so what each game saved stays,
// whichever wrote last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/store/temp_folder.h"
#include "platform/store/sqlite_prefs.h"
#include "records/statistics.h"
#include "records/user_data.h"

namespace tp {
namespace {

constexpr int kLevelPerMap = 20;
constexpr int kMapNumber = 5;

// One game's view: its connection, its records, and the level table it read
// when it started.
struct Player {
    explicit Player(const std::string& file) : prefs(SqlitePrefs::Open(file).Take()) {
        all = data.LoadUserData(kLevelPerMap, kMapNumber);
    }

    void WinLevel(int level, int time) {
        int currentLevel = level;
        int currentMap = level / kLevelsPerPage + 1;
        MapData record = GetMapData(all, level);
        record.star = StarsForTime(time, kTimeRate);
        record.score = ScoreForTime(time, kTimeRate);
        data.SavePoint(all, record, currentLevel, currentMap, kLevelPerMap, kMapNumber);
    }

    std::unique_ptr<SqlitePrefs> prefs;
    UserData data{*prefs};
    std::vector<MapData> all;
};

TEST(SharedStore, EachGamesChangeToTheRecordsSurvivesTheOthers) {
    test::TempFolder folder;
    const std::string file = folder.File("prefs.sqlite3");
    {
        // Levels 1 to 3 open, none won.
        Player setup(file);
        setup.prefs->SetString(kUserDataKey, "*+1-0-0+1-0-0+1-0-0+0-0-0+0-0-0");
        setup.data.SaveTopScore(kEmptyBestTime);
    }
    Player first(file);
    Player second(file);  // read the same records when it started

    first.WinLevel(0, 100);
    second.WinLevel(2, 50);
    first.data.SetCardPackNum();
    second.data.SetCardPackNum();
    first.data.SaveTopScore(100);
    second.data.SaveTopScore(90);
    NoteDealWon(*first.prefs, Classis, 40);
    NoteDealWon(*second.prefs, Classis, 60);

    Player after(file);
    EXPECT_EQ(after.prefs->GetString(kUserDataKey), "*+1-3-8000+1-0-0+1-3-13000+1-0-0+0-0-0");
    EXPECT_EQ(second.all, after.all) << "the table of the game that wrote last is the stored one";
    EXPECT_EQ(after.data.GetCardPackNum(), 2);
    EXPECT_EQ(after.data.GetTopScore(), (std::vector<int>{90, 100, kEmptyBestTime}));
    const ModeStatistics classis = ReadStatistics(*after.prefs, Classis);
    EXPECT_EQ(classis.won, 2);
    EXPECT_EQ(classis.totalSeconds, 100);
}

}  // namespace
}  // namespace tp
