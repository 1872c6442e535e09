// The screenshot checks themselves, on a small hand-made screen: a felt table,
// one card and one labelled button. Each fault a screen can have must be
// reported, and a sound screen must pass untouched.
#include "screen_check.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/element.h"

namespace tp {
namespace {

// Runs the screen checks on a tree small enough to work out by hand, once for each entry in a
// table of faults and once more for strips laid near a card. Each fault case builds a fresh table,
// changes it through the entry's function, draws it and searches the joined report for the entry's
// text. An entry with empty text demands an empty report instead. The picture is normally drawn
// after the change, so that tree and screenshot agree and only the layout is at fault. The strip
// test draws nothing and works from rectangles alone.
constexpr Color kFelt{0.1f, 0.45f, 0.25f, 1};

// The three pointers refer to elements inside this object's own canvas, so a copied Table would
// still point into the first one.
struct Table {
    Element canvas{"Canvas"};
    // The expected reports rest on this mapping, which halves canvas units and turns y downwards
    // from the middle of the screen: x = 200 + x / 2, y = 320 - y / 2. The button at (0, -300)
    // sized 300 x 100 is thus centred on pixel (200, 470), which gives "(125, 445) 150 x 50".
    CanvasMapping mapping{{400, 640}, kPortraitReference};
    Element* card = nullptr;
    Element* button = nullptr;
    Element* label = nullptr;

    Table() {
        FitRoot(canvas, mapping);
        Element& felt = Add(canvas, "Felt", {0, 0}, {0, 0}, kFelt);
        // Anchors at opposite corners with a zero size stretch the felt over the whole canvas.
        felt.anchorMin = {0, 0};
        felt.anchorMax = {1, 1};
        card = &Add(canvas, "Card", {-150, 200}, {140, 196}, {1, 1, 1, 1});
        button = &Add(canvas, "Button", {0, -300}, {300, 100}, {0.1f, 0.4f, 0.9f, 1});
        button->button.emplace();
        label = &button->AddChild("Label");
        label->anchorMin = {0, 0};
        label->anchorMax = {1, 1};
        label->sizeDelta = {0, 0};
        label->text.emplace();
        label->text->text = "Play";
        label->text->fontSize = 48;
        label->text->color = {1, 1, 1, 1};
    }

    static Element& Add(Element& parent, const std::string& name, Vec2 position, Vec2 size,
                        Color colour) {
        Element& element = parent.AddChild(name);
        element.anchoredPosition = position;
        element.sizeDelta = size;
        element.image.emplace().color = colour;
        return element;
    }
};

struct Fault {
    const char* name;
    std::function<void(Table&)> make;
    const char* reported;  // a piece of the report; "" for a sound screen
};

class ScreenCheckTest : public ::testing::TestWithParam<Fault> {};

// The line break after each sentence keeps a searched piece from matching across two reports.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& problem : problems) all += problem + "\n";
    return all;
}

TEST_P(ScreenCheckTest, ReportsTheFault) {
    const Fault& fault = GetParam();
    Table table;
    OffscreenPainter painter(table.mapping.screen, nullptr, TP_ASSETS_DIR);
    OffscreenPainter widePainter(table.mapping.screen, nullptr, TP_ASSETS_DIR, 100);
    ASSERT_TRUE(painter.Ready() && widePainter.Ready());
    // The screenshot is what the tree looks like after the fault is made,
    // unless the fault is the screenshot's own.
    Picture shot = painter.Draw(table.canvas, table.mapping, {0, 0, 0});
    // The picture drawn before this change is kept for the stale case alone, so renaming that
    // entry means changing the comparison below too.
    fault.make(table);
    if (std::string(fault.name) != "stale_screenshot")
        shot = painter.Draw(table.canvas, table.mapping, {0, 0, 0});

    const auto problems =
        CheckScreen({table.canvas, table.mapping, {table.card}, shot, painter, widePainter, {}});
    if (std::string(fault.reported).empty()) {
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    } else {
        // Other sentences may stand beside the expected one, since a single change can break
        // several rules.
        EXPECT_NE(Joined(problems).find(fault.reported), std::string::npos)
            << "expected \"" << fault.reported << "\" in:\n"
            << Joined(problems);
    }
}

const Fault kFaults[] = {
    {"sound", [](Table&) {}, ""},
    // A dimmer over the whole screen takes everything under it out of reach.
    {"under_a_dimmer",
     [](Table& t) {
         Element& dimmer = Table::Add(t.canvas, "Dimmer", {0, 0}, {0, 0}, {0, 0, 0, 0.6f});
         dimmer.anchorMin = {0, 0};
         dimmer.anchorMax = {1, 1};
         // A card in the felt's colour is reported when it is in reach, so silence here shows that
         // the dimmed card is passed over.
         t.card->image->color = kFelt;
     },
     ""},
    {"stale_screenshot",
     [](Table& t) {
         t.card->anchoredPosition = {150, 200};
     },
     "differs from the renderer's picture"},
    {"button_off_the_screen",
     [](Table& t) {
         t.button->anchoredPosition = {0, -900};
     },
     "Canvas/Button at (125, 745) 150 x 50 is off the screen"},
    {"button_past_the_edge",
     [](Table& t) {
         // The right edge lands at pixel 275 + 150 = 425, past the screen's 400, while the left
         // part stays visible.
         t.button->anchoredPosition = {300, -300};
     },
     "Canvas/Button at (275, 445) 150 x 50 is cut off by the screen's edge"},
    {"text_past_the_edge",
     [](Table& t) { t.label->text->text = "Play this deal of cards right now, please"; },
     "Canvas/Button/Label at (125, 445) 150 x 50 is cut off by the screen's edge"},
    {"text_out_of_its_box", [](Table& t) { t.label->text->text = "Play a new deal now"; },
     "Canvas/Button/Label at (125, 445) 150 x 50 is drawn outside its rectangle"},
    {"button_too_small",
     [](Table& t) {
         // The limit of 44 is in canvas units, so a height of 40 fails; the report gives the same
         // height as 20 pixels.
         t.button->sizeDelta = {300, 40};
     },
     "Canvas/Button at (125, 460) 150 x 20 is too small to touch"},
    {"card_of_the_felts_colour", [](Table& t) { t.card->image->color = kFelt; },
     "has the table's colour at its centre"},
    {"label_of_the_buttons_colour", [](Table& t) { t.label->text->color = t.button->image->color; },
     "Label at (125, 445) 150 x 50 can hardly be told from what lies under it"},
    {"card_that_draws_nothing", [](Table& t) { t.card->image->color.a = 0.2f; },
     "Canvas/Card at (90, 171) 70 x 98 draws nothing"},
    {"picture_over_the_card",
     [](Table& t) {
         // The sticker hides 50 x 50 of the card's 70 x 98 pixels, about a third. It takes no
         // touches, so it counts as a cover and doesn't put the card out of reach as the dimmer
         // does.
         Element& sticker = Table::Add(t.canvas, "Sticker", {-150, 200}, {100, 100}, {1, 0, 0, 1});
         sticker.image->takesTouches = false;
     },
     "Canvas/Card at (90, 171) 70 x 98 shows its own pixels at only"},
    {"panel_over_the_button",
     [](Table& t) {
         // The panel spans pixels 200 to 300 across and hides the button's right half, from 200 to
         // 275.
         Table::Add(t.canvas, "Panel", {100, -300}, {200, 200}, {1, 1, 1, 1});
     },
     "Canvas/Button at (125, 445) 150 x 50 is covered at"},
    {"text_over_the_button",
     [](Table& t) {
         Element& note = t.canvas.AddChild("Note");
         note.anchoredPosition = {0, -240};
         note.sizeDelta = {300, 60};
         note.text.emplace();
         note.text->text = "Tap to play";
         note.text->fontSize = 48;
         note.text->color = {1, 1, 0, 1};
     },
     "overlaps text Canvas/Note"},
};

INSTANTIATE_TEST_SUITE_P(Faults, ScreenCheckTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// A strip over the table must not lie on a card; touching its edge is no cover.
TEST(LeavesCardsInViewTest, ReportsACardUnderTheStripOnly) {
    Table table;
    // The strip reaches 36 units above and below its position: at y 66 it ends at 102, exactly on
    // the card's edge, and at 90 it ends at 126, 24 units into the card.
    Element& strip = Table::Add(table.canvas, "Strip", {0, 0}, {560, 72}, {0, 0, 0, 1});
    struct Case {
        Vec2 position;
        bool covers;
    };
    // The card spans y 102 to 298 in canvas units; the strip is 72 high.
    for (const Case c :
         {Case{{0, 0}, false}, Case{{0, 200}, true}, Case{{0, 66}, false}, Case{{0, 90}, true}}) {
        SCOPED_TRACE("strip at y " + std::to_string(c.position.y));
        strip.anchoredPosition = c.position;
        const auto problems = CheckLeavesCardsInView(strip, {table.card}, table.mapping);
        EXPECT_EQ(!problems.empty(), c.covers) << Joined(problems);
        if (c.covers) {
            EXPECT_NE(Joined(problems).find("covers card Canvas/Card"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tp
