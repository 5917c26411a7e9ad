#pragma once

#include "engine/Collider2D.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "lib/TypedEvents.h"

#include <vector>

namespace vyr {

// Keeps the 2D colliders inside its object's trigger and reports each entry once and every exit.
class TriggerZone2D : public engine::MonoBehaviour {
public:
    Collider2DEvent onEnter;
    Collider2DEvent onExit;
    std::vector<engine::Ref<engine::Collider2D>> targets;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // Drops destroyed colliders first.
    bool isEmpty();
};

} // namespace vyr
