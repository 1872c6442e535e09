// Deals that can be dealt again: a Classic deal's number, from which its cards
// always come, and Try again, which deals the lost deal's cards once more. The
// number of the deal in play is its session's (play/session/play_session.h).
#include "platform/random.h"
#include "play/numbered_deal.h"
#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/play_options.h"
#include "records/saved_game.h"
#include "solver/winnable_deal.h"

namespace tp {

DealtCards CardsOfDealNumber(int number, int tableauCount) {
    Random random(static_cast<std::uint64_t>(number));
    return DealCards(tableauCount,
                     [&random](int low, int high) { return random.Range(low, high); });
}

// With winnable deals only, numbers are drawn until the solver proves one's
// deal can be won, as many times as an unnumbered deal is dealt again.
DealtCards PlayGameController::NumberedClassicDeal(int& number) {
    const bool winnableOnly = WinnableOnly(m_platform.prefs);
    DealtCards cards;
    for (int tries = 0; tries < kWinnableDealTries; ++tries) {
        number = m_platform.random.Range(kFirstDealNumber, kDealNumberEnd);
        cards = CardsOfDealNumber(number, TableauCount());
        if (!winnableOnly) break;
        DealState start = StartDeal(m_layout, cards.tableau, cards.stock);
        Draw(start);
        if (DealVerdict(start) == SolveResult::Outcome::Winnable) break;
    }
    return cards;
}

void PlayGameController::TryAgain() {
    m_replay = StartingCards(Deal());
    m_replayNumber = m_session.Number();
    NewGame();
}

}  // namespace tp
