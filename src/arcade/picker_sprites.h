// Choosing a picture from a picker's list by a stored index, which is outside
// input: an index the list does not hold falls back to the first entry.
#pragma once

#include <string>
#include <vector>

namespace tp {

// Entry `index` of `list`, or entry 0 when the stored index lies outside it (a
// choice stored by another version of the game); "" for an empty list.
std::string PickSprite(const std::vector<std::string>& list, int index);

}  // namespace tp
