/*
 * Answers where a creep is along a path, how long a segment is, and how the path is drawn.
 * Positions and lengths rest on GetPoint, which turns a bad index into null, so the queries fall
 * back to zero values instead of failing. Colouring has two modes: a fixed colour switches the
 * component off, while the animated gradient switches it on and advances in Update. The authoring
 * functions sample the same curve the creeps walk, so the drawn line follows their route.
 */
#include "battle/PathListScript.h"

#include "battle/PathTeleporterScript.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Time.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/PathPointScript.h"
#include "lib/DevLog.h"
#include "lib/GizmosExt.h"

#include <algorithm>
#include <string>

namespace vyr {

namespace {

std::string Describe(engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The curve's sample parameters for a segment: 0, step, 2 x step, ... up to the first one of at least 1.
template <class Visit>
void ForEachSample(int detail, Visit visit) {
    // With a detail of 5 the step is 0.2 and t runs 0, 0.2, 0.4, 0.6, 0.8, 1, which makes six
    // visits. A detail of zero or less counts as 1, so the division holds and both ends are still
    // visited.
    const float step = 1.0f / static_cast<float>(std::max(1, detail));
    for (int j = 0;; ++j) {
        const float t = static_cast<float>(j) * step;
        visit(t);
        if (t >= 1.0f) {
            return;
        }
    }
}

} // namespace

// A missing point yields the zero vector, which a caller cannot tell from a real point at the
// origin.
engine::Vector3 PathListScript::PositionOf(int point) const {
    const PathPointScript* found = GetPoint(point);
    return found != nullptr ? found->Position() : engine::Vector3();
}

engine::Vector3 PathListScript::StartPosition() const {
    return PositionOf(0);
}

engine::Vector3 PathListScript::SecondToLastPosition() const {
    // A path of one point asks for index -1 here and gets the zero vector.
    return PositionOf(Length() - 2);
}

engine::Vector3 PathListScript::EndPosition() const {
    return PositionOf(Length() - 1);
}

int PathListScript::GetEnemyLayer(int point) const {
    const PathPointScript* found = GetPoint(point);
    return found != nullptr ? found->enemyLayer : 0;
}

bool PathListScript::IsProtected(int point) const {
    const PathPointScript* found = GetPoint(point);
    return found != nullptr && found->protectedPath;
}

void PathListScript::LogCurvePoint(engine::Vector3 p0, engine::Vector3 m, engine::Vector3 p1, float t,
                                   engine::Vector3 result) const {
    // These repeat the two intermediate points of CurvePoint, which returns only its result, so
    // that the log can show them.
    const engine::Vector3 q0 = p0 + (m - p0) * t;
    const engine::Vector3 q1 = m + (p1 - m) * t;
    DevLog::LogForced(this, "p0 " + Describe(p0) + " m " + Describe(m) + " p1 " + Describe(p1) + " q0 " +
                                Describe(q0) + " q1 " + Describe(q1) + " result " + Describe(result));
}

float PathListScript::SegmentLength(engine::Vector3 p0, const engine::Vector3* controlPoint,
                                    engine::Vector3 p1) {
    if (controlPoint == nullptr) {
        return engine::Vector3::Distance(p0, p1);
    }
    // The straight pieces cut the bends, so a curve's length comes out slightly short of the true
    // one. The last t is 10 / 10, exactly 1, so the sum runs all the way to the end point.
    constexpr int pieces = 10;
    float length = 0.0f;
    engine::Vector3 previous = p0;
    for (int i = 1; i <= pieces; ++i) {
        const engine::Vector3 next =
            CurvePoint(p0, *controlPoint, p1, static_cast<float>(i) / static_cast<float>(pieces));
        length += engine::Vector3::Distance(previous, next);
        previous = next;
    }
    return length;
}

float PathListScript::GetPathDistance(int start, int end) const {
    const PathPointScript* from = GetPoint(start);
    const PathPointScript* to = GetPoint(end);
    if (from == nullptr || to == nullptr) {
        return 0.0f;
    }
    // Only the start point's control point bends the segment, as in GetBezierPosition. Swapping
    // start and end can therefore give a different length.
    if (!from->controlPoint) {
        return SegmentLength(from->Position(), nullptr, to->Position());
    }
    const engine::Vector3 m = from->controlPoint->position();
    return SegmentLength(from->Position(), &m, to->Position());
}

void PathListScript::OnInitialize() {
    // Without a line neither colour mode is set up, and the component's enabled state stays as it
    // was.
    if (!line) {
        return;
    }
    if (useAnimatedGradient) {
        SetupAnimatedGradient();
    } else {
        ResetPathColor();
    }
}

void PathListScript::SetupAnimatedGradient() {
    // Colours from an earlier run are dropped first, so a restart begins with the first colour
    // alone.
    gradient.Clear();
    if (!colors.empty()) {
        gradient.Add(colors.front(), 0.0f);
    }
    gradient.Move(0.0f);
    if (line) {
        line->colorGradient = gradient.gradient;
        PlaceLineStart();
    }
    currentColor = 0;
    nextInsert = -1.0f;
    // SetLineColor switches the component off, so the flow resumes only if it is enabled again
    // here.
    SetEnabled(true);
}

void PathListScript::Update() {
    if (!useAnimatedGradient) {
        SetEnabled(false);
        return;
    }
    nextInsert -= engine::Time::deltaTime();
    // Feeding comes before the move, so a colour added in this frame is carried along with the
    // others.
    if (nextInsert <= 0.0f) {
        FeedNextColor();
    }
    gradient.Move(engine::Time::deltaTime());
    if (line) {
        line->colorGradient = gradient.gradient;
        PlaceLineStart();
    }
}

void PathListScript::PlaceLineStart() {
    if (line->positionCount() > 0) {
        line->SetPosition(0, GetBezierPosition(0, 1, 0.0f));
    }
}

void PathListScript::FeedNextColor() {
    if (!colors.empty()) {
        // The colour list is public and may have shrunk since the last feed. With three colours,
        // an index of 5 is pulled back to 2, and the next one wraps to 0.
        currentColor = std::clamp(currentColor, 0, static_cast<int>(colors.size()) - 1);
        gradient.Add(colors[static_cast<std::size_t>(currentColor)], 0.0f);
        currentColor = (currentColor + 1) % static_cast<int>(colors.size());
    }
    // The delay is added to the timer, not assigned, so time overshot in one frame counts towards
    // the next colour. At most one colour is fed per frame: starting from -1 with a delay of 0.25
    // and frames of 0.016 seconds, five frames in a row feed one before the timer turns positive
    // at about 0.17.
    nextInsert += nextColorDelay;
}

void PathListScript::SetLineColor(const engine::Color& color) {
    if (line) {
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
    // Update would overwrite the fixed colour with the gradient on the next frame if the component
    // stayed enabled. This happens even when there is no line.
    SetEnabled(false);
}

void PathListScript::SetPathColor(const engine::Color& pathColorOverride) {
    SetLineColor(pathColorOverride);
}

void PathListScript::ResetPathColor() {
    // White is used while no controller or art settings are available.
    const bool hasTheme = gameController && gameController->artSettings;
    SetLineColor(hasTheme ? ArtSettings().darkTheme.path : engine::Color::white());
}

void PathListScript::GetReferences() {
    line = gameObject().GetComponentInChildren<engine::LineRenderer>(true);
    for (const engine::Ref<PathPointScript>& point : PathList) {
        if (!point || point->Type() != PathPointType::Teleporter) {
            continue;
        }
        point->teleporter = point->GetComponent<PathTeleporterScript>();
        // A missing component is logged and the loop goes on, so one run reports all the
        // incomplete teleporters.
        if (!point->teleporter) {
            DevLog::LogError(point.get(),
                             "PathPoint Teleporter " + point->Name() + " is missing a PathTeleporterScript");
        }
    }
}

void PathListScript::VisualPathUpdate() {
    line = gameObject().GetComponentInChildren<engine::LineRenderer>(true);
    if (!line) {
        return;
    }
    const int generated = BuildLine();
    // The second number is read after simplification, so the two show how many points the
    // tolerance removed.
    DevLog::LogForced(this, "Line generated: " + std::to_string(generated) +
                                " simplified: " + std::to_string(line->positionCount()));
}

int PathListScript::BuildLine() {
    std::vector<engine::Vector3> points;
    // Each segment adds both of its ends, so inner path points appear twice before simplification.
    // Three path points at a detail of 5 give 2 x 6 = 12 samples.
    for (int i = 0; i + 1 < Length(); ++i) {
        ForEachSample(detailPath, [&](float t) {
            points.push_back(transform().InverseTransformPoint(GetBezierPosition(i, i + 1, t)));
        });
    }
    // The samples were converted to local space above, so the line has to read them as local to
    // follow the path's transform.
    line->useWorldSpace = false;
    // SetPositions fills only the points the line already has.
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
    line->Simplify(tolerance);
    return static_cast<int>(points.size());
}

void PathListScript::DrawBezierDebug() const {
    if (!showPath) {
        return;
    }
    for (int i = 0; i + 1 < Length(); ++i) {
        // The first point's flag colours the whole segment that starts there.
        const engine::Color colour = IsProtected(i) ? engine::Color::blue() : engine::Color::yellow();
        engine::Vector3 previous = GetBezierPosition(i, i + 1, 0.0f);
        for (int j = 1; j <= std::max(1, detailCreeps); ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(std::max(1, detailCreeps));
            const engine::Vector3 next = GetBezierPosition(i, i + 1, t);
            GizmosExt::DrawLine(previous, next, colour);
            previous = next;
        }
    }
}

} // namespace vyr
