#pragma once

#include "engine/Vector2.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner (x, y) and its size. Width and height may be
// negative while a layout is being built; the min / max accessors then swap nothing.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower and left borders belong to the rectangle, the upper and right ones do not.
    bool Contains(Vector2 point) const;
    // Whether the two share any area (touching borders do not count).
    bool Overlaps(const Rect& other) const;
};

// Equal within a small tolerance, as vectors are.
bool operator==(const Rect& a, const Rect& b);

} // namespace engine
