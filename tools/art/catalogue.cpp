// The list of atlases and the dispatch from an atlas's name to its builder.
#include "catalogue.h"

#include "backgrounds.h"
#include "card_backs.h"
#include "card_faces.h"
#include "card_shape.h"
#include "fail.h"

namespace tp::art {

Atlas DeckAtlas(int deck, const Fonts& fonts) {
    Atlas atlas{"deck" + std::to_string(deck), {}};
    const DeckStyle& style = Deck(deck);
    const std::string prefix = "face/" + std::to_string(deck) + "/";
    for (int value = 0; value < kCardValues; ++value) {
        atlas.sprites.push_back(
            {prefix + std::to_string(value), kCardW, kCardH, 2,
             [&fonts, &style, value](cairo_t* cr) { DrawCardFace(cr, fonts, style, value); }});
    }
    return atlas;
}

// The decks' thumbnails together, apart from the decks: the picker shows all
// of them, and one deck at a time is played.
Atlas DeckThumbsAtlas(const Fonts& fonts) {
    Atlas atlas{"face_thumbs", {}};
    for (int deck = 0; deck < kDeckCount; ++deck)
        atlas.sprites.push_back(
            {"face/" + std::to_string(deck) + "/thumb", kThumbW, kThumbH, 1,
             [&fonts, deck](cairo_t* cr) { DrawDeckThumbnail(cr, fonts, Deck(deck)); }});
    return atlas;
}

Atlas BacksAtlas() {
    Atlas atlas{"backs", {}};
    for (int k = 0; k < kBackCount; ++k)
        atlas.sprites.push_back({"back/" + std::to_string(k), kCardW, kCardH, 2,
                                 [k](cairo_t* cr) { DrawCardBack(cr, k); }});
    return atlas;
}

// A background is drawn at 0.4 pixels a unit: 512 pixels for its 1280 units,
// enough for soft gradients and grain, and a fifth of the memory of full size.
Atlas BackgroundAtlas(int background) {
    constexpr double kSide = 1280;
    // The inner function can use kSide without capturing it, as it is a compile-time constant
    // passed by value.
    return {"bg" + std::to_string(background),
            {{"bg/" + std::to_string(background), kSide, kSide, 0.4,
              [background](cairo_t* cr) { DrawBackground(cr, background, kSide, kSide); }}}};
}

// A pixel a unit, as the decks' thumbnails: the backgrounds are soft gradients
// and grain, which even the sharpest phone's picker (1.8 pixels a unit) shows no
// sharper at twice the pixels, and the atlas is a third of the bytes.
Atlas BackgroundThumbsAtlas() {
    Atlas atlas{"bg_thumbs", {}};
    for (int k = 0; k < kBackgroundCount; ++k)
        atlas.sprites.push_back({"bg/" + std::to_string(k) + "/thumb", kThumbW, kThumbH, 1,
                                 [k](cairo_t* cr) { DrawBackgroundThumbnail(cr, k); }});
    return atlas;
}

std::vector<std::string> AtlasNames() {
    std::vector<std::string> names;
    for (int d = 0; d < kDeckCount; ++d) names.push_back("deck" + std::to_string(d));
    names.push_back("backs");
    for (int b = 0; b < kBackgroundCount; ++b) names.push_back("bg" + std::to_string(b));
    for (const char* name : {"face_thumbs", "bg_thumbs", "controls", "pictures", "panels",
                             "rewards", "loading", "title", "ad_banner", "ad_interstitial"})
        names.push_back(name);
    return names;
}

namespace {

// The number after `prefix` in `name`, or -1.
int Numbered(const std::string& name, const std::string& prefix, int count) {
    // Searching backwards from position 0 can match only at the start of the name.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
    const std::string digits = name.substr(prefix.size());
    // Three digits at most keep stoi well within the range of an int.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return -1;
    const int n = std::stoi(digits);
    // Converting back rejects leading zeros, so deck7 is accepted but deck07 is not, and each
    // atlas has one name.
    return n < count && std::to_string(n) == digits ? n : -1;
}

}  // namespace

Atlas BuildAtlas(const std::string& name, const Fonts& fonts) {
    if (int d = Numbered(name, "deck", kDeckCount); d >= 0) return DeckAtlas(d, fonts);
    if (int b = Numbered(name, "bg", kBackgroundCount); b >= 0) return BackgroundAtlas(b);
    if (name == "backs") return BacksAtlas();
    if (name == "face_thumbs") return DeckThumbsAtlas(fonts);
    if (name == "bg_thumbs") return BackgroundThumbsAtlas();
    if (name == "controls") return ControlsAtlas(fonts);
    if (name == "pictures") return PicturesAtlas(fonts);
    if (name == "panels") return PanelsAtlas(fonts);
    if (name == "rewards") return RewardsAtlas(fonts);
    if (name == "loading") return LoadingAtlas(fonts);
    if (name == "title") return TitleAtlas(fonts);
    if (name == "ad_banner") return AdBannerAtlas(fonts);
    if (name == "ad_interstitial") return AdInterstitialAtlas(fonts);
    Fail("unknown atlas: " + name);
}

}  // namespace tp::art
