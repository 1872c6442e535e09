// The daily challenge screen: for now a panel with real show and hide, a back
// button and a Play button that deals a daily deal; its calendar comes with
// later work. It is shown over the home screen.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/scene/screen_visibility.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "shell/side_screens.h"

namespace tp {

class DailyController final : public DailyScreen {
public:
    static Result<std::unique_ptr<DailyController>> Create(Platform& platform, Element& screen,
                                                           const SceneConfig& config);
    void RegisterHandlers(HandlerRegistry& handlers);

    // `isWin`: shown after a won daily deal (the calendar then marks the day).
    void ShowDaily(bool isWin) override;
    void HideDaily() override;
    bool IsDailyShown() const override { return IsScreenVisible(*Alpha); }
    void SetCurrentDaily(int day) override { CurrentDaily = day; }
    void onButtonPlayClick();
    void OnBackClick();
    // Records a won daily deal; the calendar comes with later work.
    void saveDaily(int time, int stars) override;

    Element* Alpha = nullptr;
    int CurrentDaily = 0;  // day of the year chosen, 1 = 1 January; 0 none yet

private:
    DailyController(Platform& platform, Element& screen) : Alpha(&screen), m_platform(platform) {}
    Platform& m_platform;
};

}  // namespace tp
