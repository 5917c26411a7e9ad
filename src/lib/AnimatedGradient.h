#pragma once

#include "engine/Color.h"
#include "engine/Gradient.h"

#include <vector>

namespace vyr {

// Colour keys that travel along a gradient: new keys enter at the front and move toward time 1,
// where they stop or fall off. At most MaximumKeys stay; moving allocates nothing.
class AnimatedGradient {
public:
    static constexpr std::size_t MaximumKeys = 8;

    AnimatedGradient() { keys_.reserve(MaximumKeys + 1); }

    float speedFactor = 1.0f;
    // The result of the last Move; its alpha keys are left as they are.
    engine::Gradient gradient;

    // Inserts a key at the front of the list.
    void Add(const engine::Color& color, float time);
    // Every key advances by speedFactor x speed; the first key to pass 1 stops there, later ones go.
    void Move(float speed);
    // Empties the key list; the gradient changes at the next Move.
    void Clear() { keys_.clear(); }
    std::size_t KeyCount() const { return keys_.size(); }

private:
    std::vector<engine::GradientColorKey> keys_;
};

} // namespace vyr
