// The game's command line: which way to run (a window, the headless driver, or
// one of the tools) and the options of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/result.h"
#include "platform/screen.h"

namespace tp {

struct CommandLine {
    enum class Mode { Window, Headless, Analyze, Solve, Help, Version };
    Mode mode = Mode::Window;

    std::string prefsPath;  // empty: the default for the mode
    bool noAds = false;

    // A window.
    ScreenSize window{0, 0};  // 0 × 0: the last size, or a phone's shape
    bool fullscreen = false;

    // The headless driver.
    std::string script = "-";
    std::uint64_t seed = 1;
    LocalDateTime date{2026, 3, 15, 12, 0, 0};
    ScreenSize screen{1080, 1920};
    int fps = 60;
    std::string journal;  // empty: no journal of the store's writes

    // The deal analysis.
    int deals = 0;
    int threads = 0;  // 0: every core
    bool json = false;
};

Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace tp
