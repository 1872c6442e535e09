// The store's lock on a desktop: flock on the lock file, which the kernel
// releases with the process that holds it.
#include "platform/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <utility>

namespace tp {
namespace {

constexpr std::string_view kShowRequest = "show\n";

// The holder's number, from the first line of the lock file; 0 when unreadable.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    if (length <= 0) return 0;
    long holder = 0;
    const auto [end, error] = std::from_chars(text, text + length, holder);
    return error == std::errc() && end != text && holder > 0 ? holder : 0;
}

// What a holder writes: its process number on a line.
long WriteHolder(int fd) {
    const std::string line = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0) return 0;
    const ssize_t written = ::pwrite(fd, line.data(), line.size(), 0);
    return written > 0 ? static_cast<long>(written) : 0;
}

}  // namespace

StoreLock StoreLock::Take(const std::string& storeFile) {
    StoreLock lock;
    const std::string file = storeFile + ".lock";
    // Not through a link: the lock file is the game's own, beside the store.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return lock;
    lock.m_fd = fd;
    int taken = 0;
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        lock.m_held = true;
        lock.m_ownSize = WriteHolder(fd);
    } else if (errno == EWOULDBLOCK) {
        lock.m_heldElsewhere = true;
        lock.m_holder = ReadHolder(fd);
    } else {
        lock.Release();  // a file system without locks: nothing to guard with
    }
    return lock;
}

StoreLock::~StoreLock() {
    Release();
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_held(std::exchange(other.m_held, false)),
      m_heldElsewhere(std::exchange(other.m_heldElsewhere, false)),
      m_holder(std::exchange(other.m_holder, 0)),
      m_ownSize(std::exchange(other.m_ownSize, 0)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_held = std::exchange(other.m_held, false);
        m_heldElsewhere = std::exchange(other.m_heldElsewhere, false);
        m_holder = std::exchange(other.m_holder, 0);
        m_ownSize = std::exchange(other.m_ownSize, 0);
    }
    return *this;
}

// Closing the file drops the lock. The file stays: removing it would let a
// game starting now lock a file that the next one no longer finds.
void StoreLock::Release() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_held = false;
}

void StoreLock::AskHolderToShowItself() {
    if (!m_heldElsewhere || m_fd < 0) return;
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) return;
    (void)::pwrite(m_fd, kShowRequest.data(), kShowRequest.size(), status.st_size);
}

// A request is anything written after the holder's own line; it is taken by
// cutting the file back to that line.
bool StoreLock::TakeShowRequest() {
    if (!m_held) return false;
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || status.st_size <= m_ownSize) return false;
    return ::ftruncate(m_fd, m_ownSize) == 0;
}

}  // namespace tp
