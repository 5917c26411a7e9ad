#pragma once

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"
#include "game/StashBorderArtData.h"

#include <vector>

namespace vyr {

class StashBorderSegmentScript;

// The border of the stash area: its segments tell whether a dragged tower is over the stash, and it
// bumps to its bump colour and back in a third of a second.
class StashBorderScript : public GameBehaviour {
public:
    engine::Event<> onStashFull;
    // Gathered from the border's children when it initialises.
    std::vector<engine::Ref<StashBorderSegmentScript>> segments;
    // Engine seconds when the last bump began; below 0 before any.
    float timeStart = -100.0f;
    StashBorderArtData artData;
    // The colour at rest.
    engine::Color current = artData.startColour;

    // Every frame: the bump, or the resting colour.
    void HandleUpdate() override;
    void Bump();
    // A buy found the stash full: the event, and the border flashes.
    void VisualizeStashFull();
    void SetColour(engine::Color colour) const;
    // Whether any segment covers the point.
    bool IsInsideCollider(engine::Vector3 position) const;
    // The share of the bump colour at `now`: 0 at the start, 1 a sixth of a second in, 0 again after a
    // third; 0 before any bump.
    float BumpWeight(double now) const;

protected:
    void OnInitialize() override;
};

} // namespace vyr
