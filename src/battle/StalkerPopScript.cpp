/*
 * Moves its object in a straight line between two ends that are read again each frame, timed from
 * the moment OnEnable stores.
 */
#include "battle/StalkerPopScript.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace vyr {

void StalkerPopScript::Awake() {
    if (!origin) {
        origPosition = transform().position();
    }
}

engine::Vector3 StalkerPopScript::From() const {
    return origin ? origin->position() : origPosition;
}

void StalkerPopScript::OnEnable() {
    time = static_cast<float>(engine::Time::time());
    transform().SetPosition(From());
}

void StalkerPopScript::Update() {
    const engine::Vector3 to = target ? target->position() : From();
    // With timeLife 2, half a second gives t = 0.25; zero or less jumps to the end.
    const float t = timeLife > 0.0f ? (static_cast<float>(engine::Time::time()) - time) / timeLife : 1.0f;
    transform().SetPosition(engine::Vector3::Lerp(From(), to, std::clamp(t, 0.0f, 1.0f)));
}

} // namespace vyr
