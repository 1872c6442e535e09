// Runs the driver's commands. Touches go through the same hit testing and
// dispatch as a finger's, so a tap on a covered or untouchable button fails
// the way it would fail a player.
#include "backends/headless/driver.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "backends/headless/screen_locator.h"
#include "backends/headless/state_query.h"
#include "platform/prefs.h"
#include "platform/ui/hit_test.h"

namespace tp {
namespace {

using nlohmann::json;

// Turns script lines into actions on the headless host and answers with JSON objects whose "ok"
// field tells success. Run reads the lines and passes them to Execute, which parses them and hands
// the command to Dispatch to be carried out. The commands that act as a player push input events
// and then step frames, so the game has had time to react before the reply is built. Expect and
// dump both read the state that State gathers, and quit sets the flag that ends Run's loop.
json Failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

json PathOrNull(const Element* element) {
    return element ? json(element->Path()) : json(nullptr);
}

// Walks up through the parents, so the root counts as part of its own subtree. A null element, as
// from a hit test that found nothing, gives false.
bool IsInSubtree(const Element* element, const Element& root) {
    for (; element; element = element->Parent())
        if (element == &root) return true;
    return false;
}

}  // namespace

Driver::Driver(HeadlessHost& host, DriverGame game) : m_host(host), m_game(std::move(game)) {}

json Driver::State() {
    json state;
    state["clock"] = m_host.GetClock().Elapsed();
    const LocalDateTime now = m_host.GetClock().Now();
    // Ten characters and the terminator are needed for a date such as 2000-01-31; snprintf cuts
    // off anything that would not fit.
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    state["date"] = date;
    state["orientationLock"] =
        std::string(OrientationLockName(m_host.GetScreen().GetOrientationLock()));
    state["sounds"] = m_host.GetAudio().TakeStarted();
    state["volume"] = m_host.GetAudio().MasterVolume();
    AdService* ads = m_host.GetPlatform().ads;
    // Without an ad service the banner and loaded fields read false instead of being left out, so
    // a script can query them in either case.
    state["ads"] = {{"banner", ads && ads->IsBannerShown()},
                    {"interstitialsShown", m_host.InterstitialsShown()},
                    {"loaded", ads && ads->IsInterstitialLoaded()},
                    {"onScreen", m_host.InterstitialOnScreen()}};
    state["urls"] = m_host.GetApp().Urls();
    state["vibrations"] = m_host.GetApp().Vibrations();
    state["quit"] = m_host.QuitRequested();
    // The game comes last, so its fields join an object that already holds the host's, and a field
    // of the same name would replace the host's value.
    if (m_game.dumpState) m_game.dumpState(state);
    return state;
}

std::optional<json> Driver::Execute(std::string_view line) {
    auto parsed = ParseDriverCommand(line);
    // A line that does not parse still gets a reply, and the script goes on with the next line.
    if (!parsed) return Failure(parsed.Failure().message);
    if (parsed.Value().kind == DriverCommand::Kind::Skip) return std::nullopt;
    return Dispatch(parsed.Value());
}

int Driver::Run(std::istream& script, std::ostream& out) {
    bool failed = false;
    std::string line;
    while (!m_stopped && std::getline(script, line)) {
        const auto reply = Execute(line);
        if (!reply) continue;
        // One failed reply fixes the exit status for the whole run; a reply without "ok" counts as
        // failed too.
        failed = failed || !reply->value("ok", false);
        // The indent of -1 keeps the reply on one line. The replace handler swaps invalid UTF-8
        // for a replacement character, where the default handler would throw.
        out << reply->dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        out.flush();
    }
    return failed ? 1 : 0;
}

json Driver::Dispatch(const DriverCommand& command) {
    using Kind = DriverCommand::Kind;
    switch (command.kind) {
        case Kind::Skip:
            return {{"ok", true}};
        case Kind::Wait:
            // Time passes in whole frames, rounded to the nearest. At 60 frames a second, 0.5 s
            // gives 30 frames, 0.01 s (0.6 of a frame) gives one, and 0.005 s (0.3) gives none.
            m_host.Frames(std::llround(command.seconds * m_host.Fps()));
            return {{"ok", true}, {"clock", m_host.GetClock().Elapsed()}};
        case Kind::Frames:
            m_host.Frames(command.count);
            return {{"ok", true}, {"clock", m_host.GetClock().Elapsed()}};
        case Kind::TapBinding:
            return TapBinding(command);
        case Kind::TapCard:
            return TapCard(command.index);
        case Kind::TapPoint:
            return Tap({static_cast<float>(command.x1), static_cast<float>(command.y1)}, nullptr);
        case Kind::LocateBinding:
        case Kind::LocateCard:
            return Locate(command);
        case Kind::Swipe:
            return Swipe(command);
        case Kind::Key:
            return PressKey(command.key);
        case Kind::Screen:
            m_host.GetScreen().SetSize({command.width, command.height});
            return {{"ok", true}};
        case Kind::App:
            // As the platform tells the game it left the front or came back.
            m_host.GetPlatform().loop.SetInFront(command.inFront);
            return {{"ok", true}};
        case Kind::Dump:
            return {{"ok", true}, {"state", State()}};
        case Kind::Expect:
            return Expect(command);
        case Kind::PrefGet:
        case Kind::PrefSetInt:
        case Kind::PrefSetString:
        case Kind::PrefDelete:
            return Pref(command);
        case Kind::Screenshot:
            return Screenshot(command.path);
        case Kind::Quit:
            // Run still writes this reply and then leaves its loop before reading another line.
            // Execute does not look at the flag itself.
            m_stopped = true;
            return {{"ok", true}};
    }
    // Reached only by a kind without a case above; the switch has no default, so compilers can
    // warn when a new kind is not handled.
    return Failure("unhandled command");
}

// Only queues the event: the caller must step a frame afterwards for the game to take it in. The
// touch id stays 0, so down, move and up belong to one finger.
void Driver::Touch(InputEvent::Kind kind, Vec2 pixel) {
    InputEvent event;
    event.kind = kind;
    event.touchId = 0;
    event.position = pixel;
    event.source = InputSource::Script;
    m_host.GetInput().Push(event);
}

// Down, a frame, up, a frame: a quick tap. `expected` is the button or card the
// command aimed at; the reply says what the finger really reached.
json Driver::Tap(Vec2 pixel, const Element* expected) {
    Element* hit = HitTest(m_host.Canvas(), m_host.Mapping().ScreenToWorld(pixel));
    Touch(InputEvent::Kind::TouchDown, pixel);
    m_host.Frame();
    Touch(InputEvent::Kind::TouchUp, pixel);
    m_host.Frame();
    json reply = {{"ok", true}, {"hit", PathOrNull(hit)}, {"x", pixel.x}, {"y", pixel.y}};
    // The aim is met when the touch lands inside the expected element or when the button found for
    // the hit is that element. A bare tap X Y passes null and is not checked. By now the touch has
    // been delivered, so a failed reply does not mean that nothing happened.
    if (expected && !IsInSubtree(hit, *expected) && ButtonOf(hit) != expected) {
        reply["ok"] = false;
        reply["error"] = hit ? "the touch reached '" + hit->Path() + "' instead"
                             : std::string("the touch reached nothing that takes touches");
    }
    return reply;
}

Result<Element*> Driver::FindBinding(const DriverCommand& command) {
    return FindBoundButton(View(), command.binding, command.index);
}

ScreenView Driver::View() {
    return {m_host.Canvas(), m_host.Mapping(), m_host.GetScreen().DisplaySize()};
}

json Driver::TapBinding(const DriverCommand& command) {
    auto button = FindBinding(command);
    if (!button) return Failure(button.Failure().message);
    // A button is tried at its centre only, unlike a card, so one whose centre is covered gives
    // the error from Tap.
    const Vec2 centre = m_host.Mapping().WorldToScreen(WorldCentre(*button.Value()));
    return Tap(centre, button.Value());
}

std::vector<Element*> Driver::CardViews() {
    return m_game.cardViews ? m_game.cardViews() : std::vector<Element*>{};
}

// Where a finger would touch a card: its centre, or, when other cards lie over
// the centre, the first point of a fine grid over the card that reaches it.
std::optional<Vec2> Driver::TouchPointOf(Element& card) {
    const Rect local = card.LocalRect();
    const Affine toWorld = card.LocalToWorld();
    const auto reaches = [&](Vec2 localPoint) {
        return IsInSubtree(HitTest(m_host.Canvas(), toWorld.Apply(localPoint)), card);
    };
    // Tested through the real hit test, so a card covered at its centre falls through to the grid.
    if (reaches(local.Centre()))
        return m_host.Mapping().WorldToScreen(toWorld.Apply(local.Centre()));
    constexpr int kSteps = 12;
    for (int row = 0; row < kSteps; ++row)
        for (int column = 0; column < kSteps; ++column) {
            // Points are the centres of a 12 by 12 grid, never the card's very edge. Column 0 lies
            // at 0.5 / 12, about 4% of the width, and column 11 at about 96%; row 0 starts at 11.5
            // / 12 of the height and later rows go down towards local.y.
            const Vec2 point{local.x + local.w * (column + 0.5f) / kSteps,
                             local.y + local.h * (kSteps - row - 0.5f) / kSteps};
            if (reaches(point)) return m_host.Mapping().WorldToScreen(toWorld.Apply(point));
        }
    return std::nullopt;
}

json Driver::TapCard(int index) {
    auto card = FindCardView(CardViews(), index);
    if (!card) return Failure(card.Failure().message);
    const auto point = TouchPointOf(*card.Value());
    // No touch is sent in this case; the reply names what lies over the centre, to show what is in
    // the way.
    if (!point) {
        const Vec2 centre = WorldCentre(*card.Value());
        json reply = Failure("no point of card " + std::to_string(index) + " can be touched");
        reply["hit"] = PathOrNull(HitTest(m_host.Canvas(), centre));
        return reply;
    }
    return Tap(*point, card.Value());
}

json Driver::Locate(const DriverCommand& command) {
    // Shares the lookup of cards and buttons but neither touches the game nor steps a frame.
    auto element = FindTarget(View(), command, CardViews());
    if (!element) return Failure(element.Failure().message);
    return LocateReply(*element.Value(), m_host.Mapping());
}

json Driver::Swipe(const DriverCommand& command) {
    const Vec2 from{static_cast<float>(command.x1), static_cast<float>(command.y1)};
    const Vec2 to{static_cast<float>(command.x2), static_cast<float>(command.y2)};
    constexpr int kMoves = 6;
    Touch(InputEvent::Kind::TouchDown, from);
    m_host.Frame();
    // The moves are evenly spaced and the sixth lands exactly on the end point: from x 0 to 60
    // they go to 10, 20 and so on up to 60. With the down and the up, a swipe takes 8 frames.
    for (int i = 1; i <= kMoves; ++i) {
        Touch(InputEvent::Kind::TouchMove, Lerp(from, to, static_cast<float>(i) / kMoves));
        m_host.Frame();
    }
    Touch(InputEvent::Kind::TouchUp, to);
    m_host.Frame();
    return {{"ok", true}};
}

json Driver::PressKey(const std::string& key) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    // The parser lets through only back, left and right, so what is neither of the first two is
    // right.
    event.key = key == "back" ? Key::Back : (key == "left" ? Key::Left : Key::Right);
    // A shown house advertisement takes the back key before the game sees it,
    // as a network advertisement's own screen would.
    HouseAdService* house = m_host.GetHouseAds();
    // The advertisement is asked only about the back key, and only a true answer keeps the event
    // from the game. The frame below is stepped either way.
    if (!(event.key == Key::Back && house && house->OnBackKey())) m_host.GetInput().Push(event);
    m_host.Frame();
    return {{"ok", true}};
}

json Driver::Expect(const DriverCommand& command) {
    // Exceptions are switched off, so bad text comes back as a discarded value: 3 and "won" in
    // quotes parse, a bare won does not.
    const json expected = json::parse(command.value, nullptr, false);
    if (expected.is_discarded())
        return Failure("the expected value '" + command.value +
                       "' is not JSON (write strings in double quotes)");
    auto actual = QueryState(State(), command.path);
    if (!actual) return Failure(actual.Failure().message);
    auto holds = CompareState(actual.Value(), command.op, expected);
    // A comparison that cannot be made is told apart from one that is merely false; both replies
    // carry the actual value.
    if (!holds) {
        json reply = Failure(holds.Failure().message);
        reply["actual"] = actual.Value();
        return reply;
    }
    json reply = {{"ok", holds.Value()}, {"actual", actual.Value()}};
    if (!holds.Value())
        reply["error"] = "expected " + command.path + " " + command.op + " " + expected.dump() +
                         ", but it is " + actual.Value().dump();
    return reply;
}

json Driver::Pref(const DriverCommand& command) {
    Preferences& prefs = m_host.Prefs();
    switch (command.kind) {
        case DriverCommand::Kind::PrefGet:
            // Reads the key both as a number and as a string, since the command does not say how
            // it was stored; "exists" tells a missing key from a stored value.
            return {{"ok", true},
                    {"exists", prefs.HasKey(command.key)},
                    {"int", prefs.GetInt(command.key)},
                    {"string", prefs.GetString(command.key)}};
        case DriverCommand::Kind::PrefSetInt:
            prefs.SetInt(command.key, command.intValue);
            break;
        case DriverCommand::Kind::PrefSetString:
            prefs.SetString(command.key, command.value);
            break;
        // Dispatch sends only the four preference kinds here, so this is PrefDelete.
        default:
            prefs.DeleteKey(command.key);
            break;
    }
    return {{"ok", true}};
}

json Driver::Screenshot(const std::string& path) {
    // The callback is optional, and calling an empty std::function would throw.
    if (!m_game.screenshot) return Failure("no renderer");
    auto saved = m_game.screenshot(path);
    if (!saved) return Failure(saved.Failure().message);
    return {{"ok", true}, {"path", path}};
}

}  // namespace tp
