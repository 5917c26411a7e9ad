/*
 * Finds contestants and works out the player's standing in a tournament record. The player's row
 * is remembered as an index, which UpdatePlayerReference must refresh after the rows are filled or
 * reordered; Player checks that index on each use.
 */
#include "meta/TournamentState.h"

#include <algorithm>

namespace vyr {

TournamentContestant* TournamentState::Player() {
    if (playerIndex < 0 || static_cast<std::size_t>(playerIndex) >= contestants.size()) {
        return nullptr;
    }
    Contestant& row = contestants[static_cast<std::size_t>(playerIndex)];
    // An index within range may still point at another row after a reorder, so the row's own flag
    // decides.
    return row.isPlayer ? &row : nullptr;
}

const TournamentContestant* TournamentState::Player() const {
    // The other overload changes nothing, so casting const away does not alter the record.
    return const_cast<TournamentState&>(*this).Player();
}

void TournamentState::UpdatePlayerReference() {
    const Contestant* player = FindPlayerContestant();
    // The distance from the first row is its index. Unlike a pointer it survives a reallocation of
    // the vector.
    playerIndex = player != nullptr ? static_cast<int>(player - contestants.data()) : -1;
}

TimeSpanSerializable::Duration TournamentState::TimeLeft(DateTime now) const {
    return TimeSpanSerializable::Duration(timeEnd.Ticks() - now.Ticks());
}

TournamentContestant* TournamentState::FindPlayerContestant() {
    const auto player =
        std::find_if(contestants.begin(), contestants.end(), [](const Contestant& c) { return c.isPlayer; });
    return player == contestants.end() ? nullptr : &*player;
}

TournamentContestant* TournamentState::GetContestant(int id) {
    const auto found = std::find_if(contestants.begin(), contestants.end(),
                                    [id](const Contestant& c) { return c.id == id; });
    return found == contestants.end() ? nullptr : &*found;
}

// The pointers lead into contestants and dangle once that vector grows or is refilled. Equal
// progressions keep their row order, and the leader comes last.
std::vector<const TournamentContestant*> TournamentState::GetSortedContestants() const {
    std::vector<const Contestant*> sorted;
    for (const Contestant& contestant : contestants) {
        sorted.push_back(&contestant);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Contestant* a, const Contestant* b) {
        return a->progression < b->progression;
    });
    return sorted;
}

int TournamentState::CalculatePlayerRank() const {
    const Contestant* player = Player();
    if (contestants.empty() || player == nullptr) {
        return 0;
    }
    const BigValue& mine = player->progression;
    // With progressions 20, 20 and 10, a player at 20 ranks 1 and a player at 10 ranks 3.
    return 1 + static_cast<int>(std::count_if(contestants.begin(), contestants.end(),
                                              [&mine](const Contestant& c) { return c.progression > mine; }));
}

} // namespace vyr
