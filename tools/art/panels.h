// Large flat pictures: popup panels, the hint toast, the loading bar, the
// map's gift panel, the trophy tiles and the full-screen reward pictures.
#pragma once

#include <cairo.h>

#include "fonts.h"

namespace tp::art {

// A rounded light panel, with a subtle header band when `headerHeight` > 0.
void DrawPanel(cairo_t* cr, double w, double h, double headerHeight);
// A translucent dark panel for groups shown straight on the table.
void DrawDarkPanel(cairo_t* cr, double w, double h);
// The message strip of hints: a dark pill.
void DrawToast(cairo_t* cr, double w, double h);

void DrawLoadingFrame(cairo_t* cr, double w, double h);
// The fill the game crops from the left as loading advances.
void DrawLoadingFill(cairo_t* cr, double w, double h);

// The won gift level's panel that holds its three reward pictures.
void DrawGiftPanel(cairo_t* cr, double w, double h);

// A month tile of the trophy screen, plain or selected.
void DrawTrophyTile(cairo_t* cr, double w, double h, bool selected);

// The reward announcements: what a won gift level unlocked.
enum class Reward { PageComplete, Background, CardBack };
inline constexpr double kRewardW = 560;
inline constexpr double kRewardH = 640;
void DrawReward(cairo_t* cr, const Fonts& fonts, Reward reward);

}  // namespace tp::art
