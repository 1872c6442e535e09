// What the screen definition says of one card view, in its "data":
//
//     "data": {"card": {"coveredBy": ["Card0", "Card1"]}}   a tableau card and the
//                                                           cards lying on it
//     "data": {"card": {"IsDrawLeft": true}}                the stock view
//     "data": {"card": {"IsDrawRight": true}}               the waste view
//
// Covering cards are named by their element names. A card with no "coveredBy"
// is covered by nothing. Read by the tableau layout (scene_layout.h) and by
// the play screen, which finds its pile views by it.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/ui/element.h"

namespace tp {

struct CardViewData {
    std::vector<std::string> coveredBy;
    bool isDrawLeft = false;
    bool isDrawRight = false;
};

// An Error, naming the element, when the data is not of that form.
Result<CardViewData> ReadCardViewData(const Element& view);

}  // namespace tp
