/*
 * Passes 2D contacts to the shared TriggerTargets templates, which update the list before raising
 * an event, so listeners see the new contents.
 */
#include "lib/TriggerZone2D.h"

#include "lib/TriggerTargets.h"

namespace vyr {

void TriggerZone2D::OnTriggerEnter2D(engine::Collider2D& other) {
    TriggerTargets::Enter(targets, other, onEnter);
}

void TriggerZone2D::OnTriggerExit2D(engine::Collider2D& other) {
    TriggerTargets::Exit(targets, other, onExit);
}

bool TriggerZone2D::isEmpty() {
    return TriggerTargets::IsEmpty(targets);
}

} // namespace vyr
