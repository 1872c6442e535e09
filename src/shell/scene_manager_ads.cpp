// The application controller's advertising handlers, as the other screens and
// the service's callbacks reach them; the pacing itself is AdPacing's.
#include "shell/scene_manager.h"

namespace tp {

void SceneManager::ShowBanner(bool isNormal) {
    ads.ShowBanner(isNormal);
}

void SceneManager::LoadNewInterstitialBanner() {
    ads.LoadInterstitial();
}

void SceneManager::OnLoadInterstitialBannerSuccess() {
    ads.OnInterstitialLoaded();
}

void SceneManager::ShowInterstitialBanner() {
    ads.ShowInterstitial();
}

void SceneManager::OnHideInterstitialBanner() {
    ads.OnInterstitialHidden();
}

}  // namespace tp
