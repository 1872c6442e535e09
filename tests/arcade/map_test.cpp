// The level map: the page it opens on, the buttons as drawn from the records,
// paging by swipes, keys and arrows with one page on display, and starting a
// level from it.
#include <gtest/gtest.h>

#include "arcade_fixture.h"

namespace tp {
namespace {

class MapTest : public ArcadeFixture {
protected:
    MapBoxController& Page() { return Map().ShownPage(); }
    LevelController& Button(int i) { return Page().currentLevelList[static_cast<std::size_t>(i)]; }
    static int StarsWon(const LevelController& level) {
        int won = 0;
        for (const Element* star : level.starList)
            if (star->image->color.a == 1 && star->image->sprite == "ui/star_small/on") ++won;
        return won;
    }
    static std::string Number(const LevelController& level) {
        std::string number;
        for (const Element* digit : level.levelText)
            if (digit->active) number += digit->image->sprite.back();
        return number;
    }
    // Pages drawn at their place on the screen.
    int PagesOnDisplay() {
        int shown = 0;
        for (MapBoxController* box : {Map().mapBox1.get(), Map().mapBox2.get()})
            if (box->page->active && box->page->LocalPosition().x == 0) ++shown;
        return shown;
    }
};

TEST_F(MapTest, AFreshPlayerSeesLevelOneOpenAndTheGiftsOfEveryFifthLevel) {
    OpenMap();
    ASSERT_TRUE(Shown(Map().map));
    EXPECT_EQ(Map().currentLevel, 1);
    EXPECT_EQ(Progress().Page(), 1);
    ASSERT_EQ(Page().currentLevelList.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        const LevelController& level = Button(i);
        EXPECT_EQ(level.level, i);
        EXPECT_EQ(level.isLock, i != 0);
        EXPECT_EQ(level.main->image->sprite, i == 0 ? "ui/level/open" : "ui/level/locked");
        EXPECT_EQ(Number(level), i == 0 ? "1" : "");
        EXPECT_EQ(level.stageText->image->color.a, i == 0 ? 1 : 0);
        for (const Element* star : level.starList) {
            EXPECT_EQ(star->image->color.a, i == 0 ? 1 : 0);
            if (i == 0) {
                EXPECT_EQ(star->image->sprite, "ui/star_small/off");
            }
        }
        EXPECT_EQ(level.gift->image->color.a, i % 5 == 4 ? 1 : 0);
        EXPECT_FALSE(level.giftBlock->active);
    }
    // Only the page indicator of page 1 is lit.
    for (std::size_t p = 0; p < Map().miniMap.size(); ++p)
        EXPECT_EQ(Map().miniMap[p]->active, p == 0);
}

// The page's title sits in the row of the back button, as every screen's does,
// whatever the screen's shape.
TEST_F(MapTest, ThePagesTitleSitsInTheRowOfTheBackButton) {
    Prefs().SetInt("ORIENT_MODE", 0);
    Manager().checkOrientOnLoad();
    OpenMap();
    const Element* back = Map().map->Find("Back");
    ASSERT_NE(back, nullptr);
    for (const ScreenSize size :
         {ScreenSize{1080, 1920}, ScreenSize{720, 1280}, ScreenSize{1080, 2340},
          ScreenSize{1536, 2048}, ScreenSize{1920, 1080}, ScreenSize{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        m_host->GetScreen().SetSize(size);
        Frames(2);
        EXPECT_NEAR(Map().mapBox1->levelElement->WorldPosition().y, back->WorldPosition().y, 0.01);
        EXPECT_NEAR(Map().mapBox2->levelElement->WorldPosition().y, back->WorldPosition().y, 0.01);
    }
}

TEST_F(MapTest, OpensOnThePageOfTheFirstLevelNeverWon) {
    struct Case {
        int won;
        int page;
    };
    // Everything won opens on the page before the last.
    for (const Case c : {Case{0, 1}, Case{19, 1}, Case{60, 4}, Case{100, 4}}) {
        SCOPED_TRACE(std::to_string(c.won) + " levels won");
        WinLevels(c.won);
        OpenMap();
        EXPECT_EQ(Map().currentLevel, c.page);
        EXPECT_EQ(Progress().Page(), c.page);
        EXPECT_EQ(Button(0).level, 20 * (c.page - 1));
        Map().HideMap();
        m_game->homeController().ShowHome(false);
    }
}

TEST_F(MapTest, AWonGiftLevelShowsItsStarsAndThePanelOfWhatItGave) {
    WinLevels(5, 2);
    Prefs().SetString(kRewardDataKey, "5-1998;");
    OpenMap();
    const LevelController& gift = Button(4);
    EXPECT_EQ(StarsWon(gift), 2);
    EXPECT_EQ(gift.starList[2]->image->sprite, "ui/star_small/off");
    EXPECT_EQ(gift.gift->image->color.a, 0);
    EXPECT_TRUE(gift.giftBlock->active);
    // One code shows in the face's place, whatever its kind.
    EXPECT_EQ(gift.giftFace->image->sprite, "bg/2/thumb");
    EXPECT_EQ(gift.giftFace->image->color.a, 1);
    EXPECT_EQ(gift.giftBack->image->color.a, 0);
    EXPECT_EQ(gift.giftBg->image->color.a, 0);
    // The open level after it still shows its gift.
    EXPECT_EQ(Button(9).gift->image->color.a, 1);
}

TEST_F(MapTest, TheGiftPanelPlacesTwoOrThreeCodesAsStoredAndNothingWithoutRecords) {
    struct Case {
        const char* stored;
        int level;  // the level number
        const char *back, *face, *bg;
    };
    for (const Case c : {Case{"15-999-1000;", 15, "bg/1/thumb", "", "back/1"},
                         Case{"10-2000;", 10, "", "back/2", ""},
                         Case{"20-998-999-1000;", 20, "back/1", "face/1/thumb", "bg/1/thumb"},
                         Case{"", 15, "", "", ""},
                         // Codes that name nothing the pickers hold leave their places empty.
                         Case{"15-1-99999;", 15, "", "", ""}}) {
        SCOPED_TRACE(c.stored);
        WinLevels(20);
        std::vector<MapData> levels = Progress().Levels();
        FindMapData(levels, 5)->score = 0;  // keeps the map on page 1
        UserData(Prefs()).SaveData(levels);
        Progress().LoadRecords();
        Prefs().SetString(kRewardDataKey, c.stored);
        Map().ShowMap();
        const LevelController& gift = Button(c.level - 1);
        ASSERT_TRUE(gift.giftBlock->active);
        const auto shown = [](const Element* place) {
            return place->image->color.a == 1 ? place->image->sprite : std::string();
        };
        EXPECT_EQ(shown(gift.giftBack), c.back);
        EXPECT_EQ(shown(gift.giftFace), c.face);
        EXPECT_EQ(shown(gift.giftBg), c.bg);
        Map().HideMap();
    }
}

TEST_F(MapTest, ALevelNumberTakesOneDigitImagePerDigit) {
    OpenMap();
    LevelController& level = Button(2);
    const RewardPicture none = [](int) { return std::string(); };
    level.InitData(MakeMapData(3, 1, 0, 0), 122, nullptr, none);
    EXPECT_EQ(Number(level), "123");
    level.InitData(MakeMapData(3, 1, 0, 0), 8, nullptr, none);
    EXPECT_EQ(Number(level), "9");
    EXPECT_FALSE(level.levelText[1]->active);
    EXPECT_TRUE(level.levelText[1]->image->sprite.empty());
}

TEST_F(MapTest, ASwipeNeedsThreePixelsRightwardAndMoreThanThreeLeftward) {
    WinLevels(20);  // opens on page 2
    struct Case {
        float dx;
        int page;
    };
    for (const Case c : {Case{3, 1}, Case{-3, 2}, Case{2, 2}, Case{-2, 2}, Case{-4, 3}}) {
        SCOPED_TRACE("a swipe of " + std::to_string(c.dx) + " pixels");
        OpenMap();
        ASSERT_EQ(Map().currentLevel, 2);
        Swipe(c.dx);
        EXPECT_EQ(Map().currentLevel, c.page);
        Seconds(0.3);
        EXPECT_EQ(PagesOnDisplay(), 1);
        Map().HideMap();
        m_game->homeController().ShowHome(false);
    }
}

// A touch ending on the map is a swipe only from where it began on the map
// while the map took swipes, never from where an earlier touch began.
TEST_F(MapTest, OnlyATouchBegunOnTheMapSwipes) {
    WinLevels(20);  // opens on page 2
    OpenMap();
    Swipe(0);  // a touch the map sees begin, at the screen's left edge
    Map().HideMap();
    m_game->homeController().ShowHome(false);
    m_game->homeController().OnButtonArcadeClick();
    Seconds(0.1);
    ASSERT_TRUE(Map().isShowing);
    Push(InputEvent::Kind::TouchDown, {900, 1850});
    Seconds(0.6);
    Push(InputEvent::Kind::TouchUp, {100, 1850});
    Seconds(0.6);
    EXPECT_EQ(Map().currentLevel, 2) << "a touch begun before swipes were taken";
    EXPECT_EQ(PagesOnDisplay(), 1);

    // Left within its half second, the map waits again when it opens: the tap
    // on home that opens it ends on it and is no swipe.
    Map().HideMap();
    m_game->homeController().ShowHome(false);
    m_game->homeController().OnButtonArcadeClick();
    Seconds(0.1);
    Map().HideMap();
    m_game->homeController().ShowHome(false);
    Seconds(0.6);
    Tap(*m_game->homeController().arcade);
    Seconds(0.6);
    ASSERT_TRUE(Map().isShowing);
    EXPECT_EQ(Map().currentLevel, 2) << "the tap that opened the map";
}

TEST_F(MapTest, ASwipeThatEndsOutsideTheScreenTurnsOnePage) {
    OpenMap();
    Swipe(-400, 100);  // lifted 300 pixels left of the screen's edge
    EXPECT_EQ(Map().currentLevel, 2);
    Swipe(-400, 100);  // within the slide: ignored
    Seconds(0.3);
    EXPECT_EQ(Map().currentLevel, 2);
    EXPECT_EQ(PagesOnDisplay(), 1);
    EXPECT_FALSE(Map().isBlockClick);
}

TEST_F(MapTest, KeysAndSwipesStopAtTheFirstAndTheLastPage) {
    OpenMap();
    ASSERT_EQ(Map().currentLevel, 1);
    PressKey(Key::Right);
    Swipe(50);
    EXPECT_EQ(Map().currentLevel, 1);
    EXPECT_FALSE(Map().isBlockClick);

    for (int page = 2; page <= 5; ++page) {
        PressKey(Key::Left);
        Seconds(0.3);
        EXPECT_EQ(Map().currentLevel, page);
        EXPECT_EQ(Progress().Page(), page);
        EXPECT_EQ(Button(0).level, 20 * (page - 1));
    }
    PressKey(Key::Left);
    Swipe(-50);
    Seconds(0.3);
    EXPECT_EQ(Map().currentLevel, 5);
    PressKey(Key::Right);
    Seconds(0.3);
    EXPECT_EQ(Map().currentLevel, 4);
    EXPECT_TRUE(Map().miniMap[3]->active);
    EXPECT_FALSE(Map().miniMap[4]->active);
}

TEST_F(MapTest, ASecondPageChangeWithinTheSlideIsIgnoredAndOnePageStaysOnDisplay) {
    OpenMap();
    Map().OnChangeMapClick(true);
    Seconds(0.1);
    Map().OnChangeMapClick(true);
    Map().OnChangeMapClick(false);
    Seconds(0.15);
    EXPECT_EQ(Map().currentLevel, 2);
    EXPECT_EQ(PagesOnDisplay(), 1);
    EXPECT_FALSE(Map().isBlockClick);

    // Leaving the map in the middle of a slide and coming back shows one page.
    Map().OnChangeMapClick(true);
    Seconds(0.05);
    Map().HideMap();
    m_game->homeController().ShowHome(false);
    OpenMap();
    Seconds(0.5);
    EXPECT_EQ(PagesOnDisplay(), 1);
    EXPECT_EQ(Map().currentLevel, 1);
    Map().OnChangeMapClick(true);
    Seconds(0.3);
    EXPECT_EQ(Map().currentLevel, 2);
    EXPECT_EQ(PagesOnDisplay(), 1);
}

TEST_F(MapTest, TheCurrentLevelResumesItsSavedDealAndAnotherLevelIsDealtAnew) {
    WinLevels(3);
    WinArcadeLevel(3);  // level 4 won, level 5 current, its deal dealt by Next
    m_game->popupController().OnButtonNextClick();
    Seconds(7.1 + 3);  // the win celebration, then the deal animation
    ASSERT_EQ(Progress().Level(), 4);
    Play().OnDrawClick();
    Seconds(0.5);
    const int moves = Play().Session().Moves();
    Play().OnButtonBackClick();
    ASSERT_TRUE(Shown(Map().map));

    Map().OnThisLevelClick(*Button(4).button);
    Seconds(1);
    EXPECT_FALSE(Shown(Map().map));
    EXPECT_TRUE(Shown(Play().Elements().playGame));
    EXPECT_EQ(Play().Session().Moves(), moves) << "the saved deal resumed";
    EXPECT_EQ(Progress().LevelRecord().level, 5);

    Play().OnButtonBackClick();
    Map().OnThisLevelClick(*Button(1).button);
    EXPECT_EQ(Progress().Level(), 1);
    EXPECT_EQ(Play().Session().Moves(), 0) << "dealt anew";
    EXPECT_EQ(Progress().LevelRecord().level, 2);

    // A locked level only clicks.
    Play().OnButtonBackClick();
    Map().OnThisLevelClick(*Button(10).button);
    EXPECT_TRUE(Shown(Map().map));
    EXPECT_EQ(Progress().Level(), 1);
}

TEST_F(MapTest, TheLayoutFollowsTheOrientationAndTheScreenShape) {
    OpenMap();
    GridLayout& grid = *Page().gridLayout->grid;
    EXPECT_EQ(grid.cellSize, (Vec2{138, 199}));  // 1080 x 1920 is 9 : 16
    EXPECT_EQ(grid.spacing, (Vec2{30, 20}));
    EXPECT_EQ(Map().posX, 50);
    EXPECT_EQ(Button(4).gift->LocalPosition(), (Vec2{47, 94}));

    Prefs().SetInt("ORIENT_MODE", 0);
    Manager().checkOrientOnLoad();
    m_host->GetScreen().SetSize({1920, 1080});
    Frames(2);
    EXPECT_EQ(grid.cellSize, (Vec2{110, 180}));
    EXPECT_EQ(grid.spacing, (Vec2{10, 40}));
    EXPECT_EQ(grid.columns, 10);
    EXPECT_EQ(Map().posX, 0);
    EXPECT_EQ(Button(4).gift->LocalPosition(), (Vec2{25, 94}));
    EXPECT_EQ(Button(4).giftBlock->LocalPosition(), (Vec2{-20, 0}));
    // Every button is on the screen.
    for (const LevelController& level : Page().currentLevelList) {
        const Rect box = level.button->WorldBounds();
        EXPECT_GE(box.x, -640);
        EXPECT_LE(box.x + box.w, 640);
    }
}

TEST_F(MapTest, GoingOnAfterAWinTakesTheRecordOfTheLevelNowCurrent) {
    WinLevels(19);
    OpenMap();
    Map().HideMap();
    Progress().SelectLevel(20);  // the first level of page 2, after the last of page 1
    Progress().GoOnToNextLevel();
    EXPECT_EQ(Progress().LevelRecord(), GetMapData(Progress().Levels(), 20));
}

}  // namespace
}  // namespace tp
