#include "engine/Random.h"

namespace engine {

namespace {

// Another sequence than the shared one's for the same seed.
constexpr std::uint32_t LooksSeed(std::uint32_t seed) {
    return seed ^ 0x9E3779B9u;
}

} // namespace

RandomGenerator::RandomGenerator(std::uint32_t seed) {
    InitState(seed);
}

void RandomGenerator::InitState(std::uint32_t seed) {
    // Spread the seed over the four words so that nearby seeds give unrelated sequences.
    x_ = seed;
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
    if ((x_ | y_ | z_ | w_) == 0) {
        w_ = 1;
    }
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(NextUInt() % span));
}

RandomGenerator& Random::Shared() {
    static RandomGenerator generator(0);
    return generator;
}

RandomGenerator& Random::Looks() {
    static RandomGenerator generator(LooksSeed(0));
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Shared().InitState(seed);
    Looks().InitState(LooksSeed(seed));
}

} // namespace engine
