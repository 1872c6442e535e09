// The level map: opening it on the right page, paging, choosing a level and
// laying the pages out for the screen's shape.
#include "arcade/map_controller.h"

#include <algorithm>
#include <utility>

#include "arcade/layout_state.h"
#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "records/reward_data.h"
#include "records/user_data.h"
#include "shell/audio_controller.h"
#include "shell/how_to_play_controller.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

// Runs the level map with two page views that swap roles: isShowMap1 tells which is on display,
// and the other is refilled and slid in when the page changes. ShowMap picks the page, fills the
// views and then lays them out; Update turns keys and swipes into OnChangeMapClick, the same path
// the screen arrows use. isBlockClick holds paging back during a slide and isTouch holds back
// swipes, and OnMoveComplete releases both. A touched button is traced to its level, which
// PlayLevel resumes or deals after hiding the map.
constexpr const char* kMap = "MapController";
constexpr const char* kLevel = "LevelController";
constexpr float kTouchDelay = 0.5f;  // swipes wait this long after the map opens

// The position in the list equals the digit: "digit/2/" gives "digit/2/0" first and "digit/2/9"
// last.
std::vector<std::string> Digits(const std::string& set) {
    std::vector<std::string> names;
    for (int d = 0; d < 10; ++d) names.push_back(set + std::to_string(d));
    return names;
}

}  // namespace

MapController::MapController(Platform& platform, Element& screen, AudioController& audio,
                             HowToPlayController& howToPlay, PlayGameController& play,
                             SceneManager& manager, PlayerProgress& progress,
                             RewardPicture pictureOf)
    : map(&screen),
      m_platform(platform),
      m_audio(audio),
      m_howToPlay(howToPlay),
      m_play(play),
      m_manager(manager),
      m_progress(progress),
      m_pictureOf(std::move(pictureOf)) {}

// The loop step, the size subscription and the delayed call all hold a raw pointer to this object,
// so they must be withdrawn before it goes. The slides are keyed to the page elements instead, so
// Kill(this) does not cover them and StopSlides is needed as well.
MapController::~MapController() {
    m_platform.loop.RemoveSteps(this);
    m_platform.sizeChanges.Unsubscribe(this);
    m_platform.loop.tweens.Kill(this);
    StopSlides();
}

Result<std::unique_ptr<MapController>> MapController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
    HowToPlayController& howToPlay, PlayGameController& play, SceneManager& manager,
    PlayerProgress& progress, RewardPicture pictureOf) {
    std::unique_ptr<MapController> map(new MapController(platform, screen, audio, howToPlay, play,
                                                         manager, progress, std::move(pictureOf)));
    map->timeTween = config.GetFloat(kMap, "TimeTween", map->timeTween);
    map->offSet = config.GetInt(kMap, "OffSet", map->offSet);
    map->slidePos = config.GetFloat(kMap, "SlidePos", map->slidePos);
    map->posX = config.GetFloat(kMap, "posX", map->posX);
    LevelPictures& pictures = map->m_pictures;
    pictures.block = config.GetString(kLevel, "Block", pictures.block);
    pictures.unBlock = config.GetString(kLevel, "UnBlock", pictures.unBlock);
    pictures.starSprite = config.GetStrings(kLevel, "StarSprite", pictures.starSprite);
    pictures.number = config.GetStrings(kLevel, "Number", Digits("digit/2/"));
    PreparePictures(platform.loop, {pictures.block, pictures.unBlock});

    Lookup find(screen);
    Element* page1 = find.Get("MapBox1");
    Element* page2 = find.Get("MapBox2");
    map->right = find.Get("Right");
    map->back = find.Optional("Back");
    // Indicators are gathered until the first missing number, so a gap hides the later ones: with
    // 0, 1 and 3 present, two are kept. Entry p stands for page p + 1.
    for (int p = 0; Element* dot = find.Optional("MiniMap_" + std::to_string(p)); ++p)
        map->miniMap.push_back(dot);
    // Must come before the loop below, which dereferences both page pointers.
    if (!find.Ok()) return find.Failure();
    for (auto [slot, page] : {std::pair{&map->mapBox1, page1}, std::pair{&map->mapBox2, page2}}) {
        auto box = MapBoxController::Create(*page, kLevelsPerPage, pictures, platform.sprites);
        if (!box) return box.Failure();
        *slot = box.Take();
    }

    // The raw pointer stays valid when the unique_ptr is returned, since only ownership moves and
    // the object keeps its address. Registering last means no failed Create gets this far.
    MapController* self = map.get();
    platform.loop.AddStep(self, [self](float) { self->Update(); });
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return map;
}

void MapController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register("MapController.OnBackClick",
                      [this](Element&, const auto&) { OnBackClick(); });
    handlers.Register("MapController.OnChangeMapClick",
                      [this](Element&, const std::vector<BindingArgument>& args) {
                          // A binding without arguments counts as a step to the previous page.
                          const bool isRight = !args.empty() && args[0].boolean;
                          OnChangeMapClick(isRight);
                      });
    handlers.Register("LevelController.OnThisLevelClick",
                      [this](Element& button, const auto&) { OnThisLevelClick(button); });
}

// ---- opening and closing ------------------------------------------------------

void MapController::ShowMap() {
    ShowScreen(*map);
    InitData();
    ShowMiniMap();
    m_platform.loop.tweens.Kill(this);
    // Swipes wait from this opening on, whatever an earlier one left behind.
    isTouch = false;
    m_touchBegan = false;
    m_platform.loop.tweens.DelayedCall(this, kTouchDelay, [this] { isTouch = true; });
    isShowing = true;
    // InitData placed the pages at the height of the last layout; this recomputes posX for the
    // present shape and moves them there, so it has to follow.
    changeOrient();
    PrepareNextScreens(m_platform.loop, *map, {"Home", "PlayGame"});
}

bool MapController::IsMapShown() const {
    return IsScreenVisible(*map);
}

void MapController::HideMap() {
    HideScreen(*map);
    // The wait for swipes ends with the map: a hidden map takes none.
    m_platform.loop.tweens.Kill(this);
    isTouch = false;
    isShowing = false;
}

void MapController::InitData() {
    dataReward = ParseRewardData(m_platform.prefs.GetString(kRewardDataKey));
    currentLevel = CheckCurrentMap();
    // A slide cut short by the map closing must not leave a page half way.
    StopSlides();
    // A slide stopped half way may not reach OnMoveComplete, the other place that clears this
    // flag, and paging would stay blocked.
    isBlockClick = false;
    FillPage(*mapBox1, currentLevel);
    // On the last page the second view keeps its old contents; it is hidden, and OnChangeMapClick
    // refills a view before sliding it in.
    if (currentLevel < PageCount()) FillPage(*mapBox2, currentLevel + 1);
    // Despite its name, posX is the vertical coordinate of both pages.
    mapBox1->page->SetLocalPosition({0, posX});
    mapBox2->page->SetLocalPosition({slidePos, posX});
    // The page waiting off the screen is not drawn.
    mapBox1->page->active = true;
    mapBox2->page->active = false;
    isShowMap1 = true;
    m_progress.SelectPage(currentLevel);
}

void MapController::ShowMiniMap() {
    for (Element* dot : miniMap) dot->active = false;
    const int shown = currentLevel - 1;
    // Pages count from 1 and indicators from 0. A page beyond the row of indicators lights none.
    if (shown >= 0 && shown < static_cast<int>(miniMap.size()))
        miniMap[static_cast<std::size_t>(shown)]->active = true;
}

// A record with level 1 opens a new page, and the first record opens one whatever its level. A
// score of 0 marks a level not yet won. With three pages all won, page ends at 3 and the result is
// 2; with one page or none, max keeps it at 1.
int MapController::CheckCurrentMap() const {
    int page = 0;
    int index = 0;
    for (const MapData& record : m_progress.Levels()) {
        if (record.level == 1 || index == 0) ++page;
        ++index;
        if (record.score == 0) return page;
    }
    // A table of one page (or none) has no page before its last.
    return std::max(page - 1, 1);
}

int MapController::PageCount() const {
    return MapCount(m_progress.Levels());
}

// Splits the table by the same rule as CheckCurrentMap, and the two must stay in step or the map
// opens on a page holding other levels. A page past the end yields an empty list, which leaves the
// buttons as they were.
std::vector<MapData> MapController::PageRecords(int page) const {
    std::vector<MapData> records;
    int current = 0;
    int index = 0;
    for (const MapData& record : m_progress.Levels()) {
        if (record.level == 1 || index == 0) ++current;
        ++index;
        if (current == page) records.push_back(record);
    }
    return records;
}

void MapController::FillPage(MapBoxController& box, int page) {
    box.InitData(page, PageRecords(page), dataReward, m_pictureOf);
}

// ---- paging -----------------------------------------------------------------------

void MapController::OnChangeMapClick(bool isRight) {
    if (isBlockClick) return;
    const int target = currentLevel + (isRight ? 1 : -1);
    // Both upper limits apply and the smaller wins: with a MapNumber of 5 and 3 pages in the
    // table, page 4 is refused. Update compares with MapNumber alone, so the table's end is
    // guarded here. Leaving before isBlockClick is set keeps paging open.
    if (target < 1 || target > m_progress.MapNumber() || target > PageCount()) return;
    isBlockClick = true;
    MapBoxController& outgoing = isShowMap1 ? *mapBox1 : *mapBox2;
    MapBoxController& incoming = isShowMap1 ? *mapBox2 : *mapBox1;
    currentLevel = target;
    // The next page starts on the right and the previous one on the left: with slidePos 2000,
    // going forward moves the incoming page from 2000 to 0 and the outgoing one from 0 to -2000.
    incoming.page->SetLocalPosition({isRight ? slidePos : -slidePos, posX});
    incoming.page->active = true;
    FillPage(incoming, currentLevel);

    Tweener& tweens = m_platform.loop.tweens;
    // Both slides report to OnMoveComplete, so it must tolerate running twice for one page change.
    tweens.LocalMoveX(*outgoing.page, isRight ? -slidePos : slidePos, timeTween).OnComplete([this] {
        OnMoveComplete();
    });
    tweens.LocalMoveX(*incoming.page, 0, timeTween).OnComplete([this] { OnMoveComplete(); });

    m_audio.PlaySoundSortCard();
    m_progress.SelectPage(currentLevel);
    // Flipped while the slides are still running, so from here on ShownPage means the incoming
    // view and OnMoveComplete finds the outgoing one as the view not shown.
    isShowMap1 = !isShowMap1;
    ShowMiniMap();
}

void MapController::OnMoveComplete() {
    (isShowMap1 ? *mapBox2 : *mapBox1).page->active = false;
    isBlockClick = false;
    // Update clears isTouch when a swipe turns the page; the end of the slide takes swipes again.
    isTouch = true;
}

// The views can still be null here, because the destructor also runs when Create fails before
// building them.
void MapController::StopSlides() {
    for (MapBoxController* box : {mapBox1.get(), mapBox2.get()})
        if (box) m_platform.loop.tweens.Kill(box->page);
}

// The arrow keys and swipes move the pages the way they point: the right
// arrow and a rightward swipe bring the previous page in.
void MapController::Update() {
    // How to play over the map keeps the pages where they are.
    if (!isShowing || m_howToPlay.IsShown()) return;
    const Input& input = m_platform.input;
    const int pages = m_progress.MapNumber();
    if (input.KeyDown(Key::Right) && currentLevel >= 2) OnChangeMapClick(false);
    // If both arrows go down in one step, a page change started by the line above has set
    // isBlockClick, and this call returns at once.
    if (input.KeyDown(Key::Left) && currentLevel < pages) OnChangeMapClick(true);

    // The keys are handled above this test, so the wait after opening delays swipes only.
    if (!isTouch || input.TouchCount() == 0) return;
    const Touch& touch = input.GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        position = touch.position;
        m_touchBegan = true;
    } else if (touch.phase == TouchPhase::Ended) {
        // A touch that began elsewhere (the tap that opened the map, one begun
        // before swipes were taken) has no start on the map to swipe from.
        if (!std::exchange(m_touchBegan, false)) return;
        const float x = touch.position.x;
        // With offSet 3 and a touch begun at x 100, ending at 103 or more goes back a page and
        // ending below 97 goes forward. From 97 up to just under 103 it counts as a tap and the
        // page stays.
        if (x >= position.x + offSet) {
            if (currentLevel >= 2) {
                isTouch = false;
                OnChangeMapClick(false);
            }
        } else if (x < position.x - offSet) {
            if (currentLevel < pages) {
                isTouch = false;
                OnChangeMapClick(true);
            }
        }
    }
}

// ---- levels -----------------------------------------------------------------------

LevelController* MapController::LevelOf(const Element& button) {
    // Buttons are matched by address over both views, and the result points into currentLevelList.
    // An element that is no level button gives null.
    for (MapBoxController* box : {mapBox1.get(), mapBox2.get()})
        for (LevelController& level : box->currentLevelList)
            if (level.button == &button) return &level;
    return nullptr;
}

// The level being played resumes where it was; another is dealt anew. The
// level is taken by value: how to play may hold the deal back while the pages
// are filled again under it.
void MapController::OnThisLevelClick(Element& button) {
    // Sounds before the lock is tested, so a locked level clicks too but does nothing more.
    m_audio.PlayButton(true);
    const LevelController* level = LevelOf(button);
    if (!level || level->isLock) return;
    const int chosen = level->level;
    const MapData record = level->mapData;
    m_howToPlay.BeforeFirstDeal([this, chosen, record] { PlayLevel(chosen, record); });
}

void MapController::PlayLevel(int level, const MapData& record) {
    HideMap();
    if (m_progress.Level() == level) {
        // The level's saved deal resumes, and may bring its own level back.
        m_play.ShowPlayGame(false, true);
        m_progress.PickLevel(m_progress.Level(), record);
    } else {
        m_play.ShowPlayGame(false, false);
        // The chosen level comes into force before NewGame deals.
        m_progress.PickLevel(level, record);
        m_play.NewGame();
    }
}

void MapController::OnBackClick() {
    m_audio.PlayButton(true);
    m_manager.OnButtonBackNativeClick();
}

// ---- layout ---------------------------------------------------------------------

void MapController::changeOrient() {
    const LayoutState layout = LayoutOf(m_manager);
    // Mode 0 follows the screen, 1 forces portrait and any other value landscape. In mode 0 a
    // square screen is portrait, since the width must exceed the height.
    if (layout.orientMode == 0) {
        const ScreenSize size = m_platform.screen.Size();
        if (size.width > size.height)
            LayoutLandscape();
        else
            LayoutPortrait();
    } else if (layout.orientMode == 1) {
        LayoutPortrait();
    } else {
        LayoutLandscape();
    }
}

void MapController::OnScreenSizeChanged(ScreenSize) {
    // A hidden map can skip the change, because ShowMap lays it out afresh.
    if (isShowing) changeOrient();
}

void MapController::PlacePages(bool isLandscape) {
    // The marker's local position serves as half the page's extent: at (500, 800) the pages become
    // 1000 by 1600.
    const Vec2 marker = right->LocalPosition();
    for (MapBoxController* box : {mapBox1.get(), mapBox2.get()}) {
        box->page->SetSize({2 * marker.x, 2 * marker.y});
        box->SetCells({138, 199}, {30, 10});
        // This also sets the grid's padding, which the later SetCells calls leave alone and
        // FitGrid adds into its widths.
        box->changeOrient(isLandscape);
    }
}

void MapController::LayoutLandscape() {
    PlacePages(true);
    posX = 0;
    const LayoutState layout = LayoutOf(m_manager);
    for (MapBoxController* box : {mapBox1.get(), mapBox2.get()}) {
        // Only the height changes; x is kept so that a waiting page stays off the screen and a
        // sliding one is not thrown back.
        box->page->SetLocalPosition({box->page->LocalPosition().x, posX});
        // Has to precede FitGrid, which chooses the columns from the cell width: ten cells of 115
        // with gaps of 10 take 1240 before padding.
        if (layout.isS83) box->SetCells({115, 180}, {10, 100});
        box->FitGrid(true);
    }
    AlignTitles();
}

void MapController::LayoutPortrait() {
    PlacePages(false);
    posX = 30;
    const LayoutState layout = LayoutOf(m_manager);
    Vec2 cell{138, 199};
    Vec2 spacing{30, 10};
    // The first flag that is set wins. The isS83 case alters the cells alone and keeps posX 30 and
    // the {30, 10} spacing.
    if (layout.isS82) {
        posX = 60;
        cell = {150, 230};
        spacing = {30, 40};
    } else if (layout.isS81) {
        posX = 50;
        spacing = {30, 20};
    } else if (layout.isS83) {
        cell = {130, 180};
    }
    for (MapBoxController* box : {mapBox1.get(), mapBox2.get()}) {
        box->page->SetLocalPosition({box->page->LocalPosition().x, posX});
        box->SetCells(cell, spacing);
        box->FitGrid(false);
    }
    // Comes after the pages have moved, since each title lies inside its page and moves with it.
    AlignTitles();
}

void MapController::AlignTitles() {
    if (!back) return;
    for (MapBoxController* box : {mapBox1.get(), mapBox2.get()}) {
        // World coordinates are used because the title and the back button sit under different
        // parents. Only the height is taken over; without a back button the titles stay where they
        // are.
        const Vec2 title = box->levelElement->WorldPosition();
        box->levelElement->SetWorldPosition({title.x, back->WorldPosition().y});
    }
}

}  // namespace tp
