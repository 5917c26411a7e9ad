#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/PathPointScript.h"
#include "lib/AnimatedGradient.h"

#include <cstddef>
#include <vector>

namespace engine {
class LineRenderer;
}

namespace vyr {

// A creep path: points in walking order, each pair a straight segment or, when the first point has a
// control point, a quadratic Bezier curve. It draws itself as a line in the path colour, or in colours
// that flow along it.
class PathListScript : public GameBehaviour {
public:
    std::vector<engine::Ref<PathPointScript>> PathList;
    engine::Ref<engine::LineRenderer> line;
    // Samples per segment for the editor drawing and for the generated line.
    int detailCreeps = 5;
    int detailPath = 5;
    // Simplification tolerance of the generated line.
    float tolerance = 0.01f;
    bool showPath = false;
    bool useAnimatedGradient = false;
    AnimatedGradient gradient;
    // Fed into the gradient in turn, one every nextColorDelay seconds.
    std::vector<engine::Color> colors;
    float nextColorDelay = 0.25f;
    int currentColor = 0;
    float nextInsert = -1.0f;

    int Length() const { return static_cast<int>(PathList.size()); }
    engine::Vector3 StartPosition() const;
    engine::Vector3 SecondToLastPosition() const;
    engine::Vector3 EndPosition() const;
    bool IsNullOrEmpty() const { return PathList.empty(); }
    // None below 0 or from Length on (a negative index is beyond every size as an unsigned one).
    PathPointScript* GetPoint(int point) const {
        const auto index = static_cast<std::size_t>(point);
        return index < PathList.size() ? PathList[index].get() : nullptr;
    }
    int GetEnemyLayer(int point) const;
    bool IsProtected(int point) const;
    // The point at the share deltaPoint of the segment from start to end: clamped on a straight
    // segment, unclamped on a curve (so the curve extends past its ends); zero for a bad index.
    // Inline: every creep asks it every frame.
    engine::Vector3 GetBezierPosition(int start, int end, float deltaPoint, bool showDebug = false) const {
        const PathPointScript* from = GetPoint(start);
        const PathPointScript* to = GetPoint(end);
        if (from == nullptr || to == nullptr) {
            return engine::Vector3();
        }
        const engine::Vector3 p0 = from->Position();
        const engine::Vector3 p1 = to->Position();
        const engine::Transform* control = from->controlPoint.get();
        if (control == nullptr) {
            return engine::Vector3::Lerp(p0, p1, deltaPoint);
        }
        const engine::Vector3 m = control->position();
        const engine::Vector3 result = CurvePoint(p0, m, p1, deltaPoint);
        if (showDebug) [[unlikely]] {
            LogCurvePoint(p0, m, p1, deltaPoint, result);
        }
        return result;
    }
    // The segment's length: straight, or ten straight pieces along the curve; 0 for a bad index.
    float GetPathDistance(int start, int end) const;

    // The quadratic curve through p0 and p1 with control point m at t (unclamped).
    static engine::Vector3 CurvePoint(engine::Vector3 p0, engine::Vector3 m, engine::Vector3 p1, float t) {
        const engine::Vector3 q0 = p0 + (m - p0) * t;
        const engine::Vector3 q1 = m + (p1 - m) * t;
        return q0 + (q1 - q0) * t;
    }
    // A segment's length: straight without a control point, else ten straight pieces along the curve.
    static float SegmentLength(engine::Vector3 p0, const engine::Vector3* controlPoint, engine::Vector3 p1);

    // Clears the gradient, feeds it the first colour and lets the colours flow.
    void SetupAnimatedGradient();
    // A fixed colour; the flowing colours stop.
    void SetPathColor(const engine::Color& pathColorOverride);
    // The dark theme's path colour; the flowing colours stop.
    void ResetPathColor();

    // Authoring: finds the line and each teleporter point's own teleporter component.
    void GetReferences();
    // Authoring: rebuilds the line from the curve, in the path's local space, and simplifies it.
    void VisualPathUpdate();
    // The line's points from the curve, in local space, simplified; answers how many were sampled.
    // Needs the line.
    int BuildLine();
    // Editor drawing of the segments while showPath is set.
    void DrawBezierDebug() const;

protected:
    void OnInitialize() override;
    // The flowing colours advance on engine time while the component is enabled.
    void Update() override;

private:
    engine::Vector3 PositionOf(int point) const;
    // Kept out of the way of the walk, which asks for points every frame.
    [[gnu::cold]] void LogCurvePoint(engine::Vector3 p0, engine::Vector3 m, engine::Vector3 p1, float t,
                                     engine::Vector3 result) const;
    void SetLineColor(const engine::Color& color);
    void PlaceLineStart();
    void FeedNextColor();
};

} // namespace vyr
