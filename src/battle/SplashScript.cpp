/*
 * Runs one use of a pooled splash: Splash sets its look, pose and timer, Update announces the end
 * when the timer runs out, and Despawn hands it back to the controller.
 */
#include "battle/SplashScript.h"

#include "battle/EnemySplashController.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace vyr {

void SplashScript::Splash(float time, const engine::Color& colour, float size) {
    if (!spriteRenderer) {
        spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    }
    if (spriteRenderer) {
        spriteRenderer->color = colour;
    }
    // A reused splash still carries true from its last run, and Update would then never invoke
    // onDisappear.
    isDisappearing = false;
    timeCurrent = time;
    engine::Vector3 position = transform().position();
    // The small random depth makes it unlikely that overlapping splashes share one z.
    position.z += engine::Random::Range(-0.01f, 0.01f);
    transform().SetPosition(position);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-360.0f, 360.0f)));
    transform().SetLocalScale({size, size, size});
    onSplash.Invoke();
}

void SplashScript::Update() {
    timeCurrent -= engine::Time::deltaTime();
    // The timer keeps falling below 0, so the flag is what limits the event to one call.
    if (timeCurrent <= 0.0f && !isDisappearing) {
        isDisappearing = true;
        onDisappear.Invoke();
    }
}

void SplashScript::Despawn() {
    if (controller) {
        controller->Deactivate(*this, true);
    }
}

} // namespace vyr
