#pragma once

#include "engine/Color.h"
#include "engine/Gradient.h"

#include <array>
#include <vector>

namespace vyr {

// Colour keys that travel along a gradient from time 0 towards 1. The oldest key rests at 1 until the
// next one arrives and takes its place, so the far end shows the colour that reached it last. At most
// 8 keys stay after each Move.
class AnimatedGradient {
public:
    static constexpr const char* RecordName = "AnimatedGradient";
    static constexpr std::size_t MaxKeys = 8;

    // Its colour keys are written; its alpha keys are left alone.
    engine::Gradient gradient;
    float speedFactor = 1.0f;
    // Newest first.
    std::vector<engine::GradientColorKey> entries;

    void Add(const engine::Color& color, float time);
    void Move(float speed);
    // The gradient keeps its keys until the next Move with keys.
    void Clear() { entries.clear(); }

    template <class V>
    void Visit(V& v) {
        v("speedFactor", speedFactor);
    }

private:
    // The keys as the gradient gets them: times past the end read as the end, as a gradient holds them.
    std::array<engine::GradientColorKey, MaxKeys> written_{};
};

} // namespace vyr
