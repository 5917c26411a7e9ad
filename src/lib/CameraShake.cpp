/*
 * Runs one coroutine that turns a transform about its resting rotation while the strength fades.
 * The Shake overloads write preset, strength and remaining time into members that the coroutine
 * rereads each frame, so a call during a shake can change it without starting a second. While
 * isRunning is set, orig holds the rotation to put back; StopShake, OnDisable and the coroutine's
 * own end restore it and clear the flag.
 */
#include "lib/CameraShake.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"

#include <cmath>

namespace vyr {

CameraShake::CameraShake() {
    RegisterInvokable("Shake", [this] { Shake(); });
    RegisterInvokable("StopShake", &CameraShake::StopShake);
}

void CameraShake::Awake() {
    if (!shakeTransform) {
        shakeTransform = &transform();
    }
}

void CameraShake::OnDisable() {
    // Deactivation cut the routine off before it put the rotation back and cleared the flag.
    if (isRunning && !gameObject().activeInHierarchy()) {
        shakeTransform->SetLocalRotation(orig);
        isRunning = false;
    }
}

void CameraShake::Shake() {
    Shake(defaultShake.shakeAmount, defaultShake.shakeDuration);
}

// A shake running under another preset is not stopped here: its coroutine carries on with the
// default preset and the new strength and time.
void CameraShake::Shake(float amount, float duration) {
    Use(defaultShake);
    severity = amount;
    runShakeDuration = duration;
    StartUnlessRunning();
}

void CameraShake::Shake(const ShakeData& shakeData) {
    // Stopping clears isRunning, so a different preset gets a new coroutine that begins at the
    // resting rotation with new wobble goals.
    if (isRunning && data.name != shakeData.name) {
        StopShake();
    }
    Use(shakeData);
    runShakeDuration = shakeData.shakeDuration;
    severity = shakeData.shakeAmount;
    StartUnlessRunning();
}

void CameraShake::StopShake() {
    StopAllCoroutines();
    shakeTransform->SetLocalRotation(orig);
    isRunning = false;
}

void CameraShake::Use(const ShakeData& preset) {
    if (isRunning && data.name == preset.name) {
        // Saved across the copy because the running wobble lives in data and would otherwise be
        // replaced by the preset's own.
        const MutatingFloat wobbleX = data.wobbleX;
        const MutatingFloat wobbleY = data.wobbleY;
        data = preset;
        data.wobbleX = wobbleX;
        data.wobbleY = wobbleY;
        return;
    }
    data = preset;
}

void CameraShake::StartUnlessRunning() {
    if (!isRunning) {
        StartCoroutine(ShakeRoutine());
    }
}

engine::Routine CameraShake::ShakeRoutine() {
    data.wobbleX.MutateGoal();
    data.wobbleY.MutateGoal();
    isRunning = true;
    orig = shakeTransform->localRotation();
    while (runShakeDuration > 0.0f) {
        const float frame = engine::Time::deltaTime();
        runShakeDuration -= frame;
        // Takes off this frame's share of what is left: with a frame of 0.1 seconds, a severity of
        // 2 becomes 1.8.
        severity = engine::Mathf::Lerp(severity, 0.0f, frame);
        const auto p = static_cast<float>(engine::Time::time()) * data.shakeSpeed;
        const float x = std::sin(p) * severity * data.wobbleX.MutateOverTime();
        const float y = std::cos(p) * severity * data.wobbleY.MutateOverTime();
        // Built from orig rather than the current rotation, so the offsets do not add up over the
        // frames.
        const engine::Quaternion goal = orig * engine::Quaternion::Euler(x, y, 0.0f);
        if (data.smooth) {
            shakeTransform->SetLocalRotation(engine::Quaternion::RotateTowards(
                shakeTransform->localRotation(), goal, data.smoothAngleDelta * frame));
        } else {
            shakeTransform->SetLocalRotation(goal);
        }
        co_await engine::NextFrame{};
    }
    shakeTransform->SetLocalRotation(orig);
    isRunning = false;
}

} // namespace vyr
