// Card faces: the corner index, the pips in their classic arrangement, the
// courts (a large letter under a geometric emblem) and the deck thumbnails.
#include "card_faces.h"

#include <array>
#include <vector>

#include "card_shape.h"
#include "paint.h"

namespace tp::art {
namespace {

// Draws card faces and deck thumbnails from a fixed table of deck styles. DrawCardFace splits a
// card value into rank and suit, draws the blank and an optional inner frame, then hands over to
// the standard or the large layout, which places the index and adds an ace, number pips or a
// court. The layouts work in card units with positions fixed by hand, so a change to one size
// usually means checking its neighbours. The tables are built once and never change; the cairo
// context is the only state the helpers share, and each shape's path must be filled or stroked
// before the next begins.
constexpr Rgb kWhite = Hex(0xFFFFFF);
constexpr Rgb kIvory = Hex(0xFFF8E6);
constexpr Rgb kCoolGrey = Hex(0xECEFF3);
constexpr Rgb kNight = Hex(0x232B33);

constexpr Rgb kBlack = Hex(0x1B1B1B);
constexpr Rgb kRed = Hex(0xC62828);
constexpr Rgb kBlue = Hex(0x1565C0);
constexpr Rgb kGreen = Hex(0x2E7D32);
constexpr Rgb kNightLight = Hex(0xECEFF1);
constexpr Rgb kNightRed = Hex(0xFF6B5E);
constexpr Rgb kNightBlue = Hex(0x64B5F6);
constexpr Rgb kNightGreen = Hex(0x81C784);

constexpr Rgb kGold = Hex(0xC9A227);

using Colors = std::array<Rgb, 4>;
// The entries follow the numeric order of Suit, because the drawing code indexes them by the suit
// cast to int.
constexpr Colors kStandard{kBlack, kRed, kRed, kBlack};
constexpr Colors kFourColour{kBlack, kRed, kBlue, kGreen};
constexpr Colors kNightStandard{kNightLight, kNightRed, kNightRed, kNightLight};
constexpr Colors kNightFour{kNightLight, kNightRed, kNightBlue, kNightGreen};

// Fills a style field by field; colors is copied in, so the style does not depend on the array
// passed.
DeckStyle Make(const char* name, Rgb face, Rgb border, const Colors& colors, Face indexFace,
               PipStyle pips, IndexSize index, Rgb accent, bool innerFrame) {
    DeckStyle d;
    d.name = name;
    d.face = face;
    d.border = border;
    for (int i = 0; i < 4; ++i) d.suitColor[i] = colors[i];
    d.indexFace = indexFace;
    d.pips = pips;
    d.index = index;
    d.accent = accent;
    d.innerFrame = innerFrame;
    return d;
}

// A deck's number is its position here, and that number also goes into the sprite names, so new
// decks belong at the end and kDeckCount must match the number of entries. The list is built on
// the first call and lives until the program ends, which lets callers keep references to its
// entries.
const std::vector<DeckStyle>& AllDecks() {
    using enum Face;
    using enum PipStyle;
    using enum IndexSize;
    static const std::vector<DeckStyle> decks{
        Make("classic", kWhite, Hex(0xB4B4B4), kStandard, SansBold, Classic, Standard, kGold,
             false),
        Make("four colour", kWhite, Hex(0xB4B4B4), kFourColour, SansBold, Classic, Standard, kGold,
             false),
        Make("large index", kWhite, Hex(0xB4B4B4), kStandard, SansBold, Classic, Large, kGold,
             false),
        Make("ivory serif", kIvory, Hex(0xC8B48A), kStandard, SerifBold, Classic, Standard,
             Hex(0xB08D57), true),
        Make("cool grey condensed", kCoolGrey, Hex(0x8FA3B0), kStandard, CondensedBold, Geometric,
             Standard, Hex(0x607D8B), false),
        Make("night", kNight, Hex(0x5A6875), kNightStandard, SansBold, Classic, Standard,
             Hex(0xE0B84F), false),
        Make("mono", kWhite, Hex(0x9FA8DA), kStandard, MonoBold, Geometric, Standard, Hex(0x3F51B5),
             true),
        Make("four colour large", kCoolGrey, Hex(0x8FA3B0), kFourColour, SansBold, Classic, Large,
             Hex(0x607D8B), false),
        Make("casino serif", kWhite, kGold, kStandard, SerifBold, Classic, Standard, kGold, true),
        Make("night four colour", kNight, Hex(0x5A6875), kNightFour, CondensedBold, Geometric,
             Standard, Hex(0xE0B84F), false),
        Make("ivory four colour", kIvory, Hex(0xC8B48A), kFourColour, CondensedBold, Classic,
             Standard, Hex(0xB08D57), false),
        Make("serif large", kIvory, Hex(0xC8B48A), kStandard, SerifBold, Classic, Large,
             Hex(0xB08D57), true),
        Make("grey mono", kCoolGrey, Hex(0x78909C), kStandard, MonoBold, Classic, Standard,
             Hex(0x546E7A), true),
        Make("night large", kNight, Hex(0x5A6875), kNightStandard, SansBold, Classic, Large,
             Hex(0xE0B84F), false),
        Make("geometric", kWhite, Hex(0x80CBC4), kFourColour, SansBold, Geometric, Standard,
             Hex(0x00897B), true),
        Make("ivory mono large", kIvory, Hex(0xC8B48A), kFourColour, MonoBold, Geometric, Large,
             Hex(0xB08D57), false),
    };
    return decks;
}

// Takes ranks 1 to 13 and does not check them; rank 1 is the ace, hence the less one.
const char* RankLabel(int rank) {
    static constexpr std::array<const char*, 13> kLabels{"A", "2", "3",  "4", "5", "6", "7",
                                                         "8", "9", "10", "J", "Q", "K"};
    return kLabels[rank - 1];
}

constexpr double kCentreX = kBodyW / 2;
constexpr double kCentreY = kBodyH / 2;

// Leaves the path empty, since cairo_fill clears it, but the suit's colour stays set as the
// source.
void FillSuit(cairo_t* cr, const DeckStyle& deck, Suit suit, double cx, double cy, double height,
              bool flipped = false) {
    SuitPath(cr, suit, deck.pips, cx, cy, height, flipped);
    SetColor(cr, deck.suitColor[static_cast<int>(suit)]);
    cairo_fill(cr);
}

// Rank over suit in the top-left corner: the rank is 23 units tall (29 % of
// the width), so a card covered up to its index still reads.
void StandardIndex(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int rank, Suit suit) {
    TextStyle style;
    style.face = deck.indexFace;
    style.capHeight = 23;
    style.fill = deck.suitColor[static_cast<int>(suit)];
    // The cap matters most for 10, the only label with two characters.
    style.maxWidth = 17;
    DrawText(cr, fonts, RankLabel(rank), 11.5, 5, style, 0.5, 0);
    FillSuit(cr, deck, suit, 11.5, 38.5, 12.5);
}

// The large index fills the top half: the rank on the left, the suit beside it.
void LargeIndex(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int rank, Suit suit) {
    TextStyle style;
    style.face = deck.indexFace;
    style.capHeight = 40;
    style.fill = deck.suitColor[static_cast<int>(suit)];
    style.maxWidth = 42;
    DrawText(cr, fonts, RankLabel(rank), 4.5, 6, style, 0, 0);
    // The suit's centre at y = 26 is also the middle of the rank, which starts at 6 and is 40
    // tall.
    FillSuit(cr, deck, suit, 63, 26, 26);
}

// A position as a fraction of the pip area, so the layouts hold whatever size NumberPips gives
// that area.
struct PipSpot {
    double tx;  // 0 left column, 0.5 middle, 1 right
    double ty;  // 0 top row .. 1 bottom row
};

// The empty first entry lets the rank serve directly as the index, from 1 to 10. The sevens have
// one extra pip, in the upper half only, and the tens place theirs at 1/6 and 5/6, midway between
// two rows. The single spot for rank 1 goes unused by the layouts below, which send aces to
// AcePip.
const std::vector<PipSpot>& PipLayout(int rank) {
    constexpr double third = 1.0 / 3, sixth = 1.0 / 6;
    static const std::array<std::vector<PipSpot>, 11> kLayouts{{
        {},
        {{0.5, 0.5}},
        {{0.5, 0}, {0.5, 1}},
        {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
        {{0, 0},
         {1, 0},
         {0, third},
         {1, third},
         {0.5, 0.5},
         {0, 2 * third},
         {1, 2 * third},
         {0, 1},
         {1, 1}},
        {{0, 0},
         {1, 0},
         {0.5, sixth},
         {0, third},
         {1, third},
         {0, 2 * third},
         {1, 2 * third},
         {0.5, 5 * sixth},
         {0, 1},
         {1, 1}},
    }};
    return kLayouts[rank];
}

// Pips of the number cards between the two indexes; the lower ones are turned
// as on a printed card.
void NumberPips(cairo_t* cr, const DeckStyle& deck, int rank, Suit suit) {
    // The columns keep clear of the big corner indexes; the pips stay a size
    // smaller than the index's suit so that the index reads first.
    constexpr double left = 29.5, width = 20, top = 18, height = 75, pip = 11;
    for (const PipSpot& spot : PipLayout(rank)) {
        const double y = top + height * spot.ty;
        // The strict comparison keeps pips on the middle row upright.
        FillSuit(cr, deck, suit, left + width * spot.tx, y, pip, spot.ty > 0.5);
    }
}

void AcePip(cairo_t* cr, const DeckStyle& deck, Suit suit, double cy, double height) {
    if (suit == Suit::Spades) {
        // The ace of spades carries a ring, as the deck's signature card.
        Circle(cr, kCentreX, cy, height * 0.62);
        SetColor(cr, deck.accent);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    FillSuit(cr, deck, suit, kCentreX, cy, height);
}

// Only builds the path, around the origin, like Tiara and Shield; Emblem places, fills and strokes
// it. Each ball's centre sits 1.2 above its point, so with a radius of 1.9 it overlaps the tip.
void Crown(cairo_t* cr) {
    cairo_move_to(cr, -12, 5);
    cairo_line_to(cr, -12, -5);
    cairo_line_to(cr, -6, 0);
    cairo_line_to(cr, 0, -8);
    cairo_line_to(cr, 6, 0);
    cairo_line_to(cr, 12, -5);
    cairo_line_to(cr, 12, 5);
    cairo_close_path(cr);
    Circle(cr, -12, -6.2, 1.9);
    Circle(cr, 0, -9.2, 1.9);
    Circle(cr, 12, -6.2, 1.9);
}

void Tiara(cairo_t* cr) {
    cairo_move_to(cr, -12, 6);
    cairo_curve_to(cr, -6, -1, 6, -1, 12, 6);
    cairo_line_to(cr, 12, 8);
    cairo_curve_to(cr, 6, 2, -6, 2, -12, 8);
    cairo_close_path(cr);
    for (int i = -2; i <= 2; ++i) {
        const double x = i * 5.2;
        // The base drops towards the sides to follow the curved band: 2.6 in the middle, 3.15 and
        // then 4.8 further out. In the middle the band runs from 0.75 to 3.5, so the diamond's
        // foot ends inside it.
        const double base = 2.6 + 0.55 * i * i;
        const double tall = i == 0 ? 9 : 6;
        cairo_move_to(cr, x, base - tall);
        cairo_line_to(cr, x + 2, base - tall / 2);
        cairo_line_to(cr, x, base);
        cairo_line_to(cr, x - 2, base - tall / 2);
        cairo_close_path(cr);
    }
}

void Shield(cairo_t* cr) {
    cairo_move_to(cr, -10, -8);
    cairo_line_to(cr, 10, -8);
    cairo_line_to(cr, 10, 0);
    cairo_curve_to(cr, 10, 5, 5, 8, 0, 10);
    cairo_curve_to(cr, -5, 8, -10, 5, -10, 0);
    cairo_close_path(cr);
}

// A geometric emblem above the court's letter: a crown for the King, a tiara
// for the Queen, a shield for the Jack.
void Emblem(cairo_t* cr, const DeckStyle& deck, int rank, Suit suit, double cx, double cy,
            double scale) {
    const Rgb ink = deck.suitColor[static_cast<int>(suit)];
    Saved(cr, [&] {
        // Moving before scaling keeps cx and cy in card units. The scale applies to line widths
        // too, so the 0.8 outline becomes 1.0 at a scale of 1.25.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, scale, scale);
        if (rank == 13)
            Crown(cr);
        else if (rank == 12)
            Tiara(cr);
        else
            Shield(cr);
        SetColor(cr, deck.accent);
        // Keeps the path so that the same shape can be outlined.
        cairo_fill_preserve(cr);
        SetColor(cr, ink);
        cairo_set_line_width(cr, 0.8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Has to wait for the outline's stroke, which clears the path; added earlier, the chevron
        // would be filled with the accent as part of the shield.
        if (rank == 11) {
            // The shield's chevron.
            cairo_move_to(cr, -6, -3);
            cairo_line_to(cr, 0, 3);
            cairo_line_to(cr, 6, -3);
            SetColor(cr, ink);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    });
}

void CourtFrame(cairo_t* cr, const DeckStyle& deck, Suit suit, double x, double y, double w,
                double h) {
    const Rgb ink = deck.suitColor[static_cast<int>(suit)];
    // A dark face gets twice the tint, as a weak one would hardly show on it.
    const bool dark = Luminance(deck.face) < 0.5;
    RoundedRect(cr, x, y, w, h, 2.5);
    SetColor(cr, ink, dark ? 0.14 : 0.07);
    cairo_fill_preserve(cr);
    SetColor(cr, deck.accent);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void StandardCourt(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int rank, Suit suit) {
    // Centred on the body: 24 + 31 / 2 = 39.5 and 9 + 93 / 2 = 55.5. The letter's cap of 27 leaves
    // two units free on either side.
    CourtFrame(cr, deck, suit, 24, 9, 31, 93);
    Emblem(cr, deck, rank, suit, kCentreX, 27, 1.05);
    TextStyle style;
    style.face = deck.indexFace;
    style.capHeight = 27;
    style.fill = deck.suitColor[static_cast<int>(suit)];
    style.maxWidth = 27;
    DrawText(cr, fonts, RankLabel(rank), kCentreX, 58, style);
    FillSuit(cr, deck, suit, kCentreX, 85, 15);
}

void StandardBody(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int rank, Suit suit) {
    StandardIndex(cr, fonts, deck, rank, suit);
    Saved(cr, [&] {
        // The same index, turned, in the bottom-right corner.
        cairo_translate(cr, kBodyW, kBodyH);
        // Together with the move this maps (x, y) to (79 - x, 111 - y), so the suit at (11.5,
        // 38.5) lands at (67.5, 72.5). It uses the body's size, not the sprite's, to keep the
        // shadow's unit out of the sum.
        cairo_rotate(cr, kPi);
        StandardIndex(cr, fonts, deck, rank, suit);
    });
    if (rank == 1)
        AcePip(cr, deck, suit, kCentreY, 36);
    else if (rank <= 10)
        NumberPips(cr, deck, rank, suit);
    else
        StandardCourt(cr, fonts, deck, rank, suit);
}

// Has no turned index and no pip count: a number card shows one big suit below its index, and a
// court needs no second letter because the index already has it.
void LargeBody(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int rank, Suit suit) {
    LargeIndex(cr, fonts, deck, rank, suit);
    if (rank <= 10) {
        if (rank == 1)
            AcePip(cr, deck, suit, 80, 34);
        else
            FillSuit(cr, deck, suit, kCentreX, 80, 34);
        return;
    }
    // The frame runs from 14 to 65 across, centred on 39.5, and starts at 56, below the index,
    // which ends at 46.
    CourtFrame(cr, deck, suit, 14, 56, 51, 48);
    Emblem(cr, deck, rank, suit, kCentreX, 73, 1.25);
    FillSuit(cr, deck, suit, kCentreX, 93, 12);
}

}  // namespace

const DeckStyle& Deck(int deck) {
    // at() throws on a number outside the list, including a negative one, which the cast turns
    // into a huge index.
    return AllDecks().at(static_cast<std::size_t>(deck));
}

// Takes values 0 to 51: 50 gives rank 50 / 4 + 1 = 13 and suit 50 % 4 = 2, the king of diamonds. A
// larger value would pass the end of the rank labels.
void DrawCardFace(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck, int value) {
    const int rank = value / 4 + 1;
    const Suit suit = static_cast<Suit>(value % 4);
    DrawCardBlank(cr, deck.face, deck.border);
    if (deck.innerFrame) {
        // Drawn after the blank, whose fill would cover it, and before the body, which may overlap
        // it. The size shrinks by twice the inset of 2.4, so the gap is equal on all sides.
        RoundedRect(cr, 2.4, 2.4, kBodyW - 4.8, kBodyH - 4.8, kCornerRadius - 1.5);
        SetColor(cr, deck.accent, 0.9);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    if (deck.index == IndexSize::Large)
        LargeBody(cr, fonts, deck, rank, suit);
    else
        StandardBody(cr, fonts, deck, rank, suit);
}

void DrawDeckThumbnail(cairo_t* cr, const Fonts& fonts, const DeckStyle& deck) {
    // Three cards overlapping as they do on the table, so the picker shows how
    // the deck's indexes read when only the top of a card shows: the ace of
    // spades and the ten of clubs by their indexes, the king of diamonds whole.
    // Between them every colour of the deck shows.
    struct Placed {
        int value;
        double x;
        double y;
    };
    // Each card covers the one before it except for a strip 28 units high and one 14 wide. The
    // last spans 34 to 114 across and ends at 56 + 112 = 168, which leaves 6 units on either side
    // and fills the thumbnail's height.
    constexpr std::array<Placed, 3> kCards{{{0, 6, 0}, {39, 20, 28}, {50, 34, 56}}};
    for (const Placed& card : kCards) {
        Saved(cr, [&] {
            cairo_translate(cr, card.x, card.y);
            DrawCardFace(cr, fonts, deck, card.value);
        });
    }
}

}  // namespace tp::art
