// One game writes a store at a time. The game that opens a store holds an
// advisory lock on a file beside it (the store's path with ".lock") for as
// long as it runs; a second game started on the same store finds it taken and
// does not open the store. The system drops the lock when its process ends,
// however it ends, so a game killed or crashed never leaves the store locked.
//
// The lock file holds the holder's process number, and takes the requests of
// later games that the holder bring its window forward. In a web page, where
// one page is one process, there is nothing to lock and nothing is held.
#pragma once

#include <string>

namespace tp {

class StoreLock {
public:
    StoreLock() = default;  // holds nothing
    ~StoreLock();
    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes the lock of the store at `storeFile` (the file itself, links
    // already followed). A lock file that cannot be made (a folder that is
    // missing or read-only) gives a lock that holds nothing and is not held
    // elsewhere: the store's own opening then says what is wrong.
    static StoreLock Take(const std::string& storeFile);

    bool Held() const { return m_held; }
    // Another running game holds the store.
    bool HeldElsewhere() const { return m_heldElsewhere; }
    // The process number of the game holding it elsewhere; 0 when not known.
    long Holder() const { return m_holder; }

    // Asks the game holding the store elsewhere to bring its window forward.
    void AskHolderToShowItself();
    // For the holder: whether a later game has asked since the last call.
    bool TakeShowRequest();

private:
    void Release();

    int m_fd = -1;
    bool m_held = false;
    bool m_heldElsewhere = false;
    long m_holder = 0;
    long m_ownSize = 0;  // bytes of the lock file the holder wrote
};

}  // namespace tp
