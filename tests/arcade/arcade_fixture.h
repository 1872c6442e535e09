// The whole game on the headless platform, with what the Arcade screens'
// tests share: the map opened as a player opens it, touches and keys, the level
// records, and Arcade wins.
#pragma once

#include <string>

#include "../play/play_fixture.h"
#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/main_setting_controller.h"
#include "arcade/map_controller.h"
#include "arcade/reward_controller.h"
#include "records/reward_data.h"
#include "shell/popup_controller.h"

namespace tp {

class ArcadeFixture : public PlayFixture {
protected:
    MapController& Map() { return m_game->mapController(); }
    MainSettingController& Setting() { return m_game->mainSettingController(); }
    RewardController& Reward() { return m_game->rewardController(); }
    CardPackController& CardBacks() { return m_game->cardPackController(); }
    BackGroundController& Backgrounds() { return m_game->backGroundController(); }
    CardFaceController& CardFaces() { return m_game->cardFaceController(); }
    static bool Shown(const Element* screen) { return screen && IsScreenVisible(*screen); }

    // The map from the home screen's Arcade button, past the half second in
    // which it takes no swipes.
    void OpenMap() {
        m_game->homeController().OnButtonArcadeClick();
        Seconds(0.6);
    }

    // Levels 1 .. `won` won with `stars` stars, the next one open.
    void WinLevels(int won, int stars = 3) {
        std::vector<MapData> levels = Progress().Levels();
        for (int level = 0; level < won; ++level) {
            MapData* record = FindMapData(levels, level);
            ASSERT_TRUE(record);
            record->isLock = false;
            record->star = stars;
            record->score = 8000;
        }
        if (MapData* next = FindMapData(levels, won)) next->isLock = false;
        UserData(Prefs()).SaveData(levels);
        Progress().LoadRecords();
    }

    // A touch that goes down at screen pixel (x, y) and up at (x + dx, y), in
    // three frames, over a part of the screen with no button.
    void Swipe(float dx, float x = 30, float y = 1850) {
        Push(InputEvent::Kind::TouchDown, {x, y});
        Frames(1);
        Push(InputEvent::Kind::TouchMove, {x + dx, y});
        Frames(1);
        Push(InputEvent::Kind::TouchUp, {x + dx, y});
        Frames(1);
    }

    // A finger's tap at the centre of `element`, down one frame and up the next.
    void Tap(const Element& element) {
        const Vec2 world = element.LocalToWorld().Apply(element.LocalRect().Centre());
        const Vec2 pixel = m_host->Mapping().WorldToScreen(world);
        Push(InputEvent::Kind::TouchDown, pixel);
        Frames(1);
        Push(InputEvent::Kind::TouchUp, pixel);
        Frames(1);
    }

    void PressKey(Key key) {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = key;
        m_host->GetInput().Push(event);
        Frames(1);
    }

    // Wins the Arcade level of index `level` from a deal one card from its end.
    void WinArcadeLevel(int level, int time = 100) {
        Progress().SelectLevel(level);
        Arrange(NearlyWon(level), SceneManager::Arcade);
        Play().SetTime(time);
        Play().OnCardClick(Card(25));
        Seconds(1.1);
    }

    int Counter(std::string_view key) { return Prefs().GetInt(key); }

    // One finger's event at screen pixel `position`, handled at the next frame.
    void Push(InputEvent::Kind kind, Vec2 position) {
        InputEvent event;
        event.kind = kind;
        event.position = position;
        event.source = InputSource::Touch;
        m_host->GetInput().Push(event);
    }
};

}  // namespace tp
