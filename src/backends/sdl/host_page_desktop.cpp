// The window in a desktop process: a blocking loop, and quitting ends it.
#include "backends/sdl/host_page.h"

namespace tp::page {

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
