// Where the player stands in the game: the mode and saved-deal slot in force,
// the Arcade level and map page in force with that level's record, and the
// level table with the rest of the player's lasting records (user_data.h),
// read from and written to the store. The game owns the one object of this
// kind and gives it to the screens that ask or change it; its operations are
// named after what the player does, and it is the only place these change.
#pragma once

#include <string_view>
#include <vector>

#include "platform/prefs.h"
#include "records/game_mode.h"
#include "records/map_data.h"
#include "records/user_data.h"

namespace tp {

class PlayerProgress {
public:
    // `levelPerMap` levels on each of `mapNumber` pages shape a new player's
    // level table; a count below one counts as one, so a level is always left
    // to play. Nothing is read or written until the records are loaded.
    PlayerProgress(Preferences& prefs, int levelPerMap, int mapNumber);
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    // ---- the mode and slot in force -------------------------------------------
    GameMode Mode() const { return m_mode; }
    // A mode's saved deal is kept in the slot of the same number.
    int Slot() const { return m_slot; }
    // The player picks a mode: the mode and its slot come into force.
    void EnterMode(GameMode mode);

    // ---- the Arcade level in force ----------------------------------------------
    // The 0-based level index in force; -1 before the first, and after a
    // Classis game is started from home.
    int Level() const { return m_level; }
    // The 1-based map page in force.
    int Page() const { return m_page; }
    // The record of the level in force.
    const MapData& LevelRecord() const { return m_record; }
    // No Arcade level is in force (a Classis game started from home).
    void LeaveLevel();
    // A level index comes into force with its record and its page: a resumed
    // deal's level.
    void SelectLevel(int level);
    // The player picks a level on the map page shown: the level and the record
    // the page shows for it. The page in force stays.
    void PickLevel(int level, const MapData& record);
    // The map shows page `page`.
    void SelectPage(int page);
    // A stored Arcade summary ("DATA_GAME_ARCADE") brings its level back at
    // start: the level, an open record of it and its page. An empty summary,
    // or a level that is not a number, leaves no level in force.
    void ResumeStoredLevel(std::string_view summary);

    // ---- winning and retrying ----------------------------------------------------
    // The player won level `level`, leaving it `won` (its record with its best
    // stars and score). The win goes into the table as stored, the next level
    // opens and comes into force (the last level stays in force), and the table
    // is saved. The level now in force.
    int WinLevel(int level, const MapData& won);
    // Whether the last win moved on to another level; it stays so until Retry.
    bool LastWinMovedOn() const { return m_lastWinMovedOn; }
    // After a win has moved on, the record of the level now in force is shown.
    void GoOnToNextLevel();
    // Retry on a won Arcade level's result: when the win moved on, the level
    // just won comes back into force, once. Anything else changes nothing.
    void Retry();

    // ---- the level table --------------------------------------------------------
    // Flat, page after page (see user_data.h).
    const std::vector<MapData>& Levels() const { return m_levels; }
    // The record of level `level`, or NotFoundMapData() when there is none.
    MapData RecordOf(int level) const;
    int LevelPerMap() const { return m_levelPerMap; }
    int MapNumber() const { return m_mapNumber; }
    // The number of levels on the page in force.
    int LevelsOnPage() const;
    // A new player's table is written; `WhenMissing` only when none is stored.
    void CreateNewRecords();
    void CreateRecordsWhenMissing();
    // The stored table; an unreadable one is replaced by a new player's.
    void LoadRecords();
    void SaveRecords();

    // The best times, the cosmetics and the hand, kept in the same store.
    UserData& Records() { return m_records; }
    const UserData& Records() const { return m_records; }

private:
    Preferences& m_prefs;
    UserData m_records;
    int m_levelPerMap;
    int m_mapNumber;

    GameMode m_mode = Arcade;
    int m_slot = 0;
    int m_level = -1;
    int m_page = 0;
    MapData m_record;
    std::vector<MapData> m_levels;
    bool m_lastWinMovedOn = false;
};

}  // namespace tp
