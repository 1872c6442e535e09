// The store's file: following links to it, making it, narrowing its mode.
#include "platform/store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace tp {
namespace {

// The most links followed, as the system itself follows at most 40.
constexpr int kMostLinks = 40;

// What the link at `path` holds; empty when it is no link.
std::string LinkTarget(const std::string& path) {
    std::vector<char> target(256);
    while (true) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < target.size())
            return std::string(target.data(), static_cast<std::size_t>(length));
        target.resize(target.size() * 2);
    }
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string FinalPath(const std::string& path) {
    std::string file = path;
    for (int links = 0; links < kMostLinks; ++links) {
        const std::string target = LinkTarget(file);
        if (target.empty()) break;
        file = target.front() == '/' ? target : FolderOf(file) + target;
    }
    return file;
}

bool CreateOwnersOnly(const std::string& file) {
    const int made =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) return false;
    ::close(made);
    return true;
}

void NarrowToOwner(const std::string& file) {
    for (const std::string& each : {file, file + "-wal", file + "-shm", file + "-journal"}) {
        // Opened without following a link, so that what is narrowed is what was looked at.
        const int fd = ::open(each.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
            (status.st_mode & 077) != 0)
            ::fchmod(fd, status.st_mode & 0700);
        ::close(fd);
    }
}

}  // namespace tp
