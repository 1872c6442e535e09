// The persistent key-value preferences store: every lasting piece of the game's
// state lives here as an integer or a string under a fixed key.
#pragma once

#include <string>
#include <string_view>

namespace tp {

// A key holds either an int or a string. Reading a key as the other kind, or a
// missing key, gives the fallback (0 or the empty string), as on the mobile
// platforms whose store this models. Every set is durable when it returns.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) = 0;
    virtual int GetInt(std::string_view key) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Why the store stopped keeping what the game writes, in words for the
    // player, the first time it does: given once, then empty. A store that
    // cannot fail never has anything to say.
    virtual std::string TakeFailureNotice() { return {}; }

    // Groups writes: between Begin and Commit nothing is durable, and Commit
    // makes all of them durable at once. Rollback forgets them. Nested groups
    // join the outermost one.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

// Groups the writes of one scope; without Commit() the writes are rolled back.
class PrefsTransaction {
public:
    explicit PrefsTransaction(Preferences& prefs) : m_prefs(prefs) { m_prefs.BeginTransaction(); }
    ~PrefsTransaction() {
        if (!m_done) m_prefs.RollbackTransaction();
    }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    void Commit() {
        if (m_done) return;
        m_done = true;
        m_prefs.CommitTransaction();
    }

private:
    Preferences& m_prefs;
    bool m_done = false;
};

}  // namespace tp
