#pragma once

#include "engine/AnimationCurve.h"
#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace vyr {

// The stage's pointing hand of the tutorial: it travels from a tower to a spot and back while shown, and
// follows the two when they move.
class DirectedPlacementScript : public engine::MonoBehaviour {
public:
    // Progress 0..1 to the blend between the two ends.
    engine::AnimationCurve progressCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float speedAnimation = 1.0f;
    engine::Ref<engine::Transform> hand;
    // Stays on the start.
    engine::Ref<engine::Transform> circle;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    float progressCurrent = 0.0f;
    bool moveForward = true;
    float distance = 0.0f;
    engine::DesignerEvent<> onReset;
    engine::DesignerEvent<> onStartPlayingForward;
    engine::DesignerEvent<> onStartPlayingBackward;

    // Shows the hand moving from `from` to `to`.
    void Setup(engine::Transform& from, engine::Transform& to);
    // The stage hides the hand by deactivating it.
    void Hide() { gameObject().SetActive(false); }
    bool IsShowing() const { return gameObject().activeInHierarchy(); }

protected:
    void Update() override;
};

} // namespace vyr
