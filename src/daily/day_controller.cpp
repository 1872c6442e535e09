// Drawing one day cell of the month grid.
#include "daily/day_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/sprite_catalogue.h"

namespace tp {

// Binds one calendar cell to its scene elements and draws a day in it. Create finds the button,
// the overlay and the digit images and returns a failure when one is missing, so the other methods
// use those pointers without checks. SetData then fills the cell and may run again for another
// day, as it sets every picture, flag and colour anew.
Result<DayController> DayController::Create(Element& cell, std::vector<std::string> digits,
                                            std::string complete, const SpriteCatalogue* sprites) {
    DayController day;
    day.m_sprites = sprites;
    day.cell = &cell;
    Lookup find(cell);
    day.buttonElement = find.Get("Button", Needs::Button);
    day.block = find.Get("Block", Needs::Image);
    if (!find.Ok()) return find.Failure();
    // The digit images are counted by name from 0, and the first missing index ends the count.
    for (int i = 0;; ++i) {
        Element* digit = cell.Find("Digits/DayText" + std::to_string(i));
        if (!digit) break;
        if (!digit->image) return Error{"element '" + digit->Path() + "' has no image"};
        day.dayText.push_back(digit);
    }
    // Days run to 31, so two digit images are the least that can show every number.
    if (day.dayText.size() < 2)
        return Error{"element '" + cell.Path() + "' needs the digit images DayText0 and DayText1"};
    day.number = std::move(digits);
    day.complete = std::move(complete);
    return day;
}

// A solved day shows the tick in place of its number. Digit images beyond the
// number's digits are hidden: without a picture they would draw as plain boxes.
void DayController::SetData(int dayOfMonth, bool future, int dayOfYear, bool isCompleteDaily) {
    day = dayOfMonth;
    isBlock = future;
    currentDay = dayOfYear;
    isComplete = isCompleteDaily;
    // The overlay colour set below also wipes the red of an earlier selection.
    selected = false;

    const std::string digits = std::to_string(dayOfMonth);
    for (std::size_t j = 0; j < dayText.size(); ++j) {
        Element& image = *dayText[j];
        image.image->sprite.clear();
        // Images fill from the left: day 17 puts 1 in DayText0 and 7 in DayText1, while day 5
        // hides DayText1. A solved day keeps only DayText0, for the tick.
        if (j >= digits.size() || (isComplete && j > 0)) {
            image.active = false;
            continue;
        }
        image.active = true;
        const std::size_t digit = static_cast<std::size_t>(digits[j] - '0');
        image.image->sprite = isComplete ? complete : (digit < number.size() ? number[digit] : "");
        if (m_sprites)
            if (const SpriteInfo* info = m_sprites->Find(image.image->sprite))
                image.SetSize(info->NaturalSize());
    }
    ColorBlock(isBlock ? kFutureDayColor : kClearDayColor);
    // The overlay lies over the button, so it takes touches only on a future day; otherwise it
    // would keep presses from the button.
    block->image->takesTouches = isBlock;
    buttonElement->button->enabled = !isBlock;
}

void DayController::SetShown(bool shown) {
    cell->scale = shown ? Vec2{1, 1} : Vec2{0, 0};
    buttonElement->active = shown;
}

bool DayController::Shown() const {
    return cell->scale.x != 0;
}

void DayController::ColorBlock(Color color) {
    block->image->color = color;
}

}  // namespace tp
