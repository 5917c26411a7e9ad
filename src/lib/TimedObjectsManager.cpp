/*
 * Reuses a fixed list of animated objects: enabling hides them all, each request shows the next
 * one in order, and Done hides it again. An object still running is restarted when its turn comes
 * round.
 */
#include "lib/TimedObjectsManager.h"

#include "lib/AnimateRandomly.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

TimedObjectsManager::TimedObjectsManager() {
    RegisterInvokable("NewTimedObject", &TimedObjectsManager::NewTimedObject);
}

void TimedObjectsManager::OnEnable() {
    for (const engine::Ref<AnimateRandomly>& animated : animatedObjects) {
        UtilityExtensions::Hide(animated);
    }
    lastActive = 0;
}

void TimedObjectsManager::NewTimedObject() {
    if (animatedObjects.empty()) {
        return;
    }
    // Advances before use, so after enabling with 3 objects the order is 1, 2, 0.
    lastActive = lastActive + 1 >= static_cast<std::int32_t>(animatedObjects.size()) ? 0 : lastActive + 1;
    AnimateRandomly& next = *animatedObjects[static_cast<std::size_t>(lastActive)];
    // Hidden first, so that showing it wakes it anew.
    UtilityExtensions::Hide(&next);
    UtilityExtensions::Show(&next);
    next.Init(this, spawnPos->position(), engine::Vector3::zero(), engine::Vector3::one());
}

void TimedObjectsManager::Done(AnimateRandomly& completedAnim) {
    UtilityExtensions::Hide(&completedAnim);
}

} // namespace vyr
