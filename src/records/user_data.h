// The player's lasting records: the Arcade level table and its "USER_DATA" text,
// the three best times, and the cosmetic and hand choices, all kept in the
// preferences store. The text form is pure functions; UserData reads and writes
// the store and works on the level table and the Arcade position its caller holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs.h"
#include "platform/result.h"
#include "records/map_data.h"

namespace tp {

inline constexpr std::string_view kUserDataKey = "USER_DATA";
inline constexpr std::string_view kTopScoreKey = "TOP_SCORE";  // + place 1, 2 or 3
inline constexpr std::string_view kBestScoreKey = "BEST_SCORE";
inline constexpr std::string_view kLevelMaxKey = "LevelMax";
inline constexpr std::string_view kCardBackKey = "CARD_BACK";
inline constexpr std::string_view kCardFaceKey = "CARD_FACE";
inline constexpr std::string_view kBackGroundKey = "BACK_GROUND";
inline constexpr std::string_view kCardBackRewardKey = "CB_REWARD";
inline constexpr std::string_view kBackGroundRewardKey = "BG_REWARD";
inline constexpr std::string_view kCardFaceRewardKey = "CF_REWARD";
inline constexpr std::string_view kIsLeftKey = "ISLEFT";
inline constexpr std::string_view kHandModeKey = "HAND_MODE";

// A level's global index counts a fixed 20 levels a page, whatever the number of
// buttons a page shows.
inline constexpr int kLevelsPerPage = 20;
inline constexpr int kNumberTopScore = 3;
inline constexpr int kEmptyBestTime = 10000;  // a place of the best times not yet won

// "TOP_SCORE1" .. "TOP_SCORE3".
std::string TopScoreKey(int place);

// The level table is kept flat: the records of page 1 in level order, then those
// of page 2, and so on. A record's Level is its position on its page, so a record
// with Level 1 begins a page (and so does the first record).
//
// "USER_DATA": per page "*", then per level "+open-stars-score", open being 1 for
// a playable level and 0 for a locked one. Parsing refuses a text with no page, a
// page with no level, a level with fewer than three fields or a field that is not
// a plain decimal number; formatting writes negative stars or scores as 0 so that
// what it writes can always be read back.
Result<std::vector<MapData>> ParseUserData(std::string_view text);
std::string FormatUserData(const std::vector<MapData>& allMapData);

// The records of a new player: `mapNumber` pages of `levelPerMap` locked levels,
// all never won, but the first level of the first page open. 5 pages of 20 give
// 605 characters. No pages or no levels a page give the empty text.
std::string InitialUserData(int levelPerMap, int mapNumber);

// The record of the level with global 0-based index `level` (index 20·(page−1) +
// Level − 1), or NotFoundMapData() when the table holds none.
MapData GetMapData(const std::vector<MapData>& allMapData, int level);
// The same record in the table itself, for changing it in place; nullptr when the
// table holds none.
MapData* FindMapData(std::vector<MapData>& allMapData, int level);

// The number of pages in the table, and the number of levels on page `map`
// (1-based; 0 when there is no such page).
int MapCount(const std::vector<MapData>& allMapData);
int LevelCountOfMap(const std::vector<MapData>& allMapData, int map);

class UserData {
public:
    explicit UserData(Preferences& prefs) : m_prefs(prefs) {}

    // Arcade progress. The table lives with the caller; these read and write it.
    void CreateNewDataUser(int levelPerMap, int mapNumber);
    // The table stored under "USER_DATA"; an unreadable text is replaced by the
    // initial records first (the progress it held can't be recovered).
    std::vector<MapData> LoadUserData(int levelPerMap, int mapNumber);
    void SaveData(const std::vector<MapData>& allMapData);

    // After an Arcade win: `currentMapData` is the won level's record with its new
    // stars and score. Moves `currentLevel` (0-based index) to the next level and
    // `currentMap` (1-based page) along with it, puts the record into the table,
    // opens the next level (the first of the next page after a page's last),
    // saves the table and raises "LevelMax". The table changed is the one
    // stored now, read in the same group of writes, and `allMapData` becomes
    // it: what another game on the store saved meanwhile is kept (the caller's
    // copy stands in when the stored text can't be read). A `currentMap` that
    // is not a page of the table saves nothing.
    void SavePoint(std::vector<MapData>& allMapData, const MapData& currentMapData,
                   int& currentLevel, int& currentMap, int levelPerMap, int mapNumber);

    // Enters a winning time of Classis or Daily into the three best times; a new
    // first place is also offered to "BEST_SCORE" (EnterBestScore). Creates the
    // best times (10000 each, "BEST_SCORE" 0) when they are missing, and then
    // enters nothing. A negative time can't be a real win and is not entered.
    void SaveTopScore(int time);
    std::vector<int> GetTopScore() const;  // T1, T2, T3
    int GetBestTime() const;               // T1

    // "BEST_SCORE" is the fastest win in seconds that the result popups show,
    // whichever mode set it. A win is a new record when it is faster than the
    // stored time or none is stored (0 or less); a record replaces it. Whether
    // `time` was a record; a negative time is no real win.
    bool EnterBestScore(int time);
    int GetBestScore() const;

    int GetCardBack() const;
    void SetCardBack(int cardBack);  // always written
    int GetCardFace() const;
    void SetCardFace(int cardFace);  // written only when it differs
    int GetBackGround() const;
    void SetBackGround(int backGround);  // written only when it differs

    // Highest unlocked index of each cosmetic kind; Set... adds one.
    int GetCardPackNum() const;
    void SetCardPackNum();
    int GetBGNum() const;
    void SetBGNum();
    int GetCardFaceNum() const;
    void SetCardFaceNum();

    // "ISLEFT": 1 = the right-hand arrangement, 0 = the left-hand one.
    int GetHand() const;
    void SetHand(int isLeft);
    int GetHandMode() const;

private:
    void AddOne(std::string_view key);

    Preferences& m_prefs;
};

}  // namespace tp
