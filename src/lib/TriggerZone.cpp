/*
 * Passes 3D contacts to the shared TriggerTargets templates together with this zone's own collider
 * list and events.
 */
#include "lib/TriggerZone.h"

#include "lib/TriggerTargets.h"

namespace vyr {

void TriggerZone::OnTriggerEnter(engine::Collider& other) {
    TriggerTargets::Enter(targets, other, onEnter);
}

void TriggerZone::OnTriggerExit(engine::Collider& other) {
    TriggerTargets::Exit(targets, other, onExit);
}

bool TriggerZone::isEmpty() {
    return TriggerTargets::IsEmpty(targets);
}

} // namespace vyr
