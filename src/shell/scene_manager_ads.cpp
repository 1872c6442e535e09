// The application controller's advertising handlers, as the play screen and
// the service's callbacks reach them; the pacing itself is AdPacing's.
#include "shell/scene_manager.h"

namespace tp {

void SceneManager::OnLoadInterstitialBannerSuccess() {
    m_ads.OnInterstitialLoaded();
}

void SceneManager::ShowInterstitialBanner() {
    m_ads.ShowInterstitial();
}

void SceneManager::OnHideInterstitialBanner() {
    m_ads.OnInterstitialHidden();
}

}  // namespace tp
