#pragma once

#include "engine/Collider.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "lib/TypedEvents.h"

#include <vector>

namespace vyr {

// Keeps the 3D colliders inside a trigger and reports each entry once and every exit. The engine has
// no 3D physics scene, so whatever detects the contacts calls the two handlers.
class TriggerZone : public engine::MonoBehaviour {
public:
    ColliderEvent onEnter;
    ColliderEvent onExit;
    std::vector<engine::Ref<engine::Collider>> targets;

    void OnTriggerEnter(engine::Collider& other);
    void OnTriggerExit(engine::Collider& other);
    // Drops destroyed colliders first.
    bool isEmpty();
};

} // namespace vyr
