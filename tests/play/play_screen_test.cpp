// The play screen: its definition (the tableau, the piles, the controls), its
// texts, the settings round trip, and touches as the test driver gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "arcade/main_setting_controller.h"
#include "deal/layout.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/hit_test.h"
#include "play/play_texts.h"
#include "play_fixture.h"
#include "quiet_play_host.h"

namespace tp {
namespace {

using PlayScreenTest = PlayFixture;

// Checks the play screen's layout, texts and touches by reading the live elements that its
// controller exposes. The PlayFixture tests drive a whole game: they arrange or deal a position,
// act through click handlers or driver commands, let virtual time pass and then compare the piles,
// labels and clock. The definition tests build a controller of their own from play.json with one
// text replaced, and expect either an error naming the broken part or the changed value. In those
// tests the caller owns the scene, because the controller is made from its elements.
TEST_F(PlayScreenTest, TheTableauIsTheStandardThreePeaksLaidOutToFitThePortraitCanvas) {
    PlayGameController& play = Play();
    ASSERT_EQ(play.Elements().allCardList.size(), 30u);
    EXPECT_TRUE(play.Elements().cardLeft->isDrawLeft);
    EXPECT_TRUE(play.Elements().cardRight->isDrawRight);
    // The two pile views sit in the same list as the tableau cards, which is why it holds 30
    // entries while the loops below stop at kTableau.
    EXPECT_EQ(play.Elements().cardLeft, play.Elements().allCardList[kStockView]);
    EXPECT_EQ(play.Elements().cardRight, play.Elements().allCardList[kWasteView]);
    EXPECT_EQ(play.CardViews().size(), 30u);
    // The views must keep the order of Card(i): the driver's "tap card 0" picks its target by this
    // index.
    EXPECT_EQ(play.CardViews()[5], &Card(5).cardBg);

    const TableauLayout standard = StandardLayout();
    EXPECT_EQ(play.IndexOf(play.Elements().cardKey), standard.keys[0]);
    EXPECT_EQ(play.IndexOf(play.Elements().cardKey2), standard.keys[1]);
    EXPECT_EQ(play.IndexOf(play.Elements().cardKey3), standard.keys[2]);
    const float scale = play.Elements().gameBox->scale.x;
    // World distances below carry this scale, but Size() doesn't: a card stays 80 by 112, and half
    // its height on screen is 56 * 0.9 = 50.4.
    EXPECT_FLOAT_EQ(scale, 0.9f);
    for (int i = 0; i < kTableau; ++i) {
        std::vector<int> covers;
        for (const CardController* cover : Card(i).cardRelated)
            covers.push_back(play.IndexOf(cover));
        // The vectors compare in order, so cardRelated has to list the covers in the same order as
        // the layout, not just hold the same cards.
        EXPECT_EQ(covers, standard.coveredBy[static_cast<std::size_t>(i)]) << "card " << i;
        EXPECT_EQ(Card(i).cardBg.Size(), (Vec2{80, 112}));

        const Rect bounds = Card(i).cardBg.WorldBounds();
        // Both edges must lie within 400 units of x = 0; a check of the position alone would miss
        // half the card's width.
        EXPECT_GE(bounds.x, -400) << "card " << i;
        EXPECT_LE(bounds.x + bounds.w, 400) << "card " << i;
        // A covering card lies half a card lower, over the lower half of the card.
        const Vec2 at = Card(i).cardBg.WorldPosition();
        for (const CardController* cover : Card(i).cardRelated) {
            const Vec2 by = cover->cardBg.WorldPosition();
            // The sign matters here: y grows upwards, so a cover lying lower gives a positive
            // difference. Sideways a cover may lie on either side, hence the absolute value.
            EXPECT_NEAR(at.y - by.y, 56 * scale, 0.01) << "card " << i;
            EXPECT_NEAR(std::abs(at.x - by.x), 43 * scale, 0.01) << "card " << i;
        }
    }
    // Covering cards are drawn over the cards they cover.
    EXPECT_GT(Card(0).cardBg.SiblingIndex(), Card(10).cardBg.SiblingIndex());
    // One card stands for each row, from card 0 in the bottom row to card 25, a peak.
    EXPECT_GT(Card(10).cardBg.SiblingIndex(), Card(19).cardBg.SiblingIndex());
    EXPECT_GT(Card(19).cardBg.SiblingIndex(), Card(25).cardBg.SiblingIndex());
    EXPECT_GE(play.Elements().dropList.size(), 8u);
}

TEST_F(PlayScreenTest, TheDrawButtonLiesOverTheStock) {
    Play().ShowPlayGame(true, false);
    // The touch is aimed at the stock card's own view, yet the button has to take it, or a tap on
    // the stock wouldn't draw.
    Element* hit = HitTest(m_host->Canvas(), Play().Elements().cardLeft->cardBg.WorldPosition());
    EXPECT_EQ(ButtonOf(hit), Play().Elements().drawBtn);
}

TEST(PlayTextsTest, TheClockAndTheCounterAreWrittenAsThePlayerReadsThem) {
    EXPECT_EQ(TimeLabel(0), "Time 00:00");
    EXPECT_EQ(TimeLabel(59), "Time 00:59");
    EXPECT_EQ(TimeLabel(60), "Time 01:00");
    EXPECT_EQ(TimeLabel(125), "Time 02:05");
    // Minutes don't roll over into hours: 6000 / 60 = 100, so the field grows to three digits.
    EXPECT_EQ(TimeLabel(6000), "Time 100:00");
    EXPECT_EQ(MoveLabel(3), "Move : 3");
    EXPECT_EQ(LevelLabel(7), "Level: 7");
    EXPECT_EQ(HintStepLabel(2, 3), "Move 2 of 3");
}

TEST_F(PlayScreenTest, TheLabelsFollowTheMode) {
    EnterClassis();
    EXPECT_EQ(Play().Elements().levelText->text->text, "Classic Mode");
    EXPECT_FALSE(Play().Elements().levelElement->active);
    EXPECT_EQ(Play().Elements().moveText->text->text, "Move : 1");

    Progress().EnterMode(SceneManager::Daily);
    Play().NewGame();
    EXPECT_EQ(Play().Elements().levelText->text->text, "Daily Challenge");

    Progress().EnterMode(SceneManager::Arcade);
    // SelectLevel takes an index from 0, while the label and CurrentLevel count from 1: index 6
    // reads as level 7.
    Progress().SelectLevel(6);
    Play().NewGame();
    EXPECT_EQ(Play().Elements().levelText->text->text, "Arcade Mode");
    EXPECT_TRUE(Play().Elements().levelElement->active);
    EXPECT_EQ(Play().Elements().levelElement->text->text, "Level: 7");
    EXPECT_EQ(Play().CurrentLevel(), 7);
}

TEST_F(PlayScreenTest, TheSettingsScreenAndBackKeepTheDealAndItsClock) {
    EnterClassis();
    const std::vector<int> stock = Play().CardLeftValue();
    const int moves = Play().Session().Moves(), time = Play().Session().Seconds();
    Play().OnSettingClick();
    EXPECT_FALSE(IsScreenVisible(*Play().Elements().playGame));
    EXPECT_TRUE(IsScreenVisible(*m_game->mainSettingController().mainSetting));
    Seconds(2);
    m_game->mainSettingController().OnBackClick();
    EXPECT_TRUE(IsScreenVisible(*Play().Elements().playGame));
    EXPECT_EQ(Play().CardLeftValue(), stock);
    EXPECT_EQ(Play().Session().Moves(), moves);
    // The clock isn't paused by the settings screen: the two seconds spent there count, so a deal
    // left at 10 s comes back at 12 s.
    EXPECT_EQ(Play().Session().Seconds(), time + 2);
}

TEST_F(PlayScreenTest, TheDriverTouchesCardsAndTheDrawButtonLikeAFinger) {
    // The 5 is next in rank to the 4 on the waste, so the tap plays it, and the 9 waits on the
    // stock for the draw.
    Arrange(Deal({{0, V(5)}}, {V(4)}, {V(9)}));
    Driver driver(*m_host, DriverGame{.dumpState = {},
                                      .cardViews = [this] { return Play().CardViews(); },
                                      .screenshot = {}});
    auto tapped = driver.Execute("tap card 0");
    ASSERT_TRUE(tapped.has_value());
    EXPECT_TRUE((*tapped)["ok"].get<bool>()) << tapped->dump();
    EXPECT_TRUE(Card(0).IsRemoved());
    // Outlasts the card's flight, which takes TimeDrop, 1 second in this definition, so the draw
    // starts from a settled deal.
    Seconds(1.1);

    // The button is addressed by the handler it calls, so this command doesn't depend on where the
    // button lies.
    auto drawn = driver.Execute("tap @PlayGameController.OnDrawClick");
    ASSERT_TRUE(drawn.has_value());
    EXPECT_TRUE((*drawn)["ok"].get<bool>()) << drawn->dump();
    EXPECT_EQ(Play().CardRightValue().back(), V(9));
}

// The play screen's definition with one change, loaded as the game loads it.
Result<std::unique_ptr<PlayGameController>> CreateFromChangedScene(Platform& platform,
                                                                   const std::string& from,
                                                                   const std::string& to,
                                                                   PlayerProgress& progress,
                                                                   Scene& scene) {
    std::ifstream in(TP_SOURCE_DIR "/data/scenes/play.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    // Only the first match is replaced, so the text passed in must be specific enough to hit the
    // intended place.
    const auto at = json.find(from);
    if (at == std::string::npos) return Error{"the definition has no " + from};
    json.replace(at, from.size(), to);
    Result<Scene> parsed = ParseScene(json, "play.json", nullptr);
    if (!parsed) return parsed.Failure();
    scene = parsed.Take();
    // Static because Create takes the host by reference and the controller is used after this
    // function returns. The host keeps no state, so the calls can share it.
    static QuietPlayHost quiet;
    return PlayGameController::Create(platform, *scene.root, scene.config, progress, quiet);
}

TEST(PlayScreenDefinitionTest, AFaultInTheDefinitionIsAnErrorThatNamesIt) {
    HeadlessHost host(HeadlessOptions{});
    struct Case {
        std::string from, to, named;
    };
    // The last case swaps the pile views in the card list; the error then names the flag that no
    // longer fits, not a card.
    const Case cases[] = {
        {"\"name\": \"Drop1\"", "\"name\": \"DropOne\"", "Drop1"},
        {"\"name\": \"TargetDrop\"", "\"name\": \"Target\"", "TargetDrop"},
        {"\"coveredBy\": [\"Card0\"", "\"coveredBy\": [\"Card99\"", "Card99"},
        {"\"CardKey2\": \"Card26\"", "\"CardKey2\": \"CardLeft\"", "CardKey2"},
        {"\"Card27\", \"CardLeft\", \"CardRight\"", "\"Card27\", \"CardRight\", \"CardLeft\"",
         "IsDrawLeft"},
    };
    PlayerProgress progress(host.GetPlatform().prefs, 1, 1);
    progress.EnterMode(Classis);
    for (const Case& c : cases) {
        // Declared before the controller, so it is destroyed after it in each pass.
        Scene scene;
        auto made = CreateFromChangedScene(host.GetPlatform(), c.from, c.to, progress, scene);
        ASSERT_FALSE(made.Ok()) << c.from;
        EXPECT_NE(made.Failure().message.find(c.named), std::string::npos)
            << made.Failure().message;
    }
    Scene scene;
    auto made = CreateFromChangedScene(host.GetPlatform(), "\"TIME_DRAW\": 0.2",
                                       "\"TIME_DRAW\": 0.5", progress, scene);
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    // TimeDraw must follow the edited text, while TimeDrop, which wasn't touched, keeps its 1.
    EXPECT_FLOAT_EQ(made.Value()->TimeDraw(), 0.5f);
    EXPECT_FLOAT_EQ(made.Value()->TimeDrop(), 1);
}

#ifdef TP_ASSETS_DIR
// Loading with the catalogue checks the sprite names in the scene. The loop adds the names built
// from a card value, face/0/0 to face/0/51.
TEST(PlayScreenDefinitionTest, NamesOnlySpritesTheArtHas) {
    Result<SpriteCatalogue> sprites = SpriteCatalogue::LoadFile(TP_ASSETS_DIR "/sprites.json");
    ASSERT_TRUE(sprites.Ok()) << sprites.Failure().message;
    Result<Scene> scene = LoadSceneFile(TP_SOURCE_DIR "/data/scenes/play.json", &sprites.Value());
    EXPECT_TRUE(scene.Ok()) << scene.Failure().message;
    for (int value = 0; value < 52; ++value)
        EXPECT_NE(sprites.Value().Find("face/0/" + std::to_string(value)), nullptr) << value;
}
#endif

}  // namespace
}  // namespace tp
