// The level map: pages of level buttons, one on display at a time, paged by a
// horizontal swipe, the arrow keys or the arrows on screen, with a row of page
// indicators; a touched level starts or resumes on the play screen. Two page
// views take turns, so that one slides out while the other slides in.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "arcade/map_box_controller.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "records/player_progress.h"
#include "shell/side_screens.h"

namespace tp {

class AudioController;
class HowToPlayController;
class PlayGameController;
class SceneManager;

class MapController final : public MapScreen {
public:
    // `pictureOf` gives the picture of a reward code, for the won gift levels;
    // the pages show `progress`'s level table, and a touched level comes into
    // force there and is dealt on `play` (after how to play, on a game never
    // played). `manager` answers the layout and takes the back button.
    static Result<std::unique_ptr<MapController>> Create(
        Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
        HowToPlayController& howToPlay, PlayGameController& play, SceneManager& manager,
        PlayerProgress& progress, RewardPicture pictureOf);
    ~MapController() override;
    MapController(const MapController&) = delete;
    MapController& operator=(const MapController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowMap() override;
    void HideMap() override;
    bool IsMapShown() const override;
    // Rebuilds both pages from the records, on the current page.
    void InitData();
    void ShowMiniMap();
    // The page of the first level never won; every level won: the page before
    // the last.
    int CheckCurrentMap() const;
    void OnChangeMapClick(bool isRight);
    void OnMoveComplete();
    void OnBackClick();
    void OnThisLevelClick(Element& button);
    // Leaves the map for level `level` (an index), whose record is `record`.
    void PlayLevel(int level, const MapData& record);
    void changeOrient();
    void OnScreenSizeChanged(ScreenSize size);

    // The page view on display, and the level button a touch on `button` reaches.
    MapBoxController& ShownPage() { return isShowMap1 ? *mapBox1 : *mapBox2; }
    LevelController* LevelOf(const Element& button);

    Element* map = nullptr;
    std::unique_ptr<MapBoxController> mapBox1;
    std::unique_ptr<MapBoxController> mapBox2;
    std::vector<Element*> miniMap;
    Element* right = nullptr;
    Element* back = nullptr;  // optional: the pages' titles sit in its row
    float timeTween = 0.2f;
    int currentLevel = 1;
    Vec2 position;
    int offSet = 3;
    bool isTouch = false;
    std::map<int, std::vector<int>> dataReward;
    float slidePos = 2000;
    bool isShowing = false;
    float posX = 30;
    bool isShowMap1 = true;
    bool isBlockClick = false;

private:
    MapController(Platform& platform, Element& screen, AudioController& audio,
                  HowToPlayController& howToPlay, PlayGameController& play, SceneManager& manager,
                  PlayerProgress& progress, RewardPicture pictureOf);
    void Update();
    // The records of page `page` (1-based).
    std::vector<MapData> PageRecords(int page) const;
    int PageCount() const;
    void FillPage(MapBoxController& box, int page);
    void LayoutPortrait();
    void LayoutLandscape();
    void PlacePages(bool isLandscape);
    // Each page's title in the row of the back button, as on the other screens.
    void AlignTitles();
    void StopSlides();

    Platform& m_platform;
    AudioController& m_audio;
    HowToPlayController& m_howToPlay;
    PlayGameController& m_play;
    SceneManager& m_manager;
    PlayerProgress& m_progress;
    RewardPicture m_pictureOf;
    LevelPictures m_pictures;
    // The touch now down began while the map took swipes: only such a touch,
    // ending, is a swipe from where it began.
    bool m_touchBegan = false;
};

}  // namespace tp
