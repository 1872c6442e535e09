// One cell of the daily screen's month grid: the day's number in digit pictures
// or the tick of a solved day, and the overlay that greys a future day (and
// keeps it from being pressed) or marks the selected day in red.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/ui/element.h"

namespace tp {

class SpriteCatalogue;

class DayController {
public:
    // `cell` holds the digit images "Digits/DayText0", "Digits/DayText1", ...,
    // a "Button" over them and the overlay "Block" over that.
    // Each digit picture drawn takes its natural size from `sprites` (none in
    // tests without art).
    static Result<DayController> Create(Element& cell, std::vector<std::string> digits,
                                        std::string complete, const SpriteCatalogue* sprites);

    void SetData(int day, bool isBlock, int currentDay, bool isCompleteDaily);
    // Scale 1 or 0; a hidden cell's button is out of reach too.
    void SetShown(bool shown);
    bool Shown() const;
    void ColorBlock(Color color);

    Element* cell = nullptr;
    Element* buttonElement = nullptr;
    std::vector<Element*> dayText;
    std::vector<std::string> number;  // digit sprites 0 to 9
    std::string complete;             // the tick
    Element* block = nullptr;
    int currentDay = 0;  // day of the year
    int day = 0;         // day of the month
    bool isComplete = false;
    bool isBlock = false;
    bool selected = false;

private:
    const SpriteCatalogue* m_sprites = nullptr;
};

inline const Color kFutureDayColor = Color::FromBytes(92, 92, 92, 178);
inline const Color kClearDayColor = Color::FromBytes(0, 0, 0, 0);
inline const Color kSelectedDayColor = Color::FromBytes(255, 0, 0, 120);

}  // namespace tp
