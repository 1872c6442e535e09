// The sprites of the interface atlases: controls, small pictures, panels,
// rewards, the titles and the advertisements. tools/art/SPRITES.md lists
// every name this file gives.
#include <array>
#include <string>
#include <utility>

#include "card_shape.h"
#include "catalogue.h"
#include "controls.h"
#include "panels.h"
#include "pictures.h"
#include "title_art.h"

namespace tp::art {
namespace {

// Each builder here returns an Atlas: a name and a list of sprites, every one with its own name,
// its size in canvas units, a scale and a function that draws it. Nothing is painted while the
// lists are built; tp_artgen packs the atlas afterwards and either renders it or describes it in
// the manifest. Both uses go through the same lists, so names and sizes cannot differ between
// them. The drawing functions run after the builder has returned, and the lettered ones hold a
// reference to the Fonts, which must therefore outlive the atlas.
struct NamedColor {
    const char* name;
    Rgb color;
};

// The name becomes the end of the sprite's name, as in ui/button/green. The array's length must
// match its rows: a spare element would have a null name, which ControlsAtlas would append to a
// string.
constexpr std::array<NamedColor, 7> kButtonColors{{
    {"green", Hex(0x43A047)},
    {"blue", Hex(0x1E88E5)},
    {"orange", Hex(0xFB8C00)},
    {"red", Hex(0xE53935)},
    {"purple", Hex(0x8E24AA)},
    {"grey", Hex(0x78909C)},
    // White takes the game's tint: the daily screen colours its play button.
    {"white", Hex(0xFFFFFF)},
}};

// The name is the sprite's, not the enumerator's: Glyph::Question is published as ui/icon/help.
struct IconButton {
    const char* name;
    Glyph glyph;
    Rgb color;
};

constexpr Rgb kSlate = Hex(0x546E7A);
// Blue, green and orange repeat values from kButtonColors, so a change to the palette has to be
// made in both places.
constexpr Rgb kBlue = Hex(0x1E88E5);
constexpr Rgb kGreen = Hex(0x43A047);
constexpr Rgb kOrange = Hex(0xFB8C00);
constexpr Rgb kAmber = Hex(0xF9A825);

// The two sound glyphs are left out because ControlsAtlas adds them under ui/sound/, without a
// pressed picture.
constexpr std::array<IconButton, 15> kIcons{{
    {"settings", Glyph::Settings, kSlate},
    {"back", Glyph::Back, kSlate},
    {"undo", Glyph::Undo, kOrange},
    {"hint", Glyph::Hint, kAmber},
    {"new_deal", Glyph::NewDeal, kGreen},
    {"home", Glyph::Home, kBlue},
    {"map", Glyph::Map, Hex(0x8E24AA)},
    {"retry", Glyph::Retry, kOrange},
    {"next", Glyph::Next, kGreen},
    {"close", Glyph::Close, Hex(0xE53935)},
    {"play", Glyph::Play, kGreen},
    {"trophy", Glyph::Trophy, kAmber},
    {"more", Glyph::More, kBlue},
    {"stats", Glyph::Statistics, Hex(0x00897B)},
    {"help", Glyph::Question, kBlue},
}};

// The cup tints of the daily challenge, by cup type, as the game applies them.
struct CupTint {
    const char* name;
    Rgb tint;
    double alpha;
};

// The names go into the sprite names as spelled here, so altering one renames its sprite. The
// divisor 255.0 keeps the division in floating point: the alpha is about 0.43, where integers
// would give 0 and an invisible cup.
constexpr std::array<CupTint, 4> kCupTints{{
    {"none", Hex(0xFFFFFF), 110 / 255.0},
    {"brone", Hex(0xFF8500), 1},
    {"silver", Hex(0xFFFFFF), 1},
    {"gold", Hex(0xE4F868), 1},
}};

// The scale is in atlas pixels per unit: a 96-unit star at 2 takes 192 pixels. The drawing
// function is handed just the context, never w and h, so the size given here has to agree with the
// size it draws. Names are not checked for duplicates.
void Add(Atlas& atlas, std::string name, double w, double h, double scale, DrawFn draw) {
    atlas.sprites.push_back({std::move(name), w, h, scale, std::move(draw)});
}

}  // namespace

Atlas ControlsAtlas(const Fonts&) {
    // The atlas name is also the stem of its PNG files. The manifest run fails when a page is
    // missing under that name, so a renamed atlas must be renamed in the build's list too.
    Atlas atlas{"controls", {}};
    for (const NamedColor& c : kButtonColors) {
        // Copied so that the drawing functions own their colour and depend on nothing from the
        // loop.
        const Rgb color = c.color;
        const std::string name = std::string("ui/button/") + c.name;
        Add(atlas, name, kButtonW, kButtonH, 2,
            [color](cairo_t* cr) { DrawButton(cr, color, false); });
        Add(atlas, name + "_pressed", kButtonW, kButtonH, 2,
            [color](cairo_t* cr) { DrawButton(cr, color, true); });
    }
    for (const IconButton& icon : kIcons) {
        const IconButton i = icon;
        const std::string name = std::string("ui/icon/") + i.name;
        Add(atlas, name, kIconSize, kIconSize, 2,
            [i](cairo_t* cr) { DrawIconButton(cr, i.glyph, i.color, false); });
        Add(atlas, name + "_pressed", kIconSize, kIconSize, 2,
            [i](cairo_t* cr) { DrawIconButton(cr, i.glyph, i.color, true); });
    }
    // On and off are separate pictures that differ in both glyph and ground colour.
    Add(atlas, "ui/sound/on", kIconSize, kIconSize, 2,
        [](cairo_t* cr) { DrawIconButton(cr, Glyph::SoundOn, kBlue, false); });
    Add(atlas, "ui/sound/off", kIconSize, kIconSize, 2,
        [](cairo_t* cr) { DrawIconButton(cr, Glyph::SoundOff, Hex(0x78909C), false); });
    Add(atlas, "ui/check/on", kCheckSize, kCheckSize, 2,
        [](cairo_t* cr) { DrawCheckBox(cr, true); });
    Add(atlas, "ui/check/off", kCheckSize, kCheckSize, 2,
        [](cairo_t* cr) { DrawCheckBox(cr, false); });
    // The flag picks the direction: false points left, true right.
    Add(atlas, "ui/arrow/left", kArrowSize, kArrowSize, 2,
        [](cairo_t* cr) { DrawArrow(cr, false); });
    Add(atlas, "ui/arrow/right", kArrowSize, kArrowSize, 2,
        [](cairo_t* cr) { DrawArrow(cr, true); });
    return atlas;
}

Atlas PicturesAtlas(const Fonts& fonts) {
    Atlas atlas{"pictures", {}};
    for (bool won : {true, false}) {
        const char* state = won ? "on" : "off";
        Add(atlas, std::string("ui/star/") + state, 96, 96, 2,
            [won](cairo_t* cr) { DrawStar(cr, 96, won); });
        // The small star is drawn again at its own size rather than shrunk from the large one. The
        // 48 appears twice and must stay the same in both.
        Add(atlas, std::string("ui/star_small/") + state, 48, 48, 2,
            [won](cairo_t* cr) { DrawStar(cr, 48, won); });
    }
    for (int set = 0; set < kDigitSetCount; ++set) {
        // The functions below capture this by reference and so refer to the DigitSet itself, which
        // must still exist when the atlas is rendered. The digit d is captured by value because
        // the loop variable is gone by then.
        const DigitSet& style = DigitSetStyle(set);
        const std::string prefix = "digit/" + std::to_string(set) + "/";
        for (int d = 0; d <= 9; ++d) {
            Add(atlas, prefix + std::to_string(d), style.w, style.h, 2,
                [&fonts, &style, d](cairo_t* cr) {
                    DrawDigit(cr, fonts, style, std::to_string(d));
                });
        }
        // The name spells the character out while the glyph passed on is ":". It has its own
        // width, so a row of digits and colons cannot assume equal steps.
        Add(atlas, prefix + "colon", ColonWidth(style), style.h, 2,
            [&fonts, &style](cairo_t* cr) { DrawDigit(cr, fonts, style, ":"); });
    }
    Add(atlas, "ui/cup/white", kCupW, kCupH, 2, [](cairo_t* cr) { DrawCup(cr, Rgb{1, 1, 1}, 1); });
    for (const CupTint& cup : kCupTints) {
        const CupTint c = cup;
        Add(atlas, std::string("ui/cup/") + c.name, kCupW, kCupH, 2,
            [c](cairo_t* cr) { DrawCup(cr, c.tint, c.alpha); });
    }
    // Functions that need nothing but the context are passed directly, without a lambda.
    Add(atlas, "ui/lock/icon", kLockW, kLockH, 2, DrawLock);
    // DrawLockedTile takes no size and fills a fixed 120 x 168, so the thumbnail constants must
    // keep those values. The selection marker below relies on the same box, and the card slot
    // likewise on 80 x 112.
    Add(atlas, "ui/lock/tile", kThumbW, kThumbH, 2, DrawLockedTile);
    Add(atlas, "ui/gift/box", kGiftSize, kGiftSize, 2, DrawGift);
    Add(atlas, "ui/tick", kTickSize, kTickSize, 2, DrawTick);
    constexpr std::array<std::pair<const char*, DayCell>, 4> kCells{
        {{"plain", DayCell::Plain},
         {"selected", DayCell::Selected},
         {"today", DayCell::Today},
         {"mask", DayCell::Mask}}};
    for (auto [name, cell] : kCells) {
        // A named copy is needed because C++17 does not let a lambda capture a structured binding.
        const DayCell c = cell;
        Add(atlas, std::string("ui/day/") + name, kDayCellSize, kDayCellSize, 2,
            [c](cairo_t* cr) { DrawDayCell(cr, c); });
    }
    Add(atlas, "ui/glow/ring", 160, 160, 2, [](cairo_t* cr) { DrawGlowRing(cr, 160); });
    Add(atlas, "ui/glow/card", kCardGlowW, kCardGlowH, 2, DrawCardGlow);
    Add(atlas, "ui/level/open", kLevelTileSize, kLevelTileSize, 2,
        [](cairo_t* cr) { DrawLevelTile(cr, false); });
    Add(atlas, "ui/level/locked", kLevelTileSize, kLevelTileSize, 2,
        [](cairo_t* cr) { DrawLevelTile(cr, true); });
    Add(atlas, "ui/level/label", 96, 28, 2,
        [&fonts](cairo_t* cr) { DrawLabel(cr, fonts, "LEVEL", 96, 28); });
    Add(atlas, "ui/record", 200, 72, 2, [&fonts](cairo_t* cr) { DrawRecordBadge(cr, fonts); });
    Add(atlas, "ui/page/on", 24, 24, 2, [](cairo_t* cr) { DrawDot(cr, 24, true); });
    Add(atlas, "ui/page/off", 24, 24, 2, [](cairo_t* cr) { DrawDot(cr, 24, false); });
    Add(atlas, "ui/picker/selected", kThumbW, kThumbH, 2, DrawSelectionMarker);
    Add(atlas, "card/slot", kCardW, kCardH, 2, DrawCardSlot);
    // cairo_paint covers the whole clip region, not a 16 x 16 square, so this one relies on its
    // caller to confine it to the sprite's box.
    Add(atlas, "ui/white", 16, 16, 2, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    });
    return atlas;
}

// The large panels are flat colour with soft edges, so one atlas pixel a unit
// is enough and keeps the atlas small.
Atlas PanelsAtlas(const Fonts&) {
    Atlas atlas{"panels", {}};
    // Each size is written twice, for the box and for the drawing, and the two must agree. The
    // last number is the header's height; 0 leaves the band out.
    Add(atlas, "ui/panel/popup", 600, 720, 1, [](cairo_t* cr) { DrawPanel(cr, 600, 720, 100); });
    Add(atlas, "ui/panel/dialog", 560, 400, 1, [](cairo_t* cr) { DrawPanel(cr, 560, 400, 90); });
    Add(atlas, "ui/panel/guide", 720, 720, 1, [](cairo_t* cr) { DrawPanel(cr, 720, 720, 90); });
    Add(atlas, "ui/panel/notice", 560, 230, 1, [](cairo_t* cr) { DrawPanel(cr, 560, 230, 66); });
    Add(atlas, "ui/panel/plain", 480, 320, 1, [](cairo_t* cr) { DrawPanel(cr, 480, 320, 0); });
    Add(atlas, "ui/panel/dark", 480, 320, 1, [](cairo_t* cr) { DrawDarkPanel(cr, 480, 320); });
    // One mode's figures on the statistics screen: wide in portrait, tall in landscape.
    Add(atlas, "ui/panel/stats_wide", 720, 280, 1,
        [](cairo_t* cr) { DrawPanel(cr, 720, 280, 60); });
    Add(atlas, "ui/panel/stats_tall", 390, 440, 1,
        [](cairo_t* cr) { DrawPanel(cr, 390, 440, 60); });
    // From here on the pictures are small with thin rims and take two pixels a unit: the toast
    // becomes 1120 x 144.
    Add(atlas, "ui/toast", 560, 72, 2, [](cairo_t* cr) { DrawToast(cr, 560, 72); });
    Add(atlas, "ui/gift/panel", 200, 96, 2, [](cairo_t* cr) { DrawGiftPanel(cr, 200, 96); });
    Add(atlas, "ui/trophy/tile", 150, 170, 2,
        [](cairo_t* cr) { DrawTrophyTile(cr, 150, 170, false); });
    Add(atlas, "ui/trophy/tile_selected", 150, 170, 2,
        [](cairo_t* cr) { DrawTrophyTile(cr, 150, 170, true); });
    return atlas;
}

Atlas RewardsAtlas(const Fonts& fonts) {
    Atlas atlas{"rewards", {}};
    constexpr std::array<std::pair<const char*, Reward>, 3> kRewards{
        {{"reward/face", Reward::PageComplete},
         {"reward/background", Reward::Background},
         {"reward/back", Reward::CardBack}}};
    for (auto [name, reward] : kRewards) {
        const Reward r = reward;
        // At 1.5 pixels a unit each 560 x 640 picture takes 840 x 960 pixels.
        Add(atlas, name, kRewardW, kRewardH, 1.5,
            [&fonts, r](cairo_t* cr) { DrawReward(cr, fonts, r); });
    }
    return atlas;
}

// What the loading screen shows, alone in a small atlas: the first frame of the
// game waits for every atlas it draws from to be decoded.
Atlas LoadingAtlas(const Fonts& fonts) {
    Atlas atlas{"loading", {}};
    Add(atlas, "title/portrait", kTitlePortraitW, kTitlePortraitH, 2,
        [&fonts](cairo_t* cr) { DrawTitlePortrait(cr, fonts); });
    Add(atlas, "ui/loading/frame", 560, 36, 2, [](cairo_t* cr) { DrawLoadingFrame(cr, 560, 36); });
    // The fill is 8 units smaller than the frame both ways, which leaves a 4-unit margin all round
    // when it is centred. Resizing one means resizing the other.
    Add(atlas, "ui/loading/fill", 552, 28, 2, [](cairo_t* cr) { DrawLoadingFill(cr, 552, 28); });
    return atlas;
}

Atlas TitleAtlas(const Fonts& fonts) {
    Atlas atlas{"title", {}};
    // The portrait title is not here but in LoadingAtlas, so the two layouts draw their titles
    // from different atlases.
    Add(atlas, "title/landscape", kTitleLandscapeW, kTitleLandscapeH, 2,
        [&fonts](cairo_t* cr) { DrawTitleLandscape(cr, fonts); });
    return atlas;
}

// The banner and the full-screen advertisement apart: the banner shows with
// the home screen, the other seldom.
Atlas AdBannerAtlas(const Fonts& fonts) {
    Atlas atlas{"ad_banner", {}};
    Add(atlas, "ads/banner", kBannerW, kBannerH, 2,
        [&fonts](cairo_t* cr) { DrawAdBanner(cr, fonts); });
    return atlas;
}

Atlas AdInterstitialAtlas(const Fonts& fonts) {
    Atlas atlas{"ad_interstitial", {}};
    // At this scale the card takes 1200 x 1520 pixels, against 1600 x 240 for the banner.
    Add(atlas, "ads/interstitial", kInterstitialW, kInterstitialH, 2,
        [&fonts](cairo_t* cr) { DrawAdInterstitial(cr, fonts); });
    return atlas;
}

}  // namespace tp::art
