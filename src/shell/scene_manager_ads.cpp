// When the game asks the advertising service for what: the banner in portrait
// once the loading screen is over, and a full-screen advertisement at a deal's
// start at most once per interval, only when one has loaded.
#include "shell/scene_manager.h"

namespace tp {

void SceneManager::ShowBanner(bool isNormal) {
    if (isNormal && !StartShowBanner) return;
    if (isNormal && IsPortrait()) {
        if (m_platform.ads) m_platform.ads->ShowBanner();
        checkHide = false;
    } else {
        if (m_platform.ads) m_platform.ads->HideBanner();
        checkHide = true;
    }
    _preTimeCheckHide = 0;
    lastBanner = isNormal;
}

void SceneManager::LoadNewIntertitialBanner() {
    if (m_platform.ads) m_platform.ads->LoadInterstitial();
}

void SceneManager::OnLoadIntertitialBannerSuccess() {
    isLoadBanner = true;
}

void SceneManager::ShowIntertitialBanner() {
    if (!isLoadBanner || !isShowInterstitial) return;
    if (m_platform.ads) {
        m_platform.ads->HideBanner();
        if (m_platform.ads->IsInterstitialLoaded()) m_interstitialOnScreen = true;
        m_platform.ads->ShowInterstitial();
    }
}

void SceneManager::OnHideIntertitialBanner() {
    m_interstitialOnScreen = false;
    ShowBanner(lastBanner);
    isShowInterstitial = false;
    isLoadBanner = false;
    LoadNewIntertitialBanner();
}

}  // namespace tp
