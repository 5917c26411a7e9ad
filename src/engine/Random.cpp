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

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float a, float b) {
    const float t = Value();
    return t * b + (1.0f - t) * a;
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
