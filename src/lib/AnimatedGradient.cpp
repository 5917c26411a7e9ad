#include "lib/AnimatedGradient.h"

#include <algorithm>

namespace vyr {

void AnimatedGradient::Add(const engine::Color& color, float time) {
    keys_.insert(keys_.begin(), engine::GradientColorKey{color, time});
    if (keys_.size() > MaximumKeys) {
        keys_.pop_back();
    }
}

void AnimatedGradient::Move(float speed) {
    std::size_t kept = 0;
    for (engine::GradientColorKey& key : keys_) {
        key.time += speedFactor * speed;
        ++kept;
        if (key.time >= 1.0f) {
            key.time = 1.0f;
            break;
        }
    }
    keys_.resize(std::min(kept, MaximumKeys));
    gradient.AssignColorKeys(keys_);
}

} // namespace vyr
