/*
 * Turns a tournament start and two ids into a seed, so equal arguments give equally seeded
 * generators.
 */
#include "meta/TournamentRandom.h"

namespace vyr {

namespace {

// splitmix64's finaliser: nearby keys give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

engine::RandomGenerator TournamentRandom::Stream(DateTime tournamentStart, std::int64_t who,
                                                 std::int64_t what) {
    std::uint64_t key = Mix(static_cast<std::uint64_t>(tournamentStart.Ticks()));
    key = Mix(key ^ static_cast<std::uint64_t>(who));
    // Mixing between the ids makes their order count: (1, 2) and (2, 1) take different paths.
    key = Mix(key ^ static_cast<std::uint64_t>(what));
    // Folding lets the high half affect the 32-bit seed.
    return engine::RandomGenerator(static_cast<std::uint32_t>(key ^ (key >> 32)));
}

} // namespace vyr
