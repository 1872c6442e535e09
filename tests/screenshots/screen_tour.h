// The screens of the game and how a player reaches each from start-up, as
// driver commands: the route of the screenshot tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tp {

struct TourStop {
    std::string name;                   // names the screenshot file
    std::vector<std::string> commands;  // driver commands from start-up
    std::string screen;                 // the field of "screens" that is then true
    // Elements then shown over the table (paths from the canvas) that must
    // leave every card's place in view.
    std::vector<std::string> clearOfCards = {};
    // Elements (by name) then laid over cards on purpose, such as the hint's marks.
    std::vector<std::string> marks = {};
    // Texts stored before the game starts (records it reads only then).
    std::vector<std::pair<std::string, std::string>> storedBefore = {};
    // Texts that moving pictures pass over by design (cards in flight).
    std::vector<std::string> passedOver = {};
    // Sideways screens too keep the portrait lock: the game shows upright in a
    // strip of them.
    bool portraitLock = false;
    // Pairs of elements (paths from the canvas) that must not overlap on the
    // screen, even where one lies under a dimmer: a popup's button over the
    // table's texts reads as one muddle.
    std::vector<std::pair<std::string, std::string>> apart = {};
};

std::vector<TourStop> ScreenTour();

}  // namespace tp
