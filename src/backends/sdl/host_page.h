// What differs between the window in a desktop process and the window in a
// web page: who drives the frames, what quitting means, and where pictures
// that were not packaged with the game come from. The back end is linked with
// one of host_page_desktop.cpp and host_page_browser.cpp.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tp::page {

// One turn of the window's loop; `mayWait` lets it sleep until there is work.
// False once the game has ended.
using Turn = std::function<bool(bool mayWait)>;

// Runs turns until one returns false, then `finish`, whose status is returned.
// On the desktop a blocking loop; in a page one turn per browser frame from the
// browser's frame callback, and this returns at once, the turns living on.
int DriveFrames(Turn turn, std::function<int()> finish);

// Called once the window is open: in a page, the browser's back navigation
// becomes the device's back key.
void Attach();

// The player asked to quit. True: end the loop (a desktop process exits). In a
// page the player is taken back to the page before the game, if there is one,
// and the game runs on.
bool Leave();

enum class Fetch {
    None,     // the file will not come: a desktop has every file it will have
    Pending,  // on its way; ask again on a later frame
    Done,     // arrived, or failed for good: read the file once more
};
// A file of the game's assets that the package did not hold (a page packages
// only what the first screens show): fetches it into the file system.
Fetch FetchMissing(const std::string& path);
// Counts the fetches that have ended, so that a frame shows what arrived.
unsigned FetchesEnded();

// How long the game must be quiet before its audio device is closed to rest,
// until the next sound opens it again; nothing keeps the device open.
std::optional<std::chrono::milliseconds> AudioRestAfter();

// Buzzes the device for `milliseconds` where the browser offers vibration (a
// phone's), and records it in the page as window.threepeaks.lastVibration; a
// desktop does nothing.
void Vibrate(int milliseconds);

}  // namespace tp::page
