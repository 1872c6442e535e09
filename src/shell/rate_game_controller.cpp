// The second rating panel: each answer is stored and closes the panel.
#include "shell/rate_game_controller.h"

#include <string>

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

// Turns the panel's buttons into stored answers: Create finds the panel, RegisterHandlers ties
// each handler name to a method, and each of those methods writes its preferences and ends in
// HideRateGame. Create has to succeed first, because HideRateGame dereferences the panel pointer
// that Create fills in.
constexpr const char* kStorePagePrefix = "market://details?id=";

}  // namespace

Result<std::unique_ptr<RateGameController>> RateGameController::Create(Platform& platform,
                                                                       Element& screen,
                                                                       const SceneConfig&) {
    std::unique_ptr<RateGameController> rate(new RateGameController(platform));
    Result<Element*> panel = Require(screen, "RateGame", Needs::Group);
    // On a failed lookup the controller made above is destroyed with its unique_ptr, and the
    // caller gets the lookup's failure.
    if (!panel) return panel.Failure();
    rate->panel = panel.Value();
    return rate;
}

void RateGameController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (RateGameController::*op)()) {
        // The handler captures a raw this, so the controller must outlive any call made through
        // the registry.
        handlers.Register(std::string("RateGameController.") + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnRateNow", &RateGameController::OnRateNow);
    add("OnRemindMeLater", &RateGameController::OnRemindMeLater);
    add("DontAskAgain", &RateGameController::DontAskAgain);
}

void RateGameController::OnRateNow() {
    m_platform.app.OpenUrl(kStorePagePrefix + m_platform.app.PackageIdentifier());
    m_platform.prefs.SetInt(kRateDataKey, 1);
    HideRateGame();
}

void RateGameController::OnRemindMeLater() {
    m_platform.prefs.SetInt(kRateDataKey, 0);
    m_platform.prefs.SetInt(kLevelRatingKey, 0);
    HideRateGame();
}

void RateGameController::DontAskAgain() {
    // The same 1 that OnRateNow stores, so this key alone cannot tell a refusal from a visit to
    // the store.
    m_platform.prefs.SetInt(kRateDataKey, 1);
    HideRateGame();
}

void RateGameController::HideRateGame() {
    HideScreen(*panel);
}

}  // namespace tp
