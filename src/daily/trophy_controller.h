// The trophy screen: twelve month tiles with the cups of the current year's
// daily challenge, the months that cannot be viewed left empty, and a detail
// area with the selected month's cup and report.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "daily/daily_records.h"
#include "daily/daily_shell.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class TrophyController;

// One month tile.
struct DailyMonth {
    Element* backGround = nullptr;  // the tile and its button
    Element* cup = nullptr;
    Element* currentMonth = nullptr;  // the month's name
    int month = 0;                    // 1 to 12
    int numOfGameInMonth = 0;
    int cupType = None;
    int numOfDayInMonth = 0;
    bool enabled = false;
};

// One row of the trophy screen's layout table.
struct TrophyLayout {
    Vec2 resultPosition;
    float resultScale = 1;
    Vec2 bottomPosition;
    float bottomScale = 1;
    Vec2 bottomSize;
};
TrophyLayout TrophyPortraitLayout(DailyShape shape);
TrophyLayout TrophyLandscapeLayout(DailyShape shape);

class TrophyController {
public:
    // The tiles are "Month1" to "Month12" (January first), each with "Cup" and
    // "Name"; the detail area is "Month", "Cup" and "Info" under "BGBottom".
    static tp::Result<std::unique_ptr<TrophyController>> Create(Platform& platform, Element& screen,
                                                                const DailyRecords& records,
                                                                AudioController& audio,
                                                                SceneManager& manager);
    ~TrophyController();
    TrophyController(const TrophyController&) = delete;
    TrophyController& operator=(const TrophyController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    void init();
    void ShowTrophy();
    void HideTrophy();
    void onButtonDoneClick();
    void ShowDailyMonth(const std::string& month, int numOfGame, int cupType, int dayOfMonth,
                        bool ended = false);
    void InitMonth(DailyMonth& tile, int month);
    void Disable(DailyMonth& tile);
    void OnMonthClick(DailyMonth& tile);
    void OnScreenSizeChanged(ScreenSize size);

    std::array<DailyMonth, 12> months;
    Element* monthElement = nullptr;
    Element* cup = nullptr;
    Element* info = nullptr;
    Element* group = nullptr;
    Element* result = nullptr;
    Element* bgBottom = nullptr;
    Element* rectBgBottom = nullptr;
    bool isShow = false;

private:
    TrophyController(Platform& platform, Element& screen, const DailyRecords& records,
                     AudioController& audio, SceneManager& manager);
    void ApplyLayout(ScreenSize size);

    Platform& m_platform;
    const DailyRecords& m_records;
    AudioController& m_audio;
    SceneManager& m_manager;
};

}  // namespace tp
