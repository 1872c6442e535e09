// What leaves the game through links: every button that opens one opens only an
// address the screen definitions configure (or the store page of the game's own
// package), whatever the preferences store holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "platform/ui/handlers.h"
#include "shell/shell_config.h"

namespace tp {
namespace {

TEST(LinksTest, OnlyTheConfiguredAddressesAreOpened) {
    HeadlessOptions options;
    options.dataDirectory = TP_SOURCE_DIR "/data";
    options.noAds = true;
    HeadlessHost host(options);
    // Stored text that looks like an address must never become one.
    for (const char* key : {"USER_DATA", "REWARD_DATA", "Calendar", "DATA_GAME_ARCADE",
                            "DATA_GAME_CLASSIS", "DATA_GAME_DAILY", "IS_OFF_MUSIC", "CARDLEFT1"})
        host.Prefs().SetString(key, "https://attacker.example/?q='\"");
    auto made = Game::Create(host.GetPlatform());
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    Game& game = *made.Value();
    host.Frames(70);

    // Every handler that opens a link, called as its button would.
    Element& canvas = host.GetPlatform().canvas;
    for (const char* handler :
         {"HomeController.OnButtonMoreClick", "HomeController.OnRateGameClick",
          "PopUpRateController.OnButtonRateClick", "RateGameController.OnRateNow"}) {
        const Handler* found = host.GetPlatform().handlers.Find(handler);
        ASSERT_NE(found, nullptr) << handler;
        (*found)(canvas, {});
    }

    const ShellConfig& shellConfig = game.shellConfig();
    const std::set<std::string> configured = {
        shellConfig.moreGameUrl, shellConfig.rateUrl,
        "market://details?id=" + host.GetApp().PackageIdentifier()};
    EXPECT_EQ(configured.count(""), 0u) << "every address is configured";
    ASSERT_EQ(host.GetApp().Urls().size(), 4u);
    for (const std::string& url : host.GetApp().Urls()) EXPECT_EQ(configured.count(url), 1u) << url;
}

}  // namespace
}  // namespace tp
