// The scripted driver of the headless back end: reads one command a line, runs
// it against the game as a player's finger or the test's clock would, and
// answers each with one line of JSON.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/driver_command.h"
#include "backends/headless/headless_host.h"
#include "backends/headless/screen_locator.h"

namespace tp {

// What the driver needs of the game it runs. Either may be left empty: a run
// without a game (a fixture scene) has no cards and no game state.
struct DriverGame {
    // Adds the game's fields (screens, mode, deal, texts, ...) to the state.
    std::function<void(nlohmann::json& state)> dumpState;
    // The card views in `AllCardList` order, the pile views last.
    std::function<std::vector<Element*>()> cardViews;
    // Saves the current frame as a PNG; an Error when there is no renderer.
    std::function<Result<void>(const std::string& path)> screenshot;
};

class Driver {
public:
    Driver(HeadlessHost& host, DriverGame game);

    // Runs one script line. A blank line or a comment gives no reply.
    std::optional<nlohmann::json> Execute(std::string_view line);
    // Runs a whole script; every reply is written and flushed at once. Returns
    // the exit status: 0 when every command succeeded, 1 otherwise.
    int Run(std::istream& script, std::ostream& out);

    bool Stopped() const { return m_stopped; }
    nlohmann::json State();

private:
    nlohmann::json Dispatch(const DriverCommand& command);
    nlohmann::json Tap(Vec2 pixel, const Element* expected);
    nlohmann::json TapBinding(const DriverCommand& command);
    nlohmann::json TapCard(int index);
    nlohmann::json Locate(const DriverCommand& command);
    nlohmann::json Swipe(const DriverCommand& command);
    nlohmann::json PressKey(const std::string& key);
    nlohmann::json Expect(const DriverCommand& command);
    nlohmann::json Pref(const DriverCommand& command);
    nlohmann::json Screenshot(const std::string& path);

    Result<Element*> FindBinding(const DriverCommand& command);
    ScreenView View();
    std::vector<Element*> CardViews();
    std::optional<Vec2> TouchPointOf(Element& card);
    void Touch(InputEvent::Kind kind, Vec2 pixel);

    HeadlessHost& m_host;
    DriverGame m_game;
    bool m_stopped = false;
};

}  // namespace tp
