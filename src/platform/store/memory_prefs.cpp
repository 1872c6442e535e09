// The in-memory preferences store: a map, and a snapshot of it per group.
#include "platform/store/memory_prefs.h"

#include <utility>

namespace tp {

bool MemoryPrefs::HasKey(std::string_view key) {
    return m_values.find(key) != m_values.end();
}

int MemoryPrefs::GetInt(std::string_view key) {
    auto found = m_values.find(key);
    return found == m_values.end() ? 0 : IntOf(found->second);
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::string MemoryPrefs::GetString(std::string_view key) {
    auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : StringOf(found->second);
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto found = m_values.find(key);
    if (found != m_values.end()) m_values.erase(found);
}

void MemoryPrefs::Set(std::string_view key, PrefsValue value) {
    // Replaces the kind along with the value: after SetString over a number, GetInt reads 0.
    m_values.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPrefs::BeginTransaction() {
    // A nested begin only raises the depth. Taking a new snapshot here would lose the values from
    // before the outermost group, which a rollback must bring back.
    if (m_depth++ > 0) return;
    m_snapshot = m_values;
    m_rollbackPending = false;
}

void MemoryPrefs::CommitTransaction() {
    EndGroup();
}

void MemoryPrefs::RollbackTransaction() {
    if (m_depth == 0) return;
    m_rollbackPending = true;
    EndGroup();
}

// Only the outermost end settles the group: kept, or restored to the snapshot.
void MemoryPrefs::EndGroup() {
    // At depth 2 the first end only lowers the count to 1, and the second settles the group. An
    // end without a begin stops at 0, so the depth never goes negative and the values stay
    // untouched.
    if (m_depth == 0 || --m_depth > 0) return;
    if (m_rollbackPending) m_values = std::move(m_snapshot);
    m_snapshot.clear();
}

}  // namespace tp
