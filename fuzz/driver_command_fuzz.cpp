// Arbitrary bytes as lines of a driver script: each line is parsed into a
// command or refused with an Error, never a crash; what is accepted lies in the
// ranges the parser promises. The commands that only read the game (expect with
// its state path and JSON value, locate, pref get, dump) are also run on a game,
// where a bad path or value must be a failed reply, never a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/driver_game.h"
#include "backends/headless/driver.h"
#include "backends/headless/driver_command.h"
#include "fuzz_game.h"
#include "fuzz_input.h"

namespace {

using Kind = tp::DriverCommand::Kind;

bool InRange(const tp::DriverCommand& command) {
    switch (command.kind) {
        case Kind::Wait:
            return command.seconds >= 0 && command.seconds <= 1e6;
        case Kind::Frames:
            return command.count >= 0 && command.count <= 100000000;
        case Kind::TapCard:
        case Kind::LocateCard:
        case Kind::TapBinding:
        case Kind::LocateBinding:
            return command.index >= 0 && command.index <= 100000;
        case Kind::TapPoint:
            return std::isfinite(command.x1) && std::isfinite(command.y1);
        case Kind::Swipe:
            return std::isfinite(command.x1) && std::isfinite(command.y1) &&
                   std::isfinite(command.x2) && std::isfinite(command.y2);
        case Kind::Screen:
            return command.width >= 1 && command.height >= 1 && command.width <= 16384 &&
                   command.height <= 16384;
        case Kind::Key:
            return command.key == "back" || command.key == "left" || command.key == "right";
        default:
            return true;
    }
}

bool OnlyReads(Kind kind) {
    return kind == Kind::Expect || kind == Kind::LocateBinding || kind == Kind::LocateCard ||
           kind == Kind::PrefGet || kind == Kind::Dump;
}

tp::Driver& SharedDriver() {
    tp::fuzz::FuzzGame& game = tp::fuzz::SharedGame();
    static tp::Driver* driver = new tp::Driver(game.host, tp::MakeDriverGame(*game.game));
    return *driver;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int runs = 0;  // a state is costly to build: a few runs an input
    for (const std::string_view line : tp::fuzz::Lines(text)) {
        const tp::Result<tp::DriverCommand> command = tp::ParseDriverCommand(line);
        if (!command) {
            tp::fuzz::Check(!command.Failure().message.empty());
            continue;
        }
        tp::fuzz::Check(InRange(command.Value()));
        if (OnlyReads(command.Value().kind) && runs++ < 2) {
            const auto reply = SharedDriver().Execute(line);
            tp::fuzz::Check(reply.has_value() && reply->contains("ok"));
        }
    }
    return 0;
}
