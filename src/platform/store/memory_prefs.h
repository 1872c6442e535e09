// The preferences store that lives only for the run: used by tests, and by the
// game when the file on disk can't be opened.
#pragma once

#include "platform/prefs.h"
#include "platform/store/prefs_value.h"

namespace tp {

// A group is kept as a snapshot of every value taken when it begins; rolling
// back restores the snapshot. A nested group joins the outermost one, and a
// rollback anywhere inside rolls the whole group back when the outermost group
// ends, even if the outermost ends with a commit: a group is all or nothing.
class MemoryPrefs final : public Preferences {
public:
    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

private:
    void Set(std::string_view key, PrefsValue value);
    void EndGroup();

    PrefsValues m_values;
    PrefsValues m_snapshot;
    int m_depth = 0;
    bool m_rollbackPending = false;
};

}  // namespace tp
