// The soak's random player and its frame loop. Input goes in as a finger's or a
// key's would, one event a frame, and every frame is checked and timed.
#include "soak/soak_run.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "backends/headless/driver.h"
#include "backends/headless/driver_command.h"
#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "game/game_state.h"
#include "play/play_game_controller.h"
#include "soak/soak_checks.h"

namespace tp::soak {
namespace {

using Clock = std::chrono::steady_clock;

// Phones and tablets both ways round, and a few shapes no device has.
constexpr ScreenSize kSizes[] = {
    {1080, 1920}, {1920, 1080}, {1080, 2340}, {2340, 1080}, {1536, 2048}, {2048, 1536}, {720, 1280},
    {750, 1334},  {1440, 3200}, {1000, 1000}, {333, 777},   {2000, 600},  {0, 0},       {1, 1},
};

// Aborts the run when a frame never ends: a hung game answers nothing, so the
// soak must not wait for it.
class Watchdog {
public:
    // The thread starts in the initialiser list, so Watch may already run before the constructor
    // returns. That holds only because m_thread is declared last and the mutex, flag and frame
    // start it reads are set up before it.
    Watchdog(double hangSeconds, const std::deque<std::string>& recent)
        : m_hang(std::chrono::duration<double>(hangSeconds)),
          m_recent(recent),
          m_thread([this] { Watch(); }) {}
    // The flag is set under the mutex so that Watch can't test it, miss the notify and sleep on;
    // the join then keeps the members alive until the thread has left them.
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // The start is kept as raw clock ticks in an atomic, so the frame loop never waits for the
    // watching thread. Zero means that no frame is running.
    void FrameBegins() { m_frameStart.store(Clock::now().time_since_epoch().count()); }
    void FrameEnds() { m_frameStart.store(0); }

private:
    void Watch() {
        std::unique_lock lock(m_mutex);
        // The wait returns true, ending the loop, once m_done is set. Otherwise it looks every 250
        // ms, so with a limit of 60 s the abort comes up to about a quarter second after the
        // limit.
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return m_done; })) {
            const auto start = m_frameStart.load();
            if (start == 0) continue;
            const auto began = Clock::time_point(Clock::duration(start));
            if (Clock::now() - began < m_hang) continue;
            std::fprintf(stderr, "soak: a frame has not ended after %.0f s; the last actions:\n",
                         m_hang.count());
            for (const std::string& action : m_recent)
                std::fprintf(stderr, "  %s\n", action.c_str());
            // The frame loop is stuck inside the frame and can't return a report, so the process
            // ends from this thread.
            std::abort();
        }
    }

    std::chrono::duration<double> m_hang;
    const std::deque<std::string>& m_recent;
    std::atomic<Clock::rep> m_frameStart{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// The image's own alpha is multiplied in because an active element with an opaque parent can still
// be drawn with a clear image: 1.0 times 0 counts as not shown.
bool IsShown(const Element& element) {
    if (!element.ActiveInHierarchy()) return false;
    float alpha = element.EffectiveAlpha();
    if (element.image) alpha *= element.image->color.a;
    return alpha > 0;
}

// Walks depth first. An inactive element cuts off its whole subtree, while a transparent one only
// drops out itself and its children are still searched.
void CollectButtons(Element& element, std::vector<Element*>& found) {
    if (!element.ActiveInHierarchy()) return;
    if (element.button && IsShown(element)) found.push_back(&element);
    for (const auto& child : element.Children()) CollectButtons(*child, found);
}

// {"PlayGame", "Popup"} gives "PlayGame+Popup". The text is the key of screenSets as well as part
// of a failure message, so the order of the names matters.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "+") + name;
    return text.empty() ? "(none)" : text;
}

// Plays one seed from start to report. Member order carries weight: m_recent comes before the
// watchdog that refers to it, and m_host before the m_game built on it, so each is destroyed after
// its user.
class Soak {
public:
    explicit Soak(const SoakOptions& options)
        : m_options(options), m_random(options.seed), m_watchdog(options.hangSeconds, m_recent) {}

    // The frame limit is tested between actions, not inside them, so a run may end some frames
    // past options.frames.
    SoakReport Run() {
        if (!Start()) return m_report;
        if (!m_options.setupScript.empty() && !Prepare()) return m_report;
        while (m_report.frames < m_options.frames && m_report.failures.empty()) {
            // This must come before the probe and the action: once quit is requested Frame does
            // nothing, the frame count stands still and the loop would never reach its limit.
            if (m_host->QuitRequested()) {
                ++m_report.restarts;
                if (!Start()) break;
            }
            if (m_options.probeEvery > 0 && m_report.frames >= m_nextProbe) {
                // The next probe is counted from the one that was due, not from the current frame.
                // With 700, a probe that starts late at frame 712 is still followed by one due at
                // 1400.
                m_nextProbe += m_options.probeEvery;
                Probe();
                continue;
            }
            Act();
        }
        return m_report;
    }

private:
    // The game as a player starts it: a fresh host on the same preferences file.
    bool Start() {
        // The game goes before the host because it was created on that host's platform.
        m_game.reset();
        m_host.reset();
        HeadlessOptions host;
        host.prefsPath = m_options.prefsPath;
        // Each start gets its own repeatable host seed: seed 3 after two restarts gives 3002.
        host.seed = m_options.seed * 1000 + static_cast<std::uint64_t>(m_report.restarts);
        // The remainder by 28 keeps the day between 1 and 28, valid in every month. Seed 30 gives
        // month 7 and day 3.
        host.date = {2026,
                     1 + static_cast<int>(m_options.seed % 12),
                     1 + static_cast<int>(m_options.seed % 28),
                     12,
                     0,
                     0};
        // The table has 14 entries, and leaving off the last two excludes 0x0 and 1x1, which only
        // Resize can bring up. Seed 13 gives index 1, 1920x1080.
        host.screen = kSizes[m_options.seed % (std::size(kSizes) - 2)];  // a real screen at start
        host.houseAds = m_options.seed % 2 == 1;
        host.dataDirectory = m_options.dataDirectory;
        m_host = std::make_unique<HeadlessHost>(host);
        auto game = Game::Create(m_host->GetPlatform());
        if (!game) {
            Fail("the game did not start: " + game.Failure().message);
            return false;
        }
        m_game = std::move(game.Value());
        Note("start");
        return true;
    }

    // The store as the setup script leaves it, read by a new start of the game.
    bool Prepare() {
        std::ifstream script(m_options.setupScript);
        if (!script) {
            Fail("cannot read the setup script " + m_options.setupScript);
            return false;
        }
        // The first start needs these frames to write its defaults before the script's values are
        // set over them.
        Frames(70);
        for (std::string line; std::getline(script, line);) {
            auto command = ParseDriverCommand(line);
            // Lines that don't parse are skipped, and of the parsed commands only the two kinds
            // that set a preference have an effect here.
            if (!command) continue;
            const DriverCommand& set = command.Value();
            if (set.kind == DriverCommand::Kind::PrefSetInt)
                m_host->Prefs().SetInt(set.key, set.intValue);
            if (set.kind == DriverCommand::Kind::PrefSetString)
                m_host->Prefs().SetString(set.key, set.value);
        }
        // Counted before Start, which mixes the count into the host seed; a prepared run therefore
        // begins its random play with one restart on record.
        ++m_report.restarts;
        if (!Start()) return false;
        // The prepared deal is played out as the script's player would, so that
        // what comes after it is on screen when the random player starts.
        DriverGame cards;
        cards.cardViews = [this] { return m_game->playGameController().CardViews(); };
        // The driver works on the host directly, so the frames it runs bypass Frame and are
        // neither counted nor checked one by one. The Check after the loop covers the state they
        // leave.
        Driver driver(*m_host, std::move(cards));
        for (const std::string& command : m_options.prelude) {
            const auto reply = driver.Execute(command);
            // No reply counts as success; a reply without an "ok" field counts as failure.
            if (reply && !reply->value("ok", false)) {
                Fail("the prelude's '" + command + "' failed: " + reply->dump());
                return false;
            }
        }
        Check();
        return m_report.failures.empty();
    }

    // Needs a count of at least 1 and gives 0 to count - 1. Every choice of the player draws from
    // m_random, so an added or dropped draw changes all that follows for a seed.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }

    void Act() {
        ++m_report.actions;
        // Now and then the player settles down to play a deal out, so that deals
        // are won and lost and the screens that follow come up.
        if (m_streak > 0) {
            --m_streak;
            // During a streak 85 in 100 actions touch a card and 7 wait; the other 8 fall through
            // to the general choice below with a roll of their own.
            const int roll = Below(100);
            if (roll < 85) return TapCard();
            if (roll < 92) return Wait(1 + Below(40));
        } else if (IsVisibleScreen(m_game->playGameController().Elements().playGame) &&
                   Below(25) == 0) {
            // The streak lasts 20 to 99 actions, counted from the next one; this action still
            // takes the general roll.
            m_streak = 20 + Below(80);
        }
        // The limits are cumulative, so a kind's share is the gap to the limit before it: buttons
        // 32 in 100, cards 30, single touches 8, swipes 6, and waits the last 9. A changed limit
        // shifts the shares on both sides of it.
        const int roll = Below(100);
        if (roll < 32) return TapButton();
        if (roll < 62) return TapCard();
        if (roll < 70) return TouchAt(RandomPoint(), Below(4) == 0 ? 20 + Below(40) : Below(3));
        if (roll < 76) return Swipe();
        if (roll < 81) return PressKey(Key::Back);
        if (roll < 85) return PressKey(Below(2) ? Key::Left : Key::Right);
        if (roll < 87) return Turn();
        if (roll < 89) return Resize();
        if (roll < 91) return TwoFingers();
        // One wait in four may last up to 240 frames, the others up to 30.
        Wait(1 + Below(Below(4) == 0 ? 240 : 30));
    }

    void Wait(int frames) {
        Note("wait " + std::to_string(frames));
        Frames(frames);
    }

    Vec2 RandomPoint() {
        const ScreenSize size = m_host->GetScreen().DisplaySize();
        // Braces fix the order of the two draws, x before y, so a seed gives the same point each
        // time. On a 0x0 screen the point is 0, 0.
        return {Uniform(0, static_cast<float>(size.width)),
                Uniform(0, static_cast<float>(size.height))};
    }

    bool OnScreen(Vec2 pixel) {
        const ScreenSize size = m_host->GetScreen().DisplaySize();
        // The right and bottom edges are outside: at width 1080, 1079.5 is on the screen and 1080
        // is not. No point is on a 0x0 screen.
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.width && pixel.y < size.height;
    }

    // A point inside the element, most often near its centre, as a finger lands.
    std::optional<Vec2> PointOn(const Element& element) {
        const Rect local = element.LocalRect();
        // One time in three the point may lie anywhere in the rectangle, otherwise in its middle
        // 30 percent. For x = -100 and w = 200 the narrow spread gives -30 to 30.
        const float spread = Below(3) == 0 ? 0.5f : 0.15f;
        const Vec2 point{local.x + local.w * (0.5f + Uniform(-spread, spread)),
                         local.y + local.h * (0.5f + Uniform(-spread, spread))};
        const Vec2 pixel = m_host->Mapping().WorldToScreen(element.LocalToWorld().Apply(point));
        if (!OnScreen(pixel)) return std::nullopt;
        return pixel;
    }

    void TapButton() {
        std::vector<Element*> buttons;
        CollectButtons(m_host->Canvas(), buttons);
        std::vector<std::pair<Element*, Vec2>> targets;
        // The point is chosen before the button, so buttons whose point falls off the screen drop
        // out. Whether something lies over a button isn't tested: the touch then lands on whatever
        // takes it.
        for (Element* button : buttons)
            if (auto point = PointOn(*button)) targets.emplace_back(button, *point);
        if (targets.empty()) return TouchAt(RandomPoint(), 1);
        const auto& [button, point] =
            targets[static_cast<std::size_t>(Below(static_cast<int>(targets.size())))];
        // Noted and counted before the touch, because the touch may change the screen. The count
        // tells how often a button was aimed at, not that it answered.
        Note("button " + button->Path());
        ++m_report.buttons[button->Path()];
        TouchAt(point, Below(5) == 0 ? 0 : 1);
    }

    // Cards in play, what plays most: a player touches what fits, else draws,
    // and now and then a card that does not fit.
    void TapCard() {
        PlayGameController& play = m_game->playGameController();
        const auto views = play.CardViews();
        std::vector<int> pool;
        // Three times in four only cards that fit are considered, and the stock, whose view
        // follows the tableau's at index TableauCount(), only when none fits.
        if (Below(4) != 0) {
            pool = PlayableCards(play.Deal());
            if (pool.empty() && !play.CardLeftValue().empty()) pool.push_back(play.TableauCount());
        }
        // Reached on the fourth roll, or when no card fits and the stock is empty: any shown card
        // may then be touched.
        if (pool.empty())
            for (int i = 0; i < static_cast<int>(views.size()); ++i)
                if (IsShown(*views[static_cast<std::size_t>(i)])) pool.push_back(i);
        if (pool.empty()) return TapButton();
        const int card = pool[static_cast<std::size_t>(Below(static_cast<int>(pool.size())))];
        const auto point = PointOn(*views[static_cast<std::size_t>(card)]);
        if (!point) return TouchAt(RandomPoint(), 1);
        Note("card " + std::to_string(card));
        TouchAt(*point, Below(6) == 0 ? 0 : 1);
    }

    // Down, held for `hold` frames, up: a tap, or a press when held long.
    void TouchAt(Vec2 pixel, int hold) {
        Note("touch " + std::to_string(static_cast<int>(pixel.x)) + " " +
             std::to_string(static_cast<int>(pixel.y)) + " hold " + std::to_string(hold));
        Push(InputEvent::Kind::TouchDown, pixel);
        // At least one frame runs between down and up, so the game never gets both in the same
        // frame; hold 0 makes a touch of two frames in all.
        Frames(1 + hold);
        Push(InputEvent::Kind::TouchUp, pixel);
        Frames(1);
    }

    // A second finger while the first is down, and between them maybe the back
    // key or a turn of the screen: the game must follow one touch at a time.
    void TwoFingers() {
        const Vec2 first = RandomPoint();
        const Vec2 second = RandomPoint();
        Note("two fingers");
        Push(InputEvent::Kind::TouchDown, first, 0);
        Frames(1 + Below(3));
        const int between = Below(4);
        if (between == 0) PressKey(Key::Back);
        // The second point was chosen before the turn, so it may now lie off the screen.
        if (between == 1) Turn();
        Push(InputEvent::Kind::TouchDown, second, 1);
        Frames(1 + Below(3));
        const bool firstUpFirst = Below(2) == 0;
        // The finger's id and its point must be swapped together, or a finger would be lifted
        // where the other one lies.
        Push(InputEvent::Kind::TouchUp, firstUpFirst ? first : second, firstUpFirst ? 0 : 1);
        // With 0 frames here both fingers lift in the same frame.
        Frames(Below(2));
        Push(InputEvent::Kind::TouchUp, firstUpFirst ? second : first, firstUpFirst ? 1 : 0);
        Frames(1);
    }

    // Mostly sideways across the screen, as a page is turned; sometimes anywhere.
    void Swipe() {
        const ScreenSize size = m_host->GetScreen().DisplaySize();
        Vec2 from = RandomPoint();
        Vec2 to = RandomPoint();
        if (Below(3) != 0) {
            const float y = Uniform(0.2f, 0.8f) * static_cast<float>(size.height);
            const bool leftward = Below(2) == 0;
            // At width 1080 a leftward swipe runs from 864 to somewhere between 0 and 540, so it
            // covers at least 30 percent of the width.
            from = {static_cast<float>(size.width) * (leftward ? 0.8f : 0.2f), y};
            to = {static_cast<float>(size.width) *
                      (leftward ? Uniform(0.0f, 0.5f) : Uniform(0.5f, 1.0f)),
                  y + Uniform(-40, 40)};
        }
        const int moves = 1 + Below(10);
        Note("swipe " + std::to_string(static_cast<int>(from.x)) + " " +
             std::to_string(static_cast<int>(from.y)) + " to " +
             std::to_string(static_cast<int>(to.x)) + " " + std::to_string(static_cast<int>(to.y)));
        Push(InputEvent::Kind::TouchDown, from);
        Frames(1);
        for (int i = 1; i <= moves; ++i) {
            // Counting from 1 to moves makes the last move land on `to`, where the finger lifts:
            // four moves go to 1/4, 1/2, 3/4 and the end.
            Push(InputEvent::Kind::TouchMove, Lerp(from, to, static_cast<float>(i) / moves));
            Frames(1);
        }
        Push(InputEvent::Kind::TouchUp, to);
        Frames(1);
    }

    void PressKey(Key key) {
        Note(key == Key::Back ? "key back" : key == Key::Left ? "key left" : "key right");
        HouseAdService* house = m_host->GetHouseAds();
        // The house ad is asked first, and a back key it takes isn't passed on to the game. The
        // frame below runs either way.
        if (!(key == Key::Back && house && house->OnBackKey())) {
            InputEvent event;
            event.kind = InputEvent::Kind::KeyDown;
            event.key = key;
            m_host->GetInput().Push(event);
        }
        Frames(1);
    }

    void Turn() {
        const ScreenSize size = m_host->GetScreen().DisplaySize();
        SetSize({size.height, size.width});
    }

    void Resize() { SetSize(kSizes[static_cast<std::size_t>(Below(std::size(kSizes)))]); }

    void SetSize(ScreenSize size) {
        Note("screen " + std::to_string(size.width) + " " + std::to_string(size.height));
        m_host->GetScreen().SetSize(size);
        Frames(1);
    }

    // Only queues the event; the caller must run a frame for the game to receive it.
    void Push(InputEvent::Kind kind, Vec2 pixel, int finger = 0) {
        InputEvent event;
        event.kind = kind;
        event.touchId = finger;
        event.position = pixel;
        event.source = InputSource::Touch;
        m_host->GetInput().Push(event);
    }

    // The game must still answer: the back key, given time, brings it home
    // (or ends it, from home).
    void Probe() {
        ++m_report.probes;
        Note("probe");
        // Home is looked for before each press, so a game already there gets no key. A round takes
        // 91 frames, the key's own and 90 for the screens to settle, so 30 rounds take at most
        // 2730, all counted in the report.
        for (int round = 0; round < 30 && m_report.failures.empty(); ++round) {
            if (m_host->QuitRequested()) return;
            const auto visible = VisibleScreens(*m_game);
            // Home must be the only visible screen; Home with HowToPlay over it gets another
            // press.
            if (visible == std::vector<std::string>{"Home"}) return;
            PressKey(Key::Back);
            Frames(90);
        }
        // A failure during the rounds is already recorded, and a quit on the last press is a valid
        // end, so neither is reported as a stuck back key.
        if (m_report.failures.empty() && !m_host->QuitRequested())
            Fail("the back key no longer brings the game home; on screen: " +
                 Joined(VisibleScreens(*m_game)));
    }

    void Frames(int count) {
        for (int i = 0; i < count && m_report.failures.empty(); ++i) Frame();
    }

    void Frame() {
        if (m_host->QuitRequested()) return;
        m_watchdog.FrameBegins();
        const auto began = Clock::now();
        m_host->Frame();
        // The time covers the host's frame alone; the soak's own checks aren't charged to it.
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        m_watchdog.FrameEnds();
        ++m_report.frames;
        if (seconds > m_report.slowestFrameSeconds) {
            m_report.slowestFrameSeconds = seconds;
            m_report.slowestFrameAfter = m_recent.empty() ? "" : m_recent.back();
        }
        if (seconds > m_options.frameBudgetSeconds)
            return Fail("a frame took " + std::to_string(seconds) + " s");
        Check();
    }

    void Check() {
        PlayGameController& play = m_game->playGameController();
        if (auto fault = DealFault(play.Deal())) return Fail("the deal: " + *fault);
        if (auto fault = ViewFault(play)) return Fail("the views: " + *fault);
        const auto visible = VisibleScreens(*m_game);
        // Counted only when the deal and the views have passed, and before the screens are judged,
        // so a forbidden set still appears in the report.
        ++m_report.screenSets[Joined(visible)];
        if (auto fault = ScreensFault(visible)) return Fail("the screens: " + *fault);
    }

    void Note(std::string action) {
        m_recent.push_back("frame " + std::to_string(m_report.frames) + ": " + std::move(action));
        // The last 25 actions are kept, for both the failure text and the watchdog's.
        if (m_recent.size() > 25) m_recent.pop_front();
    }

    // Records the failure but stops nothing itself: the loops in Run, Frames and Probe end because
    // they test that failures is empty.
    void Fail(const std::string& what) {
        std::string text = "seed " + std::to_string(m_options.seed) + ", frame " +
                           std::to_string(m_report.frames) + ": " + what + "\n  after:";
        for (const std::string& action : m_recent) text += "\n    " + action;
        m_report.failures.push_back(text);
    }

    SoakOptions m_options;
    std::mt19937_64 m_random;
    std::deque<std::string> m_recent;
    Watchdog m_watchdog;
    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<Game> m_game;
    SoakReport m_report;
    // Reads m_options, so it must stay declared after it.
    long long m_nextProbe = m_options.probeEvery;
    int m_streak = 0;  // actions left of playing a deal out
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) {
    return Soak(options).Run();
}

}  // namespace tp::soak
