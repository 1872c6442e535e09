// What the celebration of a won Arcade deal draws from the play screen, handed
// over when it starts: the card faces in force, where the waste pile lies, and
// how fast the cards move.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tp {

struct CelebrationFacts {
    std::vector<std::string> faces;  // the face sprite of each card value, in value order
    Vec2 waste;                      // the waste pile's place in the world
    float timeScale = 1;             // the seconds of one second of card movement
};

}  // namespace tp
