/*
 * Sorts a rectangle's edges before testing points and overlaps, so a negative width or height
 * covers the same span as a positive one.
 */
#include "engine/Rect.h"

#include <algorithm>

namespace engine {

namespace {

float Low(float a, float b) {
    return std::min(a, b);
}

float High(float a, float b) {
    return std::max(a, b);
}

} // namespace

bool Rect::Contains(Vector2 point) const {
    // At x 10 with width -4 the span is 6 to 10: 6 is inside, 10 is not.
    return point.x >= Low(xMin(), xMax()) && point.x < High(xMin(), xMax()) &&
           point.y >= Low(yMin(), yMax()) && point.y < High(yMin(), yMax());
}

bool Rect::Overlaps(const Rect& other) const {
    return Low(other.xMin(), other.xMax()) < High(xMin(), xMax()) &&
           High(other.xMin(), other.xMax()) > Low(xMin(), xMax()) &&
           Low(other.yMin(), other.yMax()) < High(yMin(), yMax()) &&
           High(other.yMin(), other.yMax()) > Low(yMin(), yMax());
}

bool operator==(const Rect& a, const Rect& b) {
    return a.position() == b.position() && a.size() == b.size();
}

} // namespace engine
