// The store's lock in a web page: one page is one process, and the page's
// storage is shared between its tabs by the page itself, so the game holds
// nothing here.
#include "platform/store/store_lock.h"

namespace tp {

StoreLock StoreLock::Take(const std::string&) {
    return {};
}

StoreLock::~StoreLock() = default;
StoreLock::StoreLock(StoreLock&&) noexcept = default;
StoreLock& StoreLock::operator=(StoreLock&&) noexcept = default;

void StoreLock::Release() {}
void StoreLock::AskHolderToShowItself() {}
bool StoreLock::TakeShowRequest() {
    return false;
}

}  // namespace tp
