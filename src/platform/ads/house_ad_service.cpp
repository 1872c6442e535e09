// The house advertising elements and their answers. The elements are built in
// code from the art's sprite names: they belong to the platform, not to any
// screen of the game.
#include "platform/ads/house_ad_service.h"

#include <cmath>
#include <string>

#include "platform/ui/element.h"

namespace tp {
namespace {

constexpr Vec2 kCardSize{600, 760};
constexpr Vec2 kCloseSize{96, 96};
// The close button sits inside the card's top-right corner.
constexpr Vec2 kCloseOffset{-64, -64};
constexpr float kDimAlpha = 0.6f;

void Stretch(Element& e) {
    e.anchorMin = {0, 0};
    e.anchorMax = {1, 1};
    e.sizeDelta = {0, 0};
}

Element& AddPicture(Element& parent, std::string name, std::string sprite) {
    Element& e = parent.AddChild(std::move(name));
    e.image.emplace();
    e.image->sprite = std::move(sprite);
    return e;  // an image takes touches: nothing under it is reached
}

}  // namespace

HouseAdService::HouseAdService(Element& canvas) {
    m_root = &canvas.AddChild("HouseAds");
    Stretch(*m_root);

    m_banner = &AddPicture(*m_root, "Banner", "ads/banner");
    m_banner->anchorMin = m_banner->anchorMax = {0.5f, 0};
    m_banner->pivot = {0.5f, 0};
    m_banner->sizeDelta = {kBannerWidth, kBannerHeight};
    m_banner->active = false;

    m_interstitial = &m_root->AddChild("Interstitial");
    Stretch(*m_interstitial);
    m_interstitial->active = false;
    // The dimmer covers the whole screen so that no touch reaches the game.
    Element& dim = AddPicture(*m_interstitial, "Dim", "ui/white");
    Stretch(dim);
    dim.image->color = {0, 0, 0, kDimAlpha};
    Element& card = AddPicture(*m_interstitial, "Card", "ads/interstitial");
    card.sizeDelta = kCardSize;

    m_close = &AddPicture(card, "Close", "ui/icon/close");
    m_close->anchorMin = m_close->anchorMax = {1, 1};
    m_close->anchoredPosition = kCloseOffset;
    m_close->sizeDelta = kCloseSize;
    m_close->button.emplace();
    m_close->button->onClick.emplace_back([this](Element&) { CloseInterstitial(); });
}

// The close button's handler points at this service: the elements go with it.
HouseAdService::~HouseAdService() {
    m_root->Detach();
}

void HouseAdService::ShowBanner() {
    m_banner->active = true;
    KeepOnTop();
}

void HouseAdService::HideBanner() {
    m_banner->active = false;
}

bool HouseAdService::IsBannerShown() {
    return m_banner->active;
}

void HouseAdService::LoadInterstitial() {
    if (!m_loaded && m_loadIn < 0) m_loadIn = kLoadSeconds;
}

void HouseAdService::ShowInterstitial() {
    if (!m_loaded || IsInterstitialOnScreen()) return;
    m_loaded = false;
    ++m_shown;
    m_interstitial->active = true;
    KeepOnTop();
}

void HouseAdService::Advance(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // NaN and negative frames take no time
    KeepOnTop();
    if (m_loadIn >= 0 && (m_loadIn -= seconds) <= 0) {
        m_loadIn = -1;
        m_loaded = true;
        if (onInterstitialLoaded) onInterstitialLoaded();
    }
}

std::optional<double> HouseAdService::SecondsUntilNext() const {
    if (m_loadIn < 0) return std::nullopt;
    return m_loadIn;
}

void HouseAdService::CloseInterstitial() {
    if (!IsInterstitialOnScreen()) return;
    m_interstitial->active = false;
    if (onInterstitialClosed) onInterstitialClosed();
}

bool HouseAdService::OnBackKey() {
    if (!IsInterstitialOnScreen()) return false;
    CloseInterstitial();
    return true;
}

bool HouseAdService::IsInterstitialOnScreen() const {
    return m_interstitial->active;
}

// Screens added to the canvas after the service (the game's, on every start of
// the game) would otherwise be drawn over the advertisements and take their
// touches.
void HouseAdService::KeepOnTop() {
    m_root->SetAsLastSibling();
}

}  // namespace tp
