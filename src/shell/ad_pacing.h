// When the game asks the advertising service for what: the banner in portrait
// once the loading screen is over, and a full-screen advertisement at a deal's
// start at most once per interval, only when one has loaded.
#pragma once

#include "platform/ads.h"
#include "platform/screen.h"

namespace tp {

class AdPacing {
public:
    // `ads` may be none (a run without advertising); `screen` tells the shape.
    AdPacing(AdService* ads, Screen& screen) : m_ads(ads), m_screen(screen) {}

    // `isNormal`: the banner belongs on screen now (and only in portrait).
    void ShowBanner(bool isNormal);
    void LoadInterstitial();
    void OnInterstitialLoaded();
    // A deal starts: a loaded full-screen advertisement is shown once its interval
    // has passed.
    void ShowInterstitial();
    void OnInterstitialHidden();
    // Every frame: the interval runs, and a banner left over a landscape screen
    // by a missed rotation is hidden.
    void Update(float dt);
    bool IsInterstitialOnScreen() const { return m_interstitialOnScreen; }

    float timeShowInterstitial = 90;
    float preTimeShowAds = 0;
    bool isShowInterstitial = false;
    bool isLoadBanner = false;
    bool startShowBanner = false;
    bool lastBanner = false;
    bool checkHide = false;
    float preTimeCheckHide = 0;

private:
    bool IsPortrait() const;

    AdService* m_ads;
    Screen& m_screen;
    bool m_interstitialOnScreen = false;
};

}  // namespace tp
