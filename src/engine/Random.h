#pragma once

#include <cstdint>

namespace engine {

// A seedable uniform generator (xorshift128). Integer draws include the lower bound and exclude
// the upper one; float draws include both ends.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0);

    void InitState(std::uint32_t seed);

    // In [a, b); a when b is not above a.
    int Range(int a, int b);
    // In [a, b], either order.
    float Range(float a, float b) {
        const float t = Value();
        return t * b + (1.0f - t) * a;
    }
    // In [0, 1], both ends included.
    float Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }
    // Inline: particles and scripts draw many times a frame.
    std::uint32_t NextUInt() {
        const std::uint32_t t = x_ ^ (x_ << 11);
        x_ = y_;
        y_ = z_;
        z_ = w_;
        w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
        return w_;
    }

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// The engine's one shared generator: every draw that is not given its own generator uses it.
class Random {
public:
    static RandomGenerator& Shared();
    // For draws that only change looks and that objects make as they are created (a pooled object waking):
    // how many objects exist differs between a game that runs on and one reloaded from its save, so these
    // draws stay off the shared stream, which then rolls the same in both. Seeded with the shared one.
    static RandomGenerator& Looks();
    static void InitState(std::uint32_t seed);
    static int Range(int a, int b) { return Shared().Range(a, b); }
    static float Range(float a, float b) { return Shared().Range(a, b); }
    static float Value() { return Shared().Value(); }
};

} // namespace engine
