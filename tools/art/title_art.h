// The game's own artwork: the logo (three peaks with a fan of cards rising
// behind them), the home screen's titles and the house advertisements.
#pragma once

#include <cairo.h>

#include "fonts.h"

namespace tp::art {

inline constexpr double kTitlePortraitW = 640;
inline constexpr double kTitlePortraitH = 520;
inline constexpr double kTitleLandscapeW = 1000;
inline constexpr double kTitleLandscapeH = 360;
void DrawTitlePortrait(cairo_t* cr, const Fonts& fonts);
void DrawTitleLandscape(cairo_t* cr, const Fonts& fonts);

inline constexpr double kBannerW = 800;
inline constexpr double kBannerH = 120;
void DrawAdBanner(cairo_t* cr, const Fonts& fonts);

// The full-screen advertisement's card, shown centred over a dimmed screen;
// it fits a landscape screen's 800 units of height as well as a portrait one.
inline constexpr double kInterstitialW = 600;
inline constexpr double kInterstitialH = 760;
void DrawAdInterstitial(cairo_t* cr, const Fonts& fonts);

}  // namespace tp::art
