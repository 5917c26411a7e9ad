/*
 * Ages a list of colour keys and copies them into a gradient. Add puts a key in front without
 * touching the gradient; Move drops surplus keys from the old end, advances the rest and writes
 * them.
 */
#include "lib/AnimatedGradient.h"

#include <algorithm>
#include <span>

namespace vyr {

void AnimatedGradient::Add(const engine::Color& color, float time) {
    entries.insert(entries.begin(), engine::GradientColorKey{color, time});
}

void AnimatedGradient::Move(float speed) {
    if (entries.empty()) {
        return;
    }
    if (entries.size() > MaxKeys) {
        entries.resize(MaxKeys);
    }
    auto last = static_cast<int>(entries.size()) - 1;
    // Walks from the oldest key down, so an erase at the back shifts no key still to be visited.
    // With times 0.5, 0.95, 1.0 and a step of 0.1, the last rests at 1.0, then the middle reaches
    // 1.05 and replaces it.
    for (int i = last; i >= 0; --i) {
        engine::GradientColorKey key = entries[static_cast<std::size_t>(i)];
        key.time += speedFactor * speed;
        if (key.time >= 1.0f) {
            if (i + 1 == last) {
                // It takes the resting key's place and keeps the time it reached.
                entries.erase(entries.begin() + last);
                --last;
            } else {
                key.time = 1.0f;
            }
        }
        entries[static_cast<std::size_t>(i)] = key;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        written_[i] = {entries[i].color, std::min(entries[i].time, 1.0f)};
    }
    gradient.AssignColorKeys(std::span(written_.data(), entries.size()));
}

} // namespace vyr
