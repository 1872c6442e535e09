// The advertising service: a banner, and full-screen advertisements that are
// loaded first and then shown. Notifications arrive on the game's thread, from
// the frame loop, like any other event.
#pragma once

#include <functional>

namespace tp {

class AdService {
public:
    virtual ~AdService() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    // Shows the loaded advertisement; does nothing when none is loaded.
    virtual void ShowInterstitial() = 0;

    std::function<void()> onInterstitialLoaded;
    std::function<void()> onInterstitialClosed;
};

}  // namespace tp
