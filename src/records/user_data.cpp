// The player's records. "USER_DATA" is outside input like every stored value: a
// text that can't be read as a level table is replaced by a new player's records
// rather than half-loaded, and every number taken from the store is used with
// arithmetic that can't overflow, whatever it holds.
#include "records/user_data.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>

namespace tp {

namespace {

// The begin and end of one page's records in the flat table.
struct PageRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool StartsPage(const std::vector<MapData>& allMapData, std::size_t index) {
    return index == 0 || allMapData[index].level == 1;
}

std::vector<PageRange> Pages(const std::vector<MapData>& allMapData) {
    std::vector<PageRange> pages;
    for (std::size_t i = 0; i < allMapData.size(); ++i) {
        if (StartsPage(allMapData, i)) pages.push_back({i, i});
        pages.back().end = i + 1;
    }
    return pages;
}

std::optional<PageRange> FindPage(const std::vector<MapData>& allMapData, int map) {
    const std::vector<PageRange> pages = Pages(allMapData);
    if (map < 1 || static_cast<std::size_t>(map) > pages.size()) return std::nullopt;
    return pages[static_cast<std::size_t>(map) - 1];
}

// Where the level with global 0-based index `level` is: the first record, walking
// page by page, whose page's 20-level offset plus its Level is `level` + 1.
std::optional<std::size_t> IndexOfLevel(const std::vector<MapData>& allMapData, int level) {
    const std::int64_t wanted = std::int64_t{level} + 1;
    std::int64_t page = -1;
    for (std::size_t i = 0; i < allMapData.size(); ++i) {
        if (StartsPage(allMapData, i)) ++page;
        if (page * kLevelsPerPage + allMapData[i].level == wanted) return i;
    }
    return std::nullopt;
}

// Puts the won level's record on page `map` and opens the level after it (the
// first of the next page after a page's last); false when there is no such page.
bool PutWin(std::vector<MapData>& allMapData, const MapData& won, int map) {
    const std::vector<PageRange> pages = Pages(allMapData);
    if (map < 1 || static_cast<std::size_t>(map) > pages.size()) return false;
    const PageRange page = pages[static_cast<std::size_t>(map) - 1];
    for (std::size_t i = page.begin; i < page.end; ++i) {
        if (allMapData[i].level != won.level) continue;
        allMapData[i] = won;
        if (i + 1 < page.end) {
            allMapData[i + 1].isLock = false;
        } else if (static_cast<std::size_t>(map) < pages.size()) {
            allMapData[page.end].isLock = false;  // the next page begins right after
        }
        break;
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// A decimal number of 0 or more that fits an int; the separators leave no room
// for a sign.
std::optional<int> ParseNumber(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

Error Unreadable(std::string_view why) {
    return Error{"level records: " + std::string(why)};
}

// "open-stars-score", further fields ignored.
Result<MapData> ParseLevel(std::string_view text, int level) {
    const std::vector<std::string_view> fields = Split(text, '-');
    if (fields.size() < 3) return Unreadable("level " + std::to_string(level) + " lacks a field");
    std::optional<int> numbers[3];
    for (int i = 0; i < 3; ++i) {
        numbers[i] = ParseNumber(fields[static_cast<std::size_t>(i)]);
        if (!numbers[i]) {
            return Unreadable("a field of level " + std::to_string(level) + " is not a number");
        }
    }
    return MakeMapData(level, *numbers[0], *numbers[1], *numbers[2]);
}

// One page: "+record" per level; what comes before the first "+" is ignored.
Result<std::vector<MapData>> ParsePage(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, '+');
    if (pieces.size() < 2) return Unreadable("a page holds no level");
    std::vector<MapData> page;
    page.reserve(pieces.size() - 1);
    for (std::size_t j = 1; j < pieces.size(); ++j) {
        Result<MapData> level = ParseLevel(pieces[j], static_cast<int>(j));
        if (!level) return level.Failure();
        page.push_back(level.Value());
    }
    return page;
}

}  // namespace

std::string TopScoreKey(int place) {
    return std::string(kTopScoreKey) + std::to_string(place);
}

Result<std::vector<MapData>> ParseUserData(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, '*');
    if (pieces.size() < 2) return Unreadable("no page");
    std::vector<MapData> allMapData;
    // What comes before the first "*" is ignored.
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        Result<std::vector<MapData>> page = ParsePage(pieces[k]);
        if (!page) return page.Failure();
        allMapData.insert(allMapData.end(), page.Value().begin(), page.Value().end());
    }
    return allMapData;
}

std::string FormatUserData(const std::vector<MapData>& allMapData) {
    std::string text;
    for (std::size_t i = 0; i < allMapData.size(); ++i) {
        const MapData& record = allMapData[i];
        if (StartsPage(allMapData, i)) text += '*';
        text += record.isLock ? "+0-" : "+1-";
        text += std::to_string(std::max(record.star, 0));
        text += '-';
        text += std::to_string(std::max(record.score, 0));
    }
    return text;
}

std::string InitialUserData(int levelPerMap, int mapNumber) {
    std::string text;
    if (levelPerMap < 1 || mapNumber < 1) return text;
    for (int map = 1; map <= mapNumber; ++map) {
        text += '*';
        for (int level = 1; level <= levelPerMap; ++level) {
            text += map == 1 && level == 1 ? "+1-0-0" : "+0-0-0";
        }
    }
    return text;
}

MapData GetMapData(const std::vector<MapData>& allMapData, int level) {
    const std::optional<std::size_t> index = IndexOfLevel(allMapData, level);
    return index ? allMapData[*index] : NotFoundMapData();
}

MapData* FindMapData(std::vector<MapData>& allMapData, int level) {
    const std::optional<std::size_t> index = IndexOfLevel(allMapData, level);
    return index ? &allMapData[*index] : nullptr;
}

int MapCount(const std::vector<MapData>& allMapData) {
    return static_cast<int>(Pages(allMapData).size());
}

int LevelCountOfMap(const std::vector<MapData>& allMapData, int map) {
    const std::optional<PageRange> page = FindPage(allMapData, map);
    return page ? static_cast<int>(page->end - page->begin) : 0;
}

void UserData::CreateNewDataUser(int levelPerMap, int mapNumber) {
    m_prefs.SetString(kUserDataKey, InitialUserData(levelPerMap, mapNumber));
}

std::vector<MapData> UserData::LoadUserData(int levelPerMap, int mapNumber) {
    Result<std::vector<MapData>> stored = ParseUserData(m_prefs.GetString(kUserDataKey));
    if (stored) return stored.Take();
    CreateNewDataUser(levelPerMap, mapNumber);
    // Read the new records once: with no pages configured there is nothing to read,
    // and trying again would never end.
    Result<std::vector<MapData>> initial = ParseUserData(InitialUserData(levelPerMap, mapNumber));
    if (initial) return initial.Take();
    return {};
}

void UserData::SaveData(const std::vector<MapData>& allMapData) {
    m_prefs.SetString(kUserDataKey, FormatUserData(allMapData));
}

void UserData::SavePoint(std::vector<MapData>& allMapData, const MapData& currentMapData,
                         int& currentLevel, int& currentMap, int levelPerMap, int mapNumber) {
    const std::int64_t lastLevel = std::int64_t{mapNumber} * levelPerMap - 1;
    const std::int64_t nextLevel = std::min(std::int64_t{currentLevel} + 1, lastLevel);
    currentLevel = static_cast<int>(std::clamp<std::int64_t>(nextLevel, INT_MIN, INT_MAX));
    // A page key that lags one behind the level just won is brought up to it.
    if ((std::int64_t{currentLevel} - 1) / kLevelsPerPage == currentMap) ++currentMap;

    // The win goes into the table as stored now, not into the copy read at
    // start: levels won since by another game on the same store are kept.
    PrefsTransaction transaction(m_prefs);
    Result<std::vector<MapData>> stored = ParseUserData(m_prefs.GetString(kUserDataKey));
    if (stored) allMapData = stored.Take();
    if (PutWin(allMapData, currentMapData, currentMap)) {
        SaveData(allMapData);
        if (currentLevel > m_prefs.GetInt(kLevelMaxKey)) m_prefs.SetInt(kLevelMaxKey, currentLevel);
    }
    // Committed even when nothing was written: a rollback would undo the
    // caller's whole group.
    transaction.Commit();
}

void UserData::SaveTopScore(int time) {
    if (!m_prefs.HasKey(TopScoreKey(1))) {
        PrefsTransaction transaction(m_prefs);
        for (int place = 1; place <= kNumberTopScore; ++place) {
            m_prefs.SetInt(TopScoreKey(place), kEmptyBestTime);
        }
        m_prefs.SetInt(kBestScoreKey, 0);
        transaction.Commit();
        return;
    }
    // 10000 marks an empty place and is never listed as a time: the start-up
    // call that passes it only creates the keys, even over a damaged list that
    // holds larger numbers.
    if (time < 0 || time == kEmptyBestTime) return;

    // The time goes in before the first listed time it beats; an equal time goes
    // after the one listed, and the slowest falls off the end. The list is read
    // inside the group, so that it is the list as stored now.
    PrefsTransaction transaction(m_prefs);
    std::vector<int> times = GetTopScore();
    const auto beaten =
        std::find_if(times.begin(), times.end(), [time](int t) { return time < t; });
    if (beaten != times.end()) {
        const std::size_t entered = static_cast<std::size_t>(beaten - times.begin());
        times.insert(beaten, time);
        for (std::size_t i = entered; i < static_cast<std::size_t>(kNumberTopScore); ++i) {
            m_prefs.SetInt(TopScoreKey(static_cast<int>(i) + 1), times[i]);
        }
        if (entered == 0) EnterBestScore(time);
    }
    transaction.Commit();
}

bool UserData::EnterBestScore(int time) {
    const int best = GetBestScore();
    const bool isRecord = time >= 0 && (best <= 0 || best > time);
    if (isRecord) m_prefs.SetInt(kBestScoreKey, time);
    return isRecord;
}

std::vector<int> UserData::GetTopScore() const {
    std::vector<int> times;
    for (int place = 1; place <= kNumberTopScore; ++place) {
        times.push_back(m_prefs.GetInt(TopScoreKey(place)));
    }
    return times;
}

int UserData::GetBestTime() const {
    return m_prefs.GetInt(TopScoreKey(1));
}
int UserData::GetBestScore() const {
    return m_prefs.GetInt(kBestScoreKey);
}

int UserData::GetCardBack() const {
    return m_prefs.GetInt(kCardBackKey);
}
void UserData::SetCardBack(int cardBack) {
    m_prefs.SetInt(kCardBackKey, cardBack);
}

int UserData::GetCardFace() const {
    return m_prefs.GetInt(kCardFaceKey);
}
void UserData::SetCardFace(int cardFace) {
    if (cardFace != GetCardFace()) m_prefs.SetInt(kCardFaceKey, cardFace);
}

int UserData::GetBackGround() const {
    return m_prefs.GetInt(kBackGroundKey);
}
void UserData::SetBackGround(int backGround) {
    if (backGround != GetBackGround()) m_prefs.SetInt(kBackGroundKey, backGround);
}

int UserData::GetCardPackNum() const {
    return m_prefs.GetInt(kCardBackRewardKey);
}
void UserData::SetCardPackNum() {
    AddOne(kCardBackRewardKey);
}
int UserData::GetBGNum() const {
    return m_prefs.GetInt(kBackGroundRewardKey);
}
void UserData::SetBGNum() {
    AddOne(kBackGroundRewardKey);
}
int UserData::GetCardFaceNum() const {
    return m_prefs.GetInt(kCardFaceRewardKey);
}
void UserData::SetCardFaceNum() {
    AddOne(kCardFaceRewardKey);
}

int UserData::GetHand() const {
    return m_prefs.GetInt(kIsLeftKey);
}
void UserData::SetHand(int isLeft) {
    m_prefs.SetInt(kIsLeftKey, isLeft);
}
int UserData::GetHandMode() const {
    return m_prefs.GetInt(kHandModeKey);
}

void UserData::AddOne(std::string_view key) {
    // Read and raised in one group: another game's raise is not lost. A
    // counter already at the top of the int range stays there.
    PrefsTransaction transaction(m_prefs);
    const int value = m_prefs.GetInt(key);
    if (value < INT_MAX) m_prefs.SetInt(key, value + 1);
    transaction.Commit();
}

}  // namespace tp
