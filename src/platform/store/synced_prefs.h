// A preferences store that tells its owner each time a change has been
// committed to the store beneath it: after a set or delete outside a group,
// and after the outermost group commits. The browser build copies the file to
// the browser's lasting storage there, since its file system lives in memory.
#pragma once

#include <functional>
#include <memory>

#include "platform/prefs.h"

namespace tp {

class SyncedPrefs final : public Preferences {
public:
    SyncedPrefs(std::unique_ptr<Preferences> inner, std::function<void()> committed);

    bool HasKey(std::string_view key) override { return m_inner->HasKey(key); }
    int GetInt(std::string_view key) override { return m_inner->GetInt(key); }
    std::string GetString(std::string_view key) override { return m_inner->GetString(key); }
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    std::string TakeFailureNotice() override { return m_inner->TakeFailureNotice(); }

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

private:
    void Written();
    // Only the outermost end settles a group, as in every store; a rollback
    // anywhere inside undoes the whole group.
    void EndGroup(bool commit);

    std::unique_ptr<Preferences> m_inner;
    std::function<void()> m_committed;
    int m_depth = 0;
    bool m_rolledBack = false;
};

}  // namespace tp
