#pragma once

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

#include <span>
#include <vector>

namespace engine {

// Draws a line through a list of points, coloured along its length by a gradient.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (read as the origin).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    // Drops the points that lie within `tolerance` of the line through their kept neighbours
    // (Ramer-Douglas-Peucker); the ends always stay.
    void Simplify(float tolerance);

    // The gradient's first and last colours; setting one makes a two-colour gradient with the other.
    Color startColor() const { return colorGradient.Evaluate(0.0f); }
    void SetStartColor(const Color& color);
    Color endColor() const { return colorGradient.Evaluate(1.0f); }
    void SetEndColor(const Color& color);

    void DescribeForSnapshot(std::string& line) const override;

protected:
    const char* SnapshotKind() const override { return "line"; }

private:
    void SetEnds(const Color& start, const Color& end);

    std::vector<Vector3> positions_;
};

} // namespace engine
