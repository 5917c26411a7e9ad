/*
 * Shows the particles, then pushes the bodies away from the position recorded in Start.
 */
#include "lib/Explode.h"

#include "engine/Transform.h"

namespace vyr {

Explode::Explode() {
    // Makes Explosion callable by name.
    RegisterInvokable("Explosion", &Explode::Explosion);
}

void Explode::Start() {
    explodeOrigin = transform().position();
    if (autoStart) {
        Explosion();
    }
}

void Explode::Explosion() {
    for (const engine::Ref<engine::GameObject>& particle : particles) {
        particle->SetActive(true);
    }
    for (const engine::Ref<engine::Rigidbody>& body : rigidBodies) {
        // Kinematic bodies ignore forces, so this must come before the push.
        body->isKinematic = false;
        body->AddExplosionForce(explosionForce, explodeOrigin, explosionRadius);
    }
}

} // namespace vyr
