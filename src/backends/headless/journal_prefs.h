// A preferences store that tells what it writes: every write that is to reach
// the disk is appended to a journal file before it is made durable, and
// confirmed after. A crash test kills the game at any moment and knows from the
// journal exactly what the store must hold, up to one write or group that may
// or may not have landed.
#pragma once

#include <string>
#include <vector>

#include "platform/prefs.h"

namespace tp {

// The journal is one JSON object a line:
//   {"group":N,"writes":[["KEY",5],["KEY2","text"],["KEY3",null]]}
// before a set, a delete (null) or a whole committed group goes to the store,
// and {"done":N} once the store has it. A rolled-back group writes nothing.
// Lines are written unbuffered, so a killed process loses none it wrote.
class JournalPrefs final : public Preferences {
public:
    JournalPrefs(Preferences& store, const std::string& journalPath);
    ~JournalPrefs() override;
    JournalPrefs(const JournalPrefs&) = delete;
    JournalPrefs& operator=(const JournalPrefs&) = delete;

    // False when the journal file could not be opened for appending.
    bool IsOpen() const { return m_fd >= 0; }

    bool HasKey(std::string_view key) override { return m_store.HasKey(key); }
    int GetInt(std::string_view key) override { return m_store.GetInt(key); }
    std::string GetString(std::string_view key) override { return m_store.GetString(key); }
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    std::string TakeFailureNotice() override { return m_store.TakeFailureNotice(); }

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

private:
    void Written(std::string line);
    void Announce();
    void Confirm();
    void AppendLine(const std::string& line);

    Preferences& m_store;
    int m_fd = -1;
    long long m_next = 1;
    int m_depth = 0;
    bool m_rollbackPending = false;
    std::vector<std::string> m_pending;  // the writes of the group open, as JSON
};

}  // namespace tp
