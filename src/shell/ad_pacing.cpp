// The pacing of the banner and of full-screen advertisements.
#include "shell/ad_pacing.h"

namespace tp {

bool AdPacing::IsPortrait() const {
    const ScreenSize size = m_screen.Size();
    return size.width < size.height;
}

// A refused early call leaves lastBanner as it was; a call with false is never refused. In
// landscape the banner is hidden but lastBanner still becomes true, so a later replay can show it
// in portrait.
void AdPacing::ShowBanner(bool isNormal) {
    if (isNormal && !startShowBanner) return;
    if (isNormal && IsPortrait()) {
        if (m_ads) m_ads->ShowBanner();
        checkHide = false;
    } else {
        if (m_ads) m_ads->HideBanner();
        checkHide = true;
    }
    preTimeCheckHide = 0;
    lastBanner = isNormal;
}

void AdPacing::LoadInterstitial() {
    if (m_ads) m_ads->LoadInterstitial();
}

void AdPacing::OnInterstitialLoaded() {
    isLoadBanner = true;
}

void AdPacing::ShowInterstitial() {
    if (!isLoadBanner || !isShowInterstitial) return;
    if (m_ads) {
        m_ads->HideBanner();
        // Set before the show call, so that a hidden callback arriving during that call still ends
        // with the flag cleared.
        if (m_ads->IsInterstitialLoaded()) m_interstitialOnScreen = true;
        m_ads->ShowInterstitial();
    }
}

void AdPacing::OnInterstitialHidden() {
    m_interstitialOnScreen = false;
    // ShowInterstitial hid the banner without touching lastBanner, so the last accepted request
    // can be replayed here.
    ShowBanner(lastBanner);
    // The timer was zeroed when the interval ran out and has stood still since, so a full
    // interval, 90 seconds by default, counts from this closing.
    isShowInterstitial = false;
    isLoadBanner = false;
    LoadInterstitial();
}

void AdPacing::Update(float dt) {
    if (!isShowInterstitial) {
        preTimeShowAds += dt;
        if (preTimeShowAds >= timeShowInterstitial) {
            preTimeShowAds = 0;
            isShowInterstitial = true;
        }
    }
    // A rotation the size-change handler missed must not leave the banner over
    // a landscape screen.
    preTimeCheckHide += dt;
    // Once more than 2 seconds have passed since ShowBanner last reset the timer, the shape is
    // checked every frame until checkHide is set.
    if (preTimeCheckHide > 2 && !checkHide) {
        const ScreenSize size = m_screen.Size();
        if (size.width > size.height) {
            if (m_ads) m_ads->HideBanner();
            checkHide = true;
        }
    }
}

}  // namespace tp
