// A Classic deal's number and the cards it deals: the same number always deals
// the same cards, on every device. The session deals them (session/next_deal.cpp).
#pragma once

#include "deal/shuffle.h"

namespace tp {

// Six digits: short enough to read out and type, plenty of deals.
inline constexpr int kFirstDealNumber = 1;
inline constexpr int kDealNumberEnd = 1'000'000;

// The cards of deal `number` onto `tableauCount` tableau cards: the shuffle
// driven by random numbers seeded with the number.
DealtCards CardsOfDealNumber(int number, int tableauCount);

}  // namespace tp
