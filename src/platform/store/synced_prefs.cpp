// Forwards every call and reports the commits.
#include "platform/store/synced_prefs.h"

#include <utility>

namespace tp {

// Each write reaches the wrapped store before it is reported, so the callback runs after the
// change; inside a group, writes stay silent until the group ends.
SyncedPrefs::SyncedPrefs(std::unique_ptr<Preferences> inner, std::function<void()> committed)
    : m_inner(std::move(inner)), m_committed(std::move(committed)) {}

void SyncedPrefs::SetInt(std::string_view key, int value) {
    m_inner->SetInt(key, value);
    Written();
}

void SyncedPrefs::SetString(std::string_view key, std::string_view value) {
    m_inner->SetString(key, value);
    Written();
}

void SyncedPrefs::DeleteKey(std::string_view key) {
    m_inner->DeleteKey(key);
    Written();
}

void SyncedPrefs::BeginTransaction() {
    // A nested begin keeps the mark, so a rollback already seen still counts.
    if (m_depth++ == 0) m_rolledBack = false;
    m_inner->BeginTransaction();
}

void SyncedPrefs::CommitTransaction() {
    m_inner->CommitTransaction();
    EndGroup(true);
}

void SyncedPrefs::RollbackTransaction() {
    m_inner->RollbackTransaction();
    EndGroup(false);
}

void SyncedPrefs::Written() {
    if (m_depth == 0 && m_committed) m_committed();
}

void SyncedPrefs::EndGroup(bool commit) {
    // An unmatched end must not take the depth below zero, which would silence later single
    // writes.
    if (m_depth == 0) return;
    // Begin, begin, rollback, commit: the depth falls from 2 to 0, and the mark keeps the last
    // commit unreported.
    m_rolledBack = m_rolledBack || !commit;
    if (--m_depth == 0 && !m_rolledBack && m_committed) m_committed();
}

}  // namespace tp
