// The loading screen: shown for one second at start-up while its bar fills,
// then it gives way to the home screen.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class AdPacing;
class HomeController;

class LoadingController {
public:
    // Needs the element "LoadingBar" (an image) under `screen`. At the end of a
    // start-up it shows `home` and starts the advertisements' pacing `ads`.
    static Result<std::unique_ptr<LoadingController>> Create(Platform& platform, Element& screen,
                                                             const SceneConfig& config,
                                                             AdPacing& ads, HomeController& home);
    ~LoadingController();
    LoadingController(const LoadingController&) = delete;
    LoadingController& operator=(const LoadingController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // Shows the panel and fills the bar over LoadingTime seconds; at the end the
    // panel hides and, unless `isLoadGame`, the home screen comes up.
    void ShowLoading(bool isLoadGame);
    void HideLoading();
    void UpdateLoading(float amount);

    Element* loading = nullptr;     // the panel (its opacity group)
    Element* loadingBar = nullptr;  // the fill image
    bool isLoadGame = false;
    float loadingTime = 1;

private:
    LoadingController(Platform& platform, Element& screen, AdPacing& ads, HomeController& home);

    Platform& m_platform;
    AdPacing& m_ads;
    HomeController& m_home;
};

}  // namespace tp
