// The exact solver: a depth-first search over draws and plays with a table of
// the positions proven lost.
//
// A position is the set of removed tableau cards, the number of stock cards
// drawn and the rank of the waste top. Only the rank matters on the waste, so
// positions that differ in its suit are one. The three fit one 64-bit key
// (52 mask bits, 6 for the stock, 4 for the rank), so the table is exact: no
// collision can ever call a winnable position lost.
#include "solver/solver.h"

#include <array>
#include <bit>
#include <string>

#include "deal/card_rank.h"

namespace tp {

namespace {

constexpr int kRankBits = 4;
constexpr int kStockBits = 6;
constexpr int kNoRank = 0;  // the waste is empty: nothing plays until a draw

std::uint64_t Bit(int card) {
    return std::uint64_t{1} << card;
}

// Sets of ranks as bits 1 to 13.
unsigned RankBit(int rank) {
    return rank == kNoRank ? 0u : 1u << rank;
}

unsigned NeighbourRanks(unsigned ranks) {
    constexpr unsigned kAllRanks = 0x3FFEu;
    unsigned neighbours = (ranks << 1) | (ranks >> 1);
    if ((ranks & RankBit(13)) != 0) neighbours |= RankBit(1);
    if ((ranks & RankBit(1)) != 0) neighbours |= RankBit(13);
    return neighbours & kAllRanks;
}

std::uint64_t PositionKey(std::uint64_t removed, int drawn, int wasteRank) {
    return (removed << (kRankBits + kStockBits)) |
           (static_cast<std::uint64_t>(drawn) << kRankBits) | static_cast<std::uint64_t>(wasteRank);
}

// An open-addressing set of keys. Keys use at most 62 bits, so all ones marks
// an empty slot.
class KeySet {
public:
    KeySet() : m_slots(1024, kEmpty) {}

    bool Contains(std::uint64_t key) const {
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & Mask()) {
            if (m_slots[slot] == key) return true;
            if (m_slots[slot] == kEmpty) return false;
        }
    }

    void Insert(std::uint64_t key) {
        if (2 * (m_count + 1) > m_slots.size()) Grow();
        if (Place(m_slots, key)) ++m_count;
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t SlotOf(std::uint64_t key) const { return SlotOf(key, m_slots.size()); }
    static std::size_t SlotOf(std::uint64_t key, std::size_t size) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (size - 1);
    }

    static bool Place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
        for (std::size_t slot = SlotOf(key, slots.size());;
             slot = (slot + 1) & (slots.size() - 1)) {
            if (slots[slot] == key) return false;
            if (slots[slot] == kEmpty) {
                slots[slot] = key;
                return true;
            }
        }
    }

    void Grow() {
        std::vector<std::uint64_t> larger(m_slots.size() * 2, kEmpty);
        for (std::uint64_t key : m_slots) {
            if (key != kEmpty) Place(larger, key);
        }
        m_slots.swap(larger);
    }

    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};

class Search {
public:
    Search(const TableauLayout& layout, const Position& position, std::uint64_t nodeBudget)
        : m_budget(nodeBudget) {
        ReadLayout(layout);
        ReadPosition(position);
    }

    SolveResult Run() {
        SolveResult result;
        switch (Visit(m_startRemoved, 0, m_startRank)) {
            case Verdict::Won:
                result.outcome = SolveResult::Outcome::Winnable;
                result.line = m_line;
                break;
            case Verdict::Lost:
                result.outcome = SolveResult::Outcome::NotWinnable;
                break;
            case Verdict::OutOfBudget:
                result.outcome = SolveResult::Outcome::Undecided;
                break;
        }
        result.nodes = m_nodes;
        return result;
    }

private:
    enum class Verdict { Won, Lost, OutOfBudget };

    struct Play {
        int card;
        int score;
    };

    void ReadLayout(const TableauLayout& layout) {
        const std::size_t count = layout.coveredBy.size();
        m_coveredBy.assign(count, 0);
        m_covers.assign(count, 0);
        for (std::size_t card = 0; card < count; ++card) {
            for (int coverer : layout.coveredBy[card]) {
                m_coveredBy[card] |= Bit(coverer);
                m_covers[static_cast<std::size_t>(coverer)] |= Bit(static_cast<int>(card));
            }
        }
        for (int key : layout.keys) m_keys |= Bit(key);
        m_required = RequiredCards();
    }

    // Removed cards keep no rank: their values may be anything and they never return.
    void ReadPosition(const Position& position) {
        const std::size_t count = position.tableauValues.size();
        m_ranks.assign(count, kNoRank);
        for (std::size_t card = 0; card < count; ++card) {
            if (position.removed[card]) {
                m_startRemoved |= Bit(static_cast<int>(card));
                continue;
            }
            m_ranks[card] = RankOf(position.tableauValues[card]);
            m_rankCards[static_cast<std::size_t>(m_ranks[card])] |= Bit(static_cast<int>(card));
        }
        for (int value : position.stock) m_stockRanks.push_back(RankOf(value));
        m_stockRanksFrom.assign(m_stockRanks.size() + 1, 0);
        for (std::size_t drawn = m_stockRanks.size(); drawn-- > 0;) {
            m_stockRanksFrom[drawn] = m_stockRanksFrom[drawn + 1] | RankBit(m_stockRanks[drawn]);
        }
        m_startRank = position.wasteTop < 0 ? kNoRank : RankOf(position.wasteTop);
    }

    // The keys and every card covering them, however deeply: all must be
    // played before the deal is won.
    std::uint64_t RequiredCards() const {
        std::uint64_t required = m_keys;
        for (std::uint64_t before = 0; before != required;) {
            before = required;
            for (std::uint64_t cards = required; cards != 0; cards &= cards - 1) {
                required |= m_coveredBy[static_cast<std::size_t>(std::countr_zero(cards))];
            }
        }
        return required;
    }

    // A quick proof of loss that spares most of the search of a lost deal: a
    // card that must be played but has no neighbour left anywhere (waste,
    // stock to come, tableau) can never be played.
    bool SomeRequiredCardIsStranded(std::uint64_t removed, int drawn, int wasteRank) const {
        unsigned available = m_stockRanksFrom[static_cast<std::size_t>(drawn)] | RankBit(wasteRank);
        unsigned needed = 0;
        for (int rank = 1; rank <= 13; ++rank) {
            const std::uint64_t left = m_rankCards[static_cast<std::size_t>(rank)] & ~removed;
            if (left != 0) available |= RankBit(rank);
            if ((left & m_required) != 0) needed |= RankBit(rank);
        }
        return (needed & ~NeighbourRanks(available)) != 0;
    }

    bool IsFree(int card, std::uint64_t removed) const {
        return (removed & Bit(card)) == 0 &&
               (m_coveredBy[static_cast<std::size_t>(card)] & ~removed) == 0;
    }

    // How many cards playing `card` frees: the move that opens the tableau
    // most is tried first, which finds most wins without backtracking.
    int FreedBy(int card, std::uint64_t removed) const {
        const std::uint64_t after = removed | Bit(card);
        int freed = 0;
        for (std::uint64_t covered = m_covers[static_cast<std::size_t>(card)]; covered != 0;
             covered &= covered - 1) {
            if (IsFree(std::countr_zero(covered), after)) ++freed;
        }
        return freed;
    }

    // Plays in the order to try them: a winning play, then by cards freed.
    int CollectPlays(std::uint64_t removed, int wasteRank, Play* plays) const {
        int count = 0;
        if (wasteRank == kNoRank) return 0;
        for (int card = 0; card < static_cast<int>(m_ranks.size()); ++card) {
            if (!IsFree(card, removed) ||
                !AreNeighbourRanks(m_ranks[static_cast<std::size_t>(card)], wasteRank)) {
                continue;
            }
            const bool wins = ((removed | Bit(card)) & m_keys) == m_keys;
            Play play{card, wins ? kMaxTableauCards + 1 : FreedBy(card, removed)};
            int at = count++;
            for (; at > 0 && plays[at - 1].score < play.score; --at) plays[at] = plays[at - 1];
            plays[at] = play;
        }
        return count;
    }

    Verdict Visit(std::uint64_t removed, int drawn, int wasteRank) {
        if ((removed & m_keys) == m_keys) return Verdict::Won;
        if (m_nodes >= m_budget) return Verdict::OutOfBudget;
        ++m_nodes;
        const std::uint64_t key = PositionKey(removed, drawn, wasteRank);
        if (m_lost.Contains(key)) return Verdict::Lost;
        if (SomeRequiredCardIsStranded(removed, drawn, wasteRank)) return Verdict::Lost;

        Play plays[kMaxTableauCards];
        const int playCount = CollectPlays(removed, wasteRank, plays);
        for (int i = 0; i < playCount; ++i) {
            const int card = plays[i].card;
            m_line.push_back(card);
            const Verdict verdict =
                Visit(removed | Bit(card), drawn, m_ranks[static_cast<std::size_t>(card)]);
            if (verdict != Verdict::Lost) return verdict;
            m_line.pop_back();
        }
        if (drawn < static_cast<int>(m_stockRanks.size())) {
            m_line.push_back(kDrawMove);
            const Verdict verdict =
                Visit(removed, drawn + 1, m_stockRanks[static_cast<std::size_t>(drawn)]);
            if (verdict != Verdict::Lost) return verdict;
            m_line.pop_back();
        }
        m_lost.Insert(key);
        return Verdict::Lost;
    }

    std::vector<std::uint64_t> m_coveredBy;  // per card, the mask of the cards covering it
    std::vector<std::uint64_t> m_covers;     // per card, the mask of the cards it covers
    std::vector<int> m_ranks;
    std::vector<int> m_stockRanks;
    std::uint64_t m_keys = 0;
    std::uint64_t m_required = 0;
    std::array<std::uint64_t, 14> m_rankCards{};  // per rank, the mask of the cards of that rank
    std::vector<unsigned> m_stockRanksFrom;       // per cards drawn, the ranks still in the stock
    std::uint64_t m_startRemoved = 0;
    int m_startRank = kNoRank;

    std::uint64_t m_budget;
    std::uint64_t m_nodes = 0;
    KeySet m_lost;
    std::vector<int> m_line;
};

}  // namespace

Result<Position> ValidatePosition(const TableauLayout& layout, Position position) {
    const std::size_t count = layout.coveredBy.size();
    if (position.tableauValues.size() != count || position.removed.size() != count) {
        return Error{"the tableau has " + std::to_string(position.tableauValues.size()) +
                     " cards, the layout " + std::to_string(count)};
    }
    std::vector<bool> seen(52, false);
    auto place = [&seen](int value, const std::string& where) -> std::string {
        if (value < 0 || value > 51)
            return where + " holds " + std::to_string(value) + ", not a card value 0 to 51";
        if (seen[static_cast<std::size_t>(value)])
            return "card value " + std::to_string(value) + " is in two places";
        seen[static_cast<std::size_t>(value)] = true;
        return {};
    };
    for (std::size_t card = 0; card < count; ++card) {
        if (position.removed[card]) continue;
        const std::string problem =
            place(position.tableauValues[card], "tableau card " + std::to_string(card));
        if (!problem.empty()) return Error{problem};
    }
    for (int value : position.stock) {
        const std::string problem = place(value, "the stock");
        if (!problem.empty()) return Error{problem};
    }
    if (position.wasteTop != -1) {
        const std::string problem = place(position.wasteTop, "the waste");
        if (!problem.empty()) return Error{problem};
    }
    return position;
}

SolveResult Solve(const TableauLayout& layout, const Position& position, std::uint64_t nodeBudget) {
    // The layout's size is checked here too: the masks hold at most 52 cards.
    if (layout.coveredBy.size() > static_cast<std::size_t>(kMaxTableauCards)) return SolveResult{};
    if (!ValidatePosition(layout, position)) return SolveResult{};
    return Search(layout, position, nodeBudget).Run();
}

}  // namespace tp
