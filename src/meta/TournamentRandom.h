#pragma once

#include "engine/Random.h"
#include "lib/DateTime.h"

#include <cstdint>

namespace vyr {

// The tournament's simulation draws from streams of its own, never from the shared one: each stream is
// keyed by the tournament's start, a contestant and what is drawn (a day, a run), so a seeded game rolls
// the same whether or not a tournament runs, and an opponent's days come out the same however often it
// is brought up to date (also across a reload).
class TournamentRandom {
public:
    static engine::RandomGenerator Stream(DateTime tournamentStart, std::int64_t who, std::int64_t what);
};

} // namespace vyr
