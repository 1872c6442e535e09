// The statistics screen: each mode's figures on a panel of its own, stacked in
// portrait and side by side in landscape, and the reset behind a confirmation.
// It lies over the screen that opened it (home or settings), which stays put.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "records/game_mode.h"
#include "records/statistics.h"

namespace tp {

class AudioController;

// "01:35"; the minutes grow past two digits; "--:--" before the first win (0 s).
std::string StatisticsTime(int seconds);

// The figures a mode's panel shows, by the names of its rows: "Played",
// "Won", "WinRate", "Streak", "BestStreak", "BestTime", "AverageTime",
// "LongestRun", and for
// Classis "WonWinnableOnly" and "WonAnyDeal".
struct StatisticsRow {
    std::string name;
    std::string value;
};
std::vector<StatisticsRow> StatisticsRows(const ModeStatistics& stats, GameMode mode);

class StatisticsController {
public:
    // The screen is `screen` itself, an opacity group; each mode's panel
    // ("Arcade", "Classis", "Daily") holds "Rows", a grid of rows named as
    // StatisticsRows names them, each with a "Value" text; Classis's rows may
    // also hold "Gap", an empty cell shown only in portrait.
    // `audio` outlives the screen.
    static Result<std::unique_ptr<StatisticsController>> Create(Platform& platform, Element& screen,
                                                                const SceneConfig& config,
                                                                AudioController& audio);
    ~StatisticsController();
    StatisticsController(const StatisticsController&) = delete;
    StatisticsController& operator=(const StatisticsController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    void ShowStatistics();
    void HideStatistics();
    bool IsStatisticsShown() const;
    const Element& Screen() const { return m_screen; }
    bool IsConfirmShown() const;
    // The device's back key: the confirmation closes first, then the screen.
    void OnBackKey();

    void OnBackClick();
    void OnResetClick();
    void OnConfirmResetClick();
    void OnCancelResetClick();

    // The value texts as drawn, by mode and row name.
    std::string ShownValue(GameMode mode, const std::string& row) const;
    bool IsLandscapeLayout() const { return m_landscape; }
    // The figures as stored, whether the screen is shown or not.
    ModeStatistics Stored(GameMode mode) const;

private:
    struct ModePanel {
        GameMode mode = Classis;
        Element* panel = nullptr;
        Element* rows = nullptr;
    };

    StatisticsController(Platform& platform, Element& screen, AudioController& audio)
        : m_platform(platform), m_screen(screen), m_audio(audio) {}
    void Refresh();
    void ApplyLayout();
    void OnScreenSizeChanged();
    Element* ValueOf(const ModePanel& panel, const std::string& row) const;

    Platform& m_platform;
    Element& m_screen;
    AudioController& m_audio;
    std::array<ModePanel, 3> m_panels;
    Element* m_reset = nullptr;
    Element* m_confirm = nullptr;
    bool m_landscape = false;
};

}  // namespace tp
