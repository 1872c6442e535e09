// The tableau layout read from the play screen's definition, the same one the
// game deals onto: which card views make up the tableau, in order, which cards
// lie on each, and which three are the peaks.
//
// The layout itself is plain data of the deal (deal/layout.h), which knows
// nothing of screens; reading it from a screen definition lives here, beside
// the play screen, in a library of its own (tp_play_layout) that the solver's
// tools and the analysis link too.
#pragma once

#include <string>

#include "deal/layout.h"
#include "platform/result.h"

namespace tp {

struct Scene;

// From a loaded play screen: its "AllCardList" and "CardKey", "CardKey2",
// "CardKey3" configuration and each tableau card's "coveredBy" data. The last
// two entries of the list are the pile views and are not part of the layout.
Result<TableauLayout> LayoutFromScene(const Scene& playScreen);

// The same from the file, e.g. data/scenes/play.json.
Result<TableauLayout> LayoutFromSceneFile(const std::string& path);

}  // namespace tp
