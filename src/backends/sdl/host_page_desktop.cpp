// The window in a desktop process: a blocking loop, and quitting ends it.
#include "backends/sdl/host_page.h"

namespace tp::page {

// Taken by value for the page's sake, which keeps both for its frames.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
int DriveFrames(Turn turn, std::function<int()> finish) {
    while (turn(true)) {
    }
    return finish();
}

void Attach() {}

bool Leave() {
    return true;
}

Fetch FetchMissing(const std::string&) {
    return Fetch::None;
}

unsigned FetchesEnded() {
    return 0;
}

// A pause in play: long enough that a player tapping away keeps the device
// open, short enough that a game left alone soon stops waking for silence.
std::optional<std::chrono::milliseconds> AudioRestAfter() {
    return std::chrono::seconds(2);
}

void Vibrate(int) {}

}  // namespace tp::page
