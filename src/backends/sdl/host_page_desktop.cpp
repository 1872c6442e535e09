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

void Vibrate(int) {}

}  // namespace tp::page
