#pragma once

#include <limits>

namespace vyr {

// The rectangle (world units) the map camera may pan over; a new one is empty, so growing it by one
// point makes it that point.
struct WorldMapBounds {
    static constexpr const char* RecordName = "WorldMapBounds";
    float top = -std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    float bottom = std::numeric_limits<float>::infinity();
    float left = std::numeric_limits<float>::infinity();

    void Grow(float x, float y) {
        left = x < left ? x : left;
        right = x > right ? x : right;
        bottom = y < bottom ? y : bottom;
        top = y > top ? y : top;
    }

    template <class V>
    void Visit(V& v) {
        v("top", top);
        v("right", right);
        v("bottom", bottom);
        v("left", left);
    }
};

} // namespace vyr
