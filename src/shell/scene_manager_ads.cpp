// The application controller's advertising handlers, as the other screens and
// the service's callbacks reach them; the pacing itself is AdPacing's.
#include "shell/scene_manager.h"

namespace tp {

void SceneManager::ShowBanner(bool isNormal) {
    ads.ShowBanner(isNormal);
}

void SceneManager::LoadNewIntertitialBanner() {
    ads.LoadInterstitial();
}

void SceneManager::OnLoadIntertitialBannerSuccess() {
    ads.OnInterstitialLoaded();
}

void SceneManager::ShowIntertitialBanner() {
    ads.ShowInterstitial();
}

void SceneManager::OnHideIntertitialBanner() {
    ads.OnInterstitialHidden();
}

}  // namespace tp
