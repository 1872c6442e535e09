// Every screen of the game, reached as a player would from start-up with a
// fixed seed and date, saved as a PNG by the driver's own screenshot function
// and checked against the element tree: the cards, buttons and texts are on
// the screen where the tree puts them, show their own pixels, overlap nothing
// and are large enough to touch. The pictures stay in the build tree to look at.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver_game.h"
#include "backends/headless/driver.h"
#include "backends/headless/headless_host.h"
#include "backends/sdl/screenshot.h"
#include "game/game.h"
#include "picture.h"
#include "platform/scene/sprite_catalogue.h"
#include "screen_check.h"
#include "screen_tour.h"

namespace tp {
namespace {

struct Shot {
    TourStop stop;
    ScreenSize size;

    std::string Name() const {
        return stop.name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    }
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.Name(); }
};

// The card views the deal has on the table: the tableau cards not yet played,
// the stock's view while it holds cards, and the waste's; none while the win
// celebration has shrunk them away.
std::vector<Element*> CardsOnTheTable(const std::vector<Element*>& views,
                                      const nlohmann::json& deal) {
    std::vector<Element*> cards;
    const auto& tableau = deal["tableau"];
    for (std::size_t i = 0; i < tableau.size() && i < views.size(); ++i)
        if (!tableau[i]["removed"].get<bool>()) cards.push_back(views[i]);
    if (views.size() == tableau.size() + 2) {
        if (!deal["stock"].empty()) cards.push_back(views[tableau.size()]);
        if (!deal["waste"].empty()) cards.push_back(views[tableau.size() + 1]);
    }
    std::erase_if(cards, [](const Element* card) { return card->scale.x == 0; });
    return cards;
}

// A text of `stop` that its moving pictures may cover for a moment.
bool IsPassedOver(const std::string& problem, const TourStop& stop) {
    for (const std::string& path : stop.passedOver)
        if (problem.starts_with("text " + path + " ") &&
            (problem.find("drawn over it") != std::string::npos ||
             problem.find("hardly be told") != std::string::npos))
            return true;
    return false;
}

// Phones upright and sideways (the small and the tall phone among them), the
// tablet both ways, and a desktop window of the common 1600 x 900.
const ScreenSize kSizes[] = {{1080, 1920}, {1920, 1080}, {720, 1280},  {1280, 720}, {1080, 2340},
                             {2340, 1080}, {1536, 2048}, {2048, 1536}, {1600, 900}};

std::vector<Shot> AllShots() {
    std::vector<Shot> shots;
    for (const TourStop& stop : ScreenTour())
        for (const ScreenSize size : kSizes) shots.push_back({stop, size});
    return shots;
}

// A fixed seed and date; the advertising the player sees, banner and all.
HeadlessOptions OptionsFor(ScreenSize size) {
    HeadlessOptions options;
    options.seed = 7;
    options.date = {2026, 3, 15, 12, 0, 0};
    options.screen = size;
    options.dataDirectory = TP_SOURCE_DIR "/data";
    options.houseAds = true;
    return options;
}

class ScreenshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ScreenshotTest, ShowsEveryCardButtonAndTextWhereTheTreeSays) {
    const Shot& shot = GetParam();
    const std::string assets = TP_ASSETS_DIR;
    auto sprites = SpriteCatalogue::LoadFile(assets + "/sprites.json");
    ASSERT_TRUE(sprites) << sprites.Failure().message;
    const SpriteCatalogue* art = &sprites.Value();

    HeadlessHost host(OptionsFor(shot.size));
    host.GetPlatform().sprites = art;
    // Sideways screens belong to a player who lets the game turn with the device.
    if (shot.size.width > shot.size.height && !shot.stop.portraitLock)
        host.Prefs().SetInt("ORIENT_MODE", 0);
    for (const auto& [key, text] : shot.stop.storedBefore) host.Prefs().SetString(key, text);
    auto game = Game::Create(host.GetPlatform());
    ASSERT_TRUE(game) << game.Failure().message;
    // The driver as the game's executable builds it, screenshots and all.
    DriverGame driverGame = MakeDriverGame(*game.Value());
    driverGame.screenshot = [&host, art, assets](const std::string& path) {
        return SaveScreenshot(host.Canvas(), host.Mapping(), art, assets, path);
    };
    const auto cardViews = driverGame.cardViews;
    Driver driver(host, std::move(driverGame));

    std::filesystem::create_directories(TP_SCREENSHOT_DIR);
    const std::string path = std::string(TP_SCREENSHOT_DIR) + "/" + shot.Name() + ".png";
    std::vector<std::string> commands = shot.stop.commands;
    commands.push_back("screenshot " + path);
    for (const std::string& command : commands) {
        const auto reply = driver.Execute(command);
        ASSERT_TRUE(!reply || reply->value("ok", false)) << command << ": " << reply->dump();
    }
    const nlohmann::json state = driver.State();
    ASSERT_EQ(state["screens"][shot.stop.screen], true)
        << "the route did not reach " << shot.stop.screen;
    auto picture = LoadPng(path);
    ASSERT_TRUE(picture) << picture.Failure().message;

    OffscreenPainter painter(shot.size, art, assets);
    OffscreenPainter widePainter(shot.size, art, assets, 240);
    ASSERT_TRUE(painter.Ready() && widePainter.Ready());
    std::vector<Element*> marks;
    for (const std::string& name : shot.stop.marks) {
        Element* mark = host.Canvas().Find(name);
        ASSERT_TRUE(mark) << name << " is not on the screen";
        marks.push_back(mark);
    }
    const ScreenUnderTest screen{host.Canvas(),
                                 host.Mapping(),
                                 CardsOnTheTable(cardViews(), state["deal"]),
                                 picture.Value(),
                                 painter,
                                 widePainter,
                                 marks};
    for (const std::string& problem : CheckScreen(screen))
        if (!IsPassedOver(problem, shot.stop)) ADD_FAILURE() << problem;
    for (const std::string& path : shot.stop.clearOfCards) {
        const Element* cover = host.Canvas().Find(path);
        ASSERT_TRUE(cover) << path << " is not on the screen";
        EXPECT_TRUE(cover->ActiveInHierarchy()) << path << " is not shown";
        for (const std::string& problem :
             CheckLeavesCardsInView(*cover, cardViews(), host.Mapping()))
            ADD_FAILURE() << problem;
    }
    for (const auto& [first, second] : shot.stop.apart) {
        const Element* a = host.Canvas().Find(first);
        const Element* b = host.Canvas().Find(second);
        ASSERT_TRUE(a && b) << first << " or " << second << " is not on the screen";
        EXPECT_TRUE(a->ActiveInHierarchy() && b->ActiveInHierarchy())
            << first << " or " << second << " is not shown";
        for (const std::string& problem : CheckApart(*a, *b, host.Mapping()))
            ADD_FAILURE() << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Tour, ScreenshotTest, ::testing::ValuesIn(AllShots()),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return info.param.Name();
                         });

}  // namespace
}  // namespace tp
