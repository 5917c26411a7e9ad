/*
 * Evaluates a colour over time from two independent key lists, one for colour and one for alpha.
 * The setters sort each list by time, and sampling relies on that order, since it stops at the
 * first key at or after the requested time. The mode is read at each evaluation, so changing it
 * needs no new keys.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Stable and allocation-free (an insertion sort): gradients hold a handful of keys.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key key = keys[i];
        std::size_t j = i;
        // The strict comparison leaves keys with equal times in the order given, which decides the
        // two sides of a hard step.
        for (; j > 0 && key.time < keys[j - 1].time; --j) {
            keys[j] = keys[j - 1];
        }
        keys[j] = key;
    }
}

// The value of a key list at t: the two neighbouring keys blended, or the next key for fixed mode.
template <class Key, class Value, class Read, class Blend>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Read read,
             Blend blend) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return read(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // With keys at 0, 0.5, 0.5 and 1, t = 0.5 stops at the first 0.5 key, while anything just
        // above blends from the second.
        if (t <= keys[i].time) {
            if (mode == GradientMode::Fixed) {
                return read(keys[i]);
            }
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.25 and 0.75 with t = 0.375 give 0.125 / 0.5, so f = 0.25.
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return blend(read(keys[i - 1]), read(keys[i]), f);
        }
    }
    return read(keys.back());
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    colorKeys_ = std::move(keys);
    SortByTime(colorKeys_);
}

// The span must not view this gradient's own colour keys, because assign overwrites them.
void Gradient::AssignColorKeys(std::span<const GradientColorKey> keys) {
    colorKeys_.assign(keys.begin(), keys.end());
    SortByTime(colorKeys_);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    alphaKeys_ = std::move(keys);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    Color color = Sample(
        colorKeys_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::LerpUnclamped(a, b, f); });
    // Replaces whatever alpha the colour keys carried; without alpha keys the result is opaque.
    color.a = Sample(
        alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return color;
}

} // namespace engine
