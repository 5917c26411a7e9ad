/*
 * Colours the stash border and answers whether a point lies on it, passing both jobs on to its
 * segments. Bump only records a start time; HandleUpdate works out the colour from the time passed
 * since then, so a new bump simply restarts the curve.
 */
#include "towers/StashBorderScript.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ArtSettings.h"
#include "towers/StashBorderSegmentScript.h"

#include <algorithm>

namespace vyr {

void StashBorderScript::OnInitialize() {
    artData = ArtSettings().stashBorder;
    current = artData.startColour;
    timeStart = -100.0f;
    segments.clear();
    for (StashBorderSegmentScript* segment :
         gameObject().GetComponentsInChildren<StashBorderSegmentScript>(true)) {
        // The segment needs its sprites before the SetColour call below, or the starting colour
        // would reach none of them.
        segment->CollectSprites();
        segments.emplace_back(*segment);
    }
    SetColour(artData.startColour);
}

float StashBorderScript::BumpWeight(double now) const {
    // The negative start value marks that no bump has happened yet.
    if (timeStart <= 0.0f) {
        return 0.0f;
    }
    const double t = 3.0 * (now - static_cast<double>(timeStart));
    if (t > 1.0) {
        return 0.0f;
    }
    const double rise = t - 0.5;
    // A parabola with its peak at t = 0.5: a twelfth of a second in, t is 0.25, rise is -0.25 and
    // the weight is 1 - 4 x 0.0625 = 0.75. The lower bound matters when rounding timeStart to
    // float puts it just after now, which makes t slightly negative.
    return static_cast<float>(std::max(0.0, 1.0 - 4.0 * rise * rise));
}

void StashBorderScript::HandleUpdate() {
    SetColour(engine::Color::Lerp(current, artData.bumpColour, BumpWeight(engine::Time::time())));
}

void StashBorderScript::Bump() {
    timeStart = static_cast<float>(engine::Time::time());
}

void StashBorderScript::VisualizeStashFull() {
    onStashFull.Invoke();
    Bump();
}

void StashBorderScript::SetColour(engine::Color colour) const {
    for (const engine::Ref<StashBorderSegmentScript>& segment : segments) {
        if (segment) {
            segment->SetColour(colour);
        }
    }
}

bool StashBorderScript::IsInsideCollider(engine::Vector3 position) const {
    return std::any_of(segments.begin(), segments.end(),
                       [position](const engine::Ref<StashBorderSegmentScript>& s) {
                           return s && s->IsInsideCollider(position);
                       });
}

} // namespace vyr
