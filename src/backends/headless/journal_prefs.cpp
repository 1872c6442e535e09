// The journaling store: a write is announced, handed to the store, confirmed.
#include "backends/headless/journal_prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace tp {
namespace {

// Wraps a store so that its writes leave a trace of intent and completion in a journal. A set or
// delete queues a JSON entry; outside a transaction it is announced, stored and confirmed at once,
// while inside one the entries wait for the outermost commit. The depth counter, rollback flag and
// pending list follow the transaction calls, which are passed on to the store.
std::string Dumped(const nlohmann::json& value) {
    // Without indentation an entry stays on one line, and invalid UTF-8 is replaced where the
    // default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WriteOf(std::string_view key, const nlohmann::json& value) {
    return Dumped(nlohmann::json::array({std::string(key), value}));
}

}  // namespace

JournalPrefs::JournalPrefs(Preferences& store, const std::string& journalPath)
    : m_store(store),
      m_fd(::open(journalPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {}

JournalPrefs::~JournalPrefs() {
    if (m_fd >= 0) ::close(m_fd);
}

void JournalPrefs::SetInt(std::string_view key, int value) {
    Written(WriteOf(key, value));
    if (m_depth == 0) Announce();
    m_store.SetInt(key, value);
    if (m_depth == 0) Confirm();
}

void JournalPrefs::SetString(std::string_view key, std::string_view value) {
    Written(WriteOf(key, std::string(value)));
    if (m_depth == 0) Announce();
    m_store.SetString(key, value);
    if (m_depth == 0) Confirm();
}

void JournalPrefs::DeleteKey(std::string_view key) {
    Written(WriteOf(key, nullptr));
    if (m_depth == 0) Announce();
    m_store.DeleteKey(key);
    if (m_depth == 0) Confirm();
}

void JournalPrefs::BeginTransaction() {
    if (m_depth++ == 0) {
        m_pending.clear();
        m_rollbackPending = false;
    }
    m_store.BeginTransaction();
}

// Only the outermost end reaches the disk, as in the store beneath.
void JournalPrefs::CommitTransaction() {
    if (m_depth == 0) return;
    const bool outermost = m_depth == 1;
    // A rollback at any depth spoils the whole group: after begin, begin, set, rollback, the
    // commit arrives at depth 1 with the flag set, so nothing is journalled, though the store
    // still gets the call.
    const bool lands = outermost && !m_rollbackPending && !m_pending.empty();
    if (lands) Announce();
    --m_depth;
    m_store.CommitTransaction();
    if (lands) Confirm();
    if (outermost) m_pending.clear();
}

void JournalPrefs::RollbackTransaction() {
    if (m_depth == 0) return;
    m_rollbackPending = true;
    if (--m_depth == 0) m_pending.clear();
    m_store.RollbackTransaction();
}

void JournalPrefs::Written(std::string line) {
    m_pending.push_back(std::move(line));
}

void JournalPrefs::Announce() {
    std::string line = "{\"group\":" + std::to_string(m_next) + ",\"writes\":[";
    for (std::size_t i = 0; i < m_pending.size(); ++i) line += (i ? "," : "") + m_pending[i];
    AppendLine(line + "]}");
    m_pending.clear();
}

void JournalPrefs::Confirm() {
    // The number advances only here, so a group and its confirmation share it: group 1, done 1,
    // then group 2.
    AppendLine("{\"done\":" + std::to_string(m_next++) + "}");
}

void JournalPrefs::AppendLine(const std::string& line) {
    if (m_fd < 0) return;
    const std::string text = line + "\n";
    // One write a line: a process killed meanwhile cuts at most its last line short.
    [[maybe_unused]] const ssize_t written = ::write(m_fd, text.data(), text.size());
}

}  // namespace tp
