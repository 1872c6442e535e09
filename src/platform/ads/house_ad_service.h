// The game's own advertising: a banner strip along the bottom of the screen
// and a full-screen card with a close button, drawn over the game's screens.
// It answers like a network service would: a requested advertisement reports
// loaded a moment later, and a shown one reports closed when the player closes
// it. Time is pushed in through Advance.
#pragma once

#include <optional>

#include "platform/ads.h"

namespace tp {

class Element;

class HouseAdService final : public AdService {
public:
    // How long a requested full-screen advertisement takes to load.
    static constexpr double kLoadSeconds = 0.5;
    // The banner strip, in canvas units: the width of a portrait screen.
    static constexpr float kBannerWidth = 800;
    static constexpr float kBannerHeight = 120;

    // Builds the advertising elements as the last child of `canvas`, all hidden.
    // The canvas must outlive the service; the service takes its elements away
    // when it goes.
    explicit HouseAdService(Element& canvas);
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() override;
    // Starts a load unless one is loaded or loading already.
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override { return m_loaded; }
    // Shows the loaded card over everything; it stays until the player closes it.
    void ShowInterstitial() override;

    // Runs the loaded notification once its time has come, and keeps the
    // advertising elements drawn over screens added since. Call it once a
    // frame, before the game's frame, with the frame's real duration.
    void Advance(double seconds);
    // Seconds until the next notification falls due, so that an idle host
    // wakes for it; none while nothing is loading.
    std::optional<double> SecondsUntilNext() const;

    // What the close button does: takes the card away and reports it closed.
    // Nothing happens when no card is shown.
    void CloseInterstitial();
    // The device's back key closes a shown card, as it dismisses a network
    // advertisement before the game sees the key. True when it closed one: the
    // host then keeps the key from the game.
    bool OnBackKey();

    bool IsInterstitialOnScreen() const;
    int InterstitialsShown() const { return m_shown; }

    // The elements, for hosts and tests that look at what is drawn.
    Element& Root() { return *m_root; }
    Element& Banner() { return *m_banner; }
    Element& Interstitial() { return *m_interstitial; }
    Element& CloseButton() { return *m_close; }

private:
    void KeepOnTop();

    Element* m_root;
    Element* m_banner;
    Element* m_interstitial;
    Element* m_close;
    bool m_loaded = false;
    double m_loadIn = -1;  // seconds until the requested one has loaded; -1 none
    int m_shown = 0;
};

}  // namespace tp
