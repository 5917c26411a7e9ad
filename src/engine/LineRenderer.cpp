#include "engine/LineRenderer.h"

#include "engine/Debug.h"

#include <algorithm>
#include <string>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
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

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    const std::size_t count = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), count, positions_.begin());
}

void LineRenderer::SetEnds(const Color& start, const Color& end) {
    colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void LineRenderer::SetStartColor(const Color& color) {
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
