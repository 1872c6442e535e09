// The player's progress: the operations that move it, and the level table
// loaded from and saved to the store.
#include "records/player_progress.h"

#include <algorithm>
#include <climits>

#include "records/saved_deal.h"

namespace tp {

PlayerProgress::PlayerProgress(Preferences& prefs, int levelPerMap, int mapNumber)
    : m_prefs(prefs),
      m_records(prefs),
      m_levelPerMap(std::max(1, levelPerMap)),
      m_mapNumber(std::max(1, mapNumber)) {}

void PlayerProgress::EnterMode(GameMode mode) {
    m_mode = mode;
    m_slot = mode;
}

void PlayerProgress::LeaveLevel() {
    m_level = -1;
}

void PlayerProgress::SelectLevel(int level) {
    m_record = RecordOf(level);
    m_level = level;
    m_page = level / kLevelsPerPage + 1;
}

void PlayerProgress::PickLevel(int level, const MapData& record) {
    m_level = level;
    m_record = record;
}

void PlayerProgress::SelectPage(int page) {
    m_page = page;
}

void PlayerProgress::ResumeStoredLevel(std::string_view summary) {
    if (summary.empty()) return;
    // A level that is not a number is ignored: the player keeps no level. The
    // largest int has no level after it.
    const Result<int> level = SummaryNumber(summary, 0);
    if (!level || level.Value() == INT_MAX) return;
    m_level = level.Value();
    m_record = MakeMapData(m_level + 1, 1, 1, 1);
    m_page = m_level / kLevelsPerPage + 1;
}

int PlayerProgress::WinLevel(int level, const MapData& won) {
    m_record = won;
    m_level = level;
    m_records.SavePoint(m_levels, m_record, m_level, m_page, m_levelPerMap, m_mapNumber);
    m_lastWinMovedOn = m_level != level;
    return m_level;
}

// The record comes from the table rather than from the page on display: after
// the last level of a page the level now in force lies on the next page.
void PlayerProgress::GoOnToNextLevel() {
    m_record = RecordOf(m_level);
}

void PlayerProgress::Retry() {
    if (!m_lastWinMovedOn || m_mode != Arcade) return;
    m_lastWinMovedOn = false;
    m_level -= 1;
    m_record = RecordOf(m_level);
}

MapData PlayerProgress::RecordOf(int level) const {
    return GetMapData(m_levels, level);
}

int PlayerProgress::LevelsOnPage() const {
    return LevelCountOfMap(m_levels, m_page);
}

void PlayerProgress::CreateNewRecords() {
    m_records.CreateNewDataUser(m_levelPerMap, m_mapNumber);
}

void PlayerProgress::CreateRecordsWhenMissing() {
    if (!m_prefs.HasKey(kUserDataKey)) CreateNewRecords();
}

void PlayerProgress::LoadRecords() {
    m_levels = m_records.LoadUserData(m_levelPerMap, m_mapNumber);
}

void PlayerProgress::SaveRecords() {
    m_records.SaveData(m_levels);
}

}  // namespace tp
