// The driver's mechanics on a small fixture scene: touches through hit
// testing, taps by binding, cards, keys, swipes, screen changes, the store and
// `expect`, and the replies to bad lines.
#include "backends/headless/driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/scene/scene_loader.h"
#include "platform/ui/handlers.h"

namespace tp {
namespace {

using nlohmann::json;

// Loads a small scene into a headless host and lets each handler and card append a word to
// `m_log`. A test sends driver lines through `Run` and then reads the log, which shows what ran,
// in which order and with which arguments. There is no game here: the `DriverGame` callbacks stand
// in for it.
class DriverTest : public ::testing::Test {
protected:
    DriverTest() : m_host(HeadlessOptions{}) {
        auto scene = LoadSceneFile(TP_SOURCE_DIR "/tests/fixtures/driver/fixture.json", nullptr);
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor doesn't allow; the check below therefore guards the use of the scene.
        EXPECT_TRUE(scene.Ok()) << (scene.Ok() ? "" : scene.Failure().message);
        if (scene.Ok()) m_host.Canvas().AddChild(std::move(scene.Value().root));
        Platform& platform = m_host.GetPlatform();
        platform.handlers.Register("Fixture.OnPlay",
                                   [this](Element&, const auto&) { m_log += "play;"; });
        platform.handlers.Register("Fixture.OnCount", [this](Element&, const auto& args) {
            m_log += "count" + std::to_string(static_cast<int>(args.at(0).number)) + ";";
        });
        platform.handlers.Register("Fixture.OnHand", [this](Element&, const auto& args) {
            m_log += args.at(0).boolean ? "left;" : "right;";
        });
        platform.handlers.Register("Fixture.OnCovered",
                                   [this](Element&, const auto&) { m_log += "covered;"; });
        // The order sets the numbers that `tap card` uses: Card0 to Card2 are 0 to 2, Buried is 3
        // and Lid is 4.
        for (const char* name : {"Card0", "Card1", "Card2", "Buried", "Lid"}) {
            Element* card = m_host.Canvas().Find(name);
            m_cards.push_back(card);
            // The elements are given their buttons here, and each click logs the element's name.
            // Capturing `name` by value is enough, since it points to a string literal that
            // outlives the loop.
            card->button.emplace();
            card->button->onClick.push_back(
                [this, name](Element&) { m_log += std::string(name) + ";"; });
        }
        m_host.Frame();
    }

    json Run(const std::string& line) {
        auto reply = m_driver.Execute(line);
        return reply ? *reply : json();
    }

    HeadlessHost m_host;
    std::vector<Element*> m_cards;
    std::string m_log;
    // The card callback reads `m_cards` when it is called, not now: this member is set up before
    // the constructor's body fills the list. `mode` is the one field of the game's own that tests
    // can expect, and the empty screenshot callback is what makes that command fail.
    Driver m_driver{m_host, DriverGame{.dumpState = [](json& state) { state["mode"] = 1; },
                                       .cardViews = [this] { return m_cards; },
                                       .screenshot = {}}};
};

// Naming one handler finds the button, but the tap is a real click on it: the second binding, with
// its argument 2, runs as well, in order.
TEST_F(DriverTest, TapByBindingRunsEveryHandlerOfTheButton) {
    const json reply = Run("tap @Fixture.OnPlay");
    EXPECT_TRUE(reply["ok"]) << reply.dump();
    EXPECT_EQ(reply["hit"], "Canvas/Fixture/Menu/Play");
    EXPECT_EQ(m_log, "play;count2;");
}

TEST_F(DriverTest, TapByBindingMatchesArgumentsAndCountsVisibleButtonsOnly) {
    // Two buttons share this handler, and the argument picks between them: false is the right hand
    // and true the left. Spaces inside the brackets don't matter.
    EXPECT_TRUE(Run("tap @Fixture.OnHand(false)")["ok"]);
    EXPECT_TRUE(Run("tap @Fixture.OnHand( true )")["ok"]);
    EXPECT_EQ(m_log, "right;left;");
    // The hidden screen's button bound to the same handler is not counted.
    const json second = Run("tap @Fixture.OnPlay#1");
    // The number after `#` counts from 0, so `#1` asks for a second button, and the error says how
    // many there were to choose from.
    EXPECT_FALSE(second["ok"]);
    EXPECT_NE(second["error"].get<std::string>().find("1 visible"), std::string::npos);
}

// A tap by binding still goes through hit testing at the button's place. Another element takes the
// touch there, so the reply fails and names that element, and the empty log shows that the covered
// handler wasn't called anyway.
TEST_F(DriverTest, TapOnACoveredButtonFailsAndSaysWhatItReached) {
    const json reply = Run("tap @Fixture.OnCovered");
    EXPECT_FALSE(reply["ok"]);
    EXPECT_EQ(reply["hit"], "Canvas/Fixture/Menu/Cover");
    EXPECT_EQ(m_log, "");
}

TEST_F(DriverTest, TapCardFindsAPointNoOtherCardCovers) {
    // Card0 lies under Card1 at its centre but shows its top edge.
    EXPECT_TRUE(Run("tap card 0")["ok"]);
    EXPECT_TRUE(Run("tap card 2")["ok"]);
    EXPECT_EQ(m_log, "Card0;Card2;");
    // Lid leaves no point of Buried free, so the tap fails and names the card on top instead of
    // clicking it.
    const json buried = Run("tap card 3");
    EXPECT_FALSE(buried["ok"]);
    EXPECT_EQ(buried["hit"], "Canvas/Fixture/Cards/Lid");
    // Only numbers 0 to 4 exist in this scene.
    EXPECT_FALSE(Run("tap card 9")["ok"]);
}

TEST_F(DriverTest, LocateGivesTheScreenRectangleInPixels) {
    // 1080 × 1920 over an 800 × 1280 canvas: 1.35 pixels a unit, the canvas
    // 1422.2 units tall; Play is 300 × 100 units centred 200 units above the middle.
    const json reply = Run("locate @Fixture.OnPlay");
    ASSERT_TRUE(reply["ok"]);
    // The size is 300 × 1.35 = 405 by 100 × 1.35 = 135 pixels.
    EXPECT_NEAR(reply["w"].get<double>(), 405, 0.01);
    EXPECT_NEAR(reply["h"].get<double>(), 135, 0.01);
    // `x` and `y` give the left and top edges, with y growing downwards: 540 - 202.5 = 337.5, and
    // 960 - 200 × 1.35 - 67.5 = 622.5.
    EXPECT_NEAR(reply["x"].get<double>(), 540 - 202.5, 0.01);
    EXPECT_NEAR(reply["y"].get<double>(), 960 - 270 - 67.5, 0.01);
}

// A loop step watches the input as the game would see it, frame by frame. The key must show as
// pressed in exactly one frame although more frames follow, and the swipe must move before it
// ends.
TEST_F(DriverTest, KeysLastOneFrameAndSwipesMoveTheTouch) {
    std::vector<std::string> seen;
    m_host.GetPlatform().loop.AddStep(this, [&](float) {
        const Input& input = m_host.GetInput();
        if (input.KeyDown(Key::Back)) seen.push_back("back");
        if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Moved)
            seen.push_back("moved");
        if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended)
            seen.push_back("ended");
    });
    Run("key back");
    Run("frames 2");
    Run("swipe 100 500 700 500");
    // The step holds a reference to the local `seen`, while the host lives on after the test body,
    // so it has to be removed before the function returns.
    m_host.GetPlatform().loop.RemoveSteps(this);
    // Stops the test before the indexing below could read past the end.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "back");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "back"), 1);
    EXPECT_EQ(seen[1], "moved");
    EXPECT_EQ(seen.back(), "ended");
}

TEST_F(DriverTest, ScreenChangesReachTheHandlersOnTheNextFrame) {
    std::vector<ScreenSize> sizes;
    m_host.GetPlatform().sizeChanges.Subscribe(this,
                                               [&](ScreenSize size) { sizes.push_back(size); });
    Run("screen 1920 1080");
    // The command runs no frame itself, so the subscriber has heard nothing yet.
    EXPECT_TRUE(sizes.empty());
    Run("frames 1");
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], (ScreenSize{1920, 1080}));
    // The subscriber refers to the local `sizes` and must not outlast it.
    m_host.GetPlatform().sizeChanges.Unsubscribe(this);
}

TEST_F(DriverTest, WaitAdvancesVirtualTimeFrameByFrame) {
    int ticks = 0;
    m_host.GetPlatform().loop.timers.InvokeRepeating(this, "tick", 1, 1, [&] { ++ticks; });
    EXPECT_TRUE(Run("wait 3.5")["ok"]);
    // The timer fires at 1, 2 and 3 seconds. Stopping at 3.5, halfway to the next, keeps frame
    // rounding from adding or losing a tick.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(Run("expect clock >= 3.5")["ok"]);
    m_host.GetPlatform().loop.timers.Cancel(this);
}

TEST(DriverDate, TheDateMovesOnWithVirtualTime) {
    HeadlessOptions options;
    // Half a minute before midnight on the last day of a year, so that 30 seconds of waiting carry
    // into the day, the month and the year at once.
    options.date = {2026, 12, 31, 23, 59, 30};
    HeadlessHost host(options);
    Driver driver(host, DriverGame{});
    // The right-hand side is JSON, so the date needs its own quotes.
    EXPECT_TRUE(driver.Execute("expect date == \"2026-12-31\"")->value("ok", false));
    driver.Execute("wait 30");
    EXPECT_TRUE(driver.Execute("expect date == \"2027-01-01\"")->value("ok", false));
}

TEST_F(DriverTest, ExpectComparesFieldsOfTheState) {
    struct Case {
        const char* line;
        bool ok;
    };
    // Values are compared as JSON, so the number 1 and the string "1" differ. An unknown field,
    // text that isn't JSON, a negative index and an unknown operator all give a failure, so a
    // mistyped check can't pass unnoticed.
    const Case cases[] = {
        {"expect mode == 1", true},      {"expect mode != 1", false},
        {"expect mode < 2", true},       {"expect mode >= 2", false},
        {"expect quit == false", true},  {"expect ads.banner == false", true},
        {"expect urls == []", true},     {"expect mode == \"1\"", false},
        {"expect nothing == 1", false},  {"expect mode == not-json", false},
        {"expect urls[-1] == 1", false}, {"expect mode ~ 1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.line)["ok"], c.ok) << c.line;
    // A failed check also returns the value it found, so a script's output shows the difference.
    EXPECT_EQ(Run("expect mode == 2")["actual"], 1);
}

TEST_F(DriverTest, PrefCommandsReadAndWriteTheStore) {
    Run("pref set LEVEL int 7");
    // Everything after the type is the value, spaces included.
    Run("pref set NAME string two words");
    // An entry is read both ways in one reply: LEVEL was stored as an int, so its string side is
    // empty.
    EXPECT_EQ(Run("pref get LEVEL"),
              (json{{"ok", true}, {"exists", true}, {"int", 7}, {"string", ""}}));
    EXPECT_EQ(Run("pref get NAME")["string"], "two words");
    Run("pref delete LEVEL");
    EXPECT_EQ(Run("pref get LEVEL")["exists"], false);
}

// Missing, surplus, negative and non-numeric arguments, unknown commands and an unclosed bracket
// must each come back as a reply with an error text. The last line holds control characters and a
// byte that can't occur in UTF-8.
TEST_F(DriverTest, BadLinesAreClearFailuresAndNeverStopTheRun) {
    const char* bad[] = {"warp 3",
                         "wait",
                         "wait -1",
                         "wait x",
                         "frames 1.5",
                         "tap",
                         "tap @",
                         "tap card x",
                         "tap 1",
                         "key home",
                         "app",
                         "app sleep",
                         "screen 0 10",
                         "screen 10",
                         "expect",
                         "pref get",
                         "pref set K int x",
                         "pref set K float 1",
                         "swipe 1 2 3",
                         "dump now",
                         "tap @Fixture.OnHand(",
                         "\x01\x02\xff"};
    for (const char* line : bad) {
        const json reply = Run(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string()) << line;
    }
    // Blank lines and comments are not failures: they give no reply at all, so a script may
    // contain them freely.
    EXPECT_FALSE(m_driver.Execute("   ").has_value());
    EXPECT_FALSE(m_driver.Execute("# a comment").has_value());
    EXPECT_EQ(Run("screenshot shot.png")["error"], "no renderer");
}

TEST_F(DriverTest, RunPrintsOneLinePerCommandAndTheExitStatus) {
    std::istringstream script("dump\n\n# note\nwait 0.5\nbogus\nquit\nwait 1\n");
    std::ostringstream out;
    // The status is 1 because one command, `bogus`, failed; the failure doesn't keep the lines
    // after it from running.
    EXPECT_EQ(m_driver.Run(script, out), 1);
    std::istringstream lines(out.str());
    std::vector<json> replies;
    // `parse` throws unless a line is one complete JSON value, so this also checks that no reply
    // is spread over several lines.
    for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
    // The four replies are for `dump`, `wait 0.5`, `bogus` and `quit`; the blank line and the note
    // print nothing.
    ASSERT_EQ(replies.size(), 4u);  // nothing runs after quit
    EXPECT_EQ(replies[0]["state"]["mode"], 1);
    EXPECT_EQ(replies[2]["ok"], false);
}

TEST(DriverQuit, AGameThatQuitsStopsTheFramesButTheDriverStillAnswers) {
    HeadlessHost host(HeadlessOptions{});
    Driver driver(host, DriverGame{});
    host.GetPlatform().app.Quit();
    EXPECT_TRUE(driver.Execute("wait 2")->value("ok", false));
    // The game quit before its first frame, so the wait succeeded without moving the clock from 0.
    EXPECT_EQ((*driver.Execute("dump"))["state"]["clock"], 0.0);
    EXPECT_EQ((*driver.Execute("dump"))["state"]["quit"], true);
}

}  // namespace
}  // namespace tp
