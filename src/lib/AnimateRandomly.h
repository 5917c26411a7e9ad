#pragma once

#include "engine/AnimationCurve.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "lib/MinMaxFloat.h"

namespace vyr {

class TimedObjectsManager;

// Moves, turns and scales its object from a start pose to random targets along a curve, once per run,
// then reports to its manager (which takes the object back) and hides as configured.
class AnimateRandomly : public engine::MonoBehaviour {
public:
    AnimateRandomly();

    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float speed = 1.0f;
    bool doPositions = true;
    bool doRotations = false;
    bool doScaling = false;
    MinMaxFloat distanceX;
    MinMaxFloat distanceY;
    MinMaxFloat distanceZ;
    // Degrees, drawn for each Euler axis apart.
    MinMaxFloat rotation;
    // One factor for all three axes.
    MinMaxFloat scaling;
    engine::Vector3 spawnPosition;
    // Euler angles in degrees.
    engine::Vector3 spawnRotation;
    engine::Vector3 spawnScale;
    engine::Ref<TimedObjectsManager> myManager;
    bool autoStart = false;
    bool hideWhenDone = false;
    bool useLocalPosition = false;

    // Shows and enables itself when needed, then runs from the current pose.
    void Animate();
    // Runs from the given pose; the caller shows the object first.
    void Init(TimedObjectsManager* TOM, engine::Vector3 pos, engine::Vector3 rot, engine::Vector3 scale);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Run();
    engine::Vector3 CurrentPosition() const;
    void SetCurrentPosition(engine::Vector3 position);
};

} // namespace vyr
