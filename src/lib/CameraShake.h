#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "lib/MutatingFloat.h"

#include <string>

namespace vyr {

// Wobbles a transform's rotation with a decaying strength for a while, then puts it back. At most one
// shake runs; a new request with the same preset refreshes the running one.
class CameraShake : public engine::MonoBehaviour {
public:
    struct ShakeData {
        static constexpr const char* RecordName = "ShakeData";
        // What callers pick the preset by.
        std::string name;
        // Radians per second of the sine and cosine wobble.
        float shakeSpeed = 0.0f;
        // Start strength in degrees.
        float shakeAmount = 0.0f;
        float shakeDuration = 0.0f;
        // Turn towards each new rotation at a limited speed instead of jumping.
        bool smooth = false;
        // Degrees per second.
        float smoothAngleDelta = 5.0f;
        MutatingFloat wobbleX{-1.0f, 1.0f};
        MutatingFloat wobbleY{-1.0f, 1.0f};

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("shakeSpeed", shakeSpeed);
            v("shakeAmount", shakeAmount);
            v("shakeDuration", shakeDuration);
            v("smooth", smooth);
            v("smoothAngleDelta", smoothAngleDelta);
            v("wobbleX", wobbleX);
            v("wobbleY", wobbleY);
        }
    };

    CameraShake();

    ShakeData defaultShake;
    // The preset in use.
    ShakeData data;
    // Degrees, decaying while the shake runs.
    float severity = 0.0f;
    float runShakeDuration = 0.0f;
    bool isRunning = false;
    // The local rotation the shake started from and returns to.
    engine::Quaternion orig;
    // What shakes; its own transform when not set.
    engine::Ref<engine::Transform> shakeTransform;

    void Shake();
    // With the default preset.
    void Shake(float amount, float duration);
    void Shake(const ShakeData& shakeData);
    void StopShake();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // Takes the preset; a running shake of the same preset keeps its wobble.
    void Use(const ShakeData& preset);
    void StartUnlessRunning();
    engine::Routine ShakeRoutine();
};

} // namespace vyr
