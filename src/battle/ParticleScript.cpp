/*
 * Destroys the whole game object after the delay, not just this component.
 */
#include "battle/ParticleScript.h"

#include "engine/GameObject.h"

namespace vyr {

void ParticleScript::Start() {
    engine::Object::Destroy(&gameObject(), LifeSeconds);
}

} // namespace vyr
