#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "tutorial/TutorialHand.h"

namespace vyr {

// A hand that travels between two points, pressing at the start and releasing at the destination.
class TutorialHandMoving : public TutorialHand {
public:
    enum class MovementType { SnapToStart = 0, Yoyo = 1 };

    bool showDebug = false;
    engine::Color debugColour{0.0f, 1.0f, 1.0f, 1.0f};
    // Progress 0..1 to the blend between the points.
    engine::AnimationCurve progressCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float speedAnimation = 1.0f;
    engine::Ref<engine::Transform> startingPoint;
    engine::Ref<engine::Transform> destinationPoint;
    MovementType movement = MovementType::Yoyo;
    float progressCurrent = 0.0f;
    bool moveForward = true;
    float distance = 0.0f;
    // Set for the frame in which a yoyo hand turns at the start.
    bool pressed = false;
    engine::DesignerEvent<> onRelease;

    using TutorialHand::Show;
    // Ignored while becoming visible or visible; missing points leave the hand where it is.
    void Show(engine::Transform* from, engine::Transform* to);
    void Show() override { Show(startingPoint.get(), destinationPoint.get()); }
    void Hide() override { TutorialHand::Hide(); }
    // Also back to the starting point.
    void Clear() override;
    void SetStartingPoint(engine::Transform* point);
    void SetDestinationPoint(engine::Transform* point);

protected:
    void LateUpdate() override;

private:
    void PlaceHand(float t);
    void Advance();
};

} // namespace vyr
