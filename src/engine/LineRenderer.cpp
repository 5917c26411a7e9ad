/*
 * Holds the points and colours of a line. The number of points is set first, and SetPosition and
 * SetPositions then fill only slots that exist. Simplify is the other way the count changes: it
 * drops points that lie close to the line through their neighbours. Start and end colours are kept
 * as the two ends of the gradient.
 */
#include "engine/LineRenderer.h"

#include "engine/Debug.h"

#include <algorithm>
#include <string>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; otherwise the points that still fit are kept.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition index out of bounds!", this);
        return Vector3::zero();
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index out of bounds!", this);
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

namespace {

float DistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    // Both ends coincide, and the division below would be by zero.
    if (lengthSquared <= 0.0f) {
        return Vector3::Distance(point, a);
    }
    // The clamp keeps the nearest point on the segment: from (0, 0, 0) to (10, 0, 0), a point at
    // (12, 0, 0) gives 1.2, cut to 1, and so a distance of 2.
    const float t = std::clamp(Vector3::Dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return Vector3::Distance(point, a + ab * t);
}

// Finds the point farthest from the straight segment between first and last. If it is beyond the
// tolerance it is kept, and the stretches on either side are treated the same way; otherwise all
// points between are dropped. With a tolerance of 0 or more, a stretch with nothing between its
// ends stops the recursion.
void MarkKept(const std::vector<Vector3>& points, std::size_t first, std::size_t last, float tolerance,
              std::vector<bool>& keep) {
    float farthest = 0.0f;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(points[i], points[first], points[last]);
        if (distance > farthest) {
            farthest = distance;
            index = i;
        }
    }
    if (farthest > tolerance) {
        keep[index] = true;
        MarkKept(points, first, index, tolerance, keep);
        MarkKept(points, index, last, tolerance, keep);
    }
}

} // namespace

void LineRenderer::Simplify(float tolerance) {
    if (positions_.size() < 3) {
        return;
    }
    std::vector<bool> keep(positions_.size(), false);
    // The walk marks only points between the ends, so the ends are kept here.
    keep.front() = true;
    keep.back() = true;
    MarkKept(positions_, 0, positions_.size() - 1, tolerance, keep);
    std::vector<Vector3> kept;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        if (keep[i]) {
            kept.push_back(positions_[i]);
        }
    }
    positions_ = std::move(kept);
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    // Never resizes: surplus input is ignored, and with too little the remaining points keep their
    // old values.
    const std::size_t count = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), count, positions_.begin());
}

void LineRenderer::SetEnds(const Color& start, const Color& end) {
    // Alpha has keys of its own in the gradient, so each end's alpha is passed separately.
    colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void LineRenderer::SetStartColor(const Color& color) {
    // Rebuilds the gradient from its two ends, so keys between them are not carried over.
    SetEnds(color, endColor());
}

void LineRenderer::SetEndColor(const Color& color) {
    SetEnds(startColor(), color);
}

void LineRenderer::DescribeForSnapshot(std::string& line) const {
    Renderer::DescribeForSnapshot(line);
    line += " points=" + std::to_string(positions_.size());
}

} // namespace engine
