// Which atlases the game's art is split into and which sprites each holds.
// Building the sprite lists draws nothing, so the manifest can be written
// without drawing, and each atlas can be drawn by a separate run.
#pragma once

#include <string>
#include <vector>

#include "atlas.h"
#include "fonts.h"

namespace tp::art {

// Every atlas, in the manifest's order.
std::vector<std::string> AtlasNames();

// The sprites of one atlas; fails the run on an unknown name.
Atlas BuildAtlas(const std::string& name, const Fonts& fonts);

// The builders behind BuildAtlas, one per kind of picture.
Atlas DeckAtlas(int deck, const Fonts& fonts);
Atlas BacksAtlas();
Atlas BackgroundAtlas(int background);
Atlas DeckThumbsAtlas(const Fonts& fonts);
Atlas BackgroundThumbsAtlas();
Atlas ControlsAtlas(const Fonts& fonts);
Atlas PicturesAtlas(const Fonts& fonts);
Atlas PanelsAtlas(const Fonts& fonts);
Atlas RewardsAtlas(const Fonts& fonts);
Atlas LoadingAtlas(const Fonts& fonts);
Atlas TitleAtlas(const Fonts& fonts);
Atlas AdBannerAtlas(const Fonts& fonts);
Atlas AdInterstitialAtlas(const Fonts& fonts);

}  // namespace tp::art
