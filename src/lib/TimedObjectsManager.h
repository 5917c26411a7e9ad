#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <cstdint>
#include <vector>

namespace vyr {

class AnimateRandomly;

// A ring of animated objects handed out one after another; each comes back through Done when its run
// ends.
class TimedObjectsManager : public engine::MonoBehaviour {
public:
    TimedObjectsManager();

    std::vector<engine::Ref<AnimateRandomly>> animatedObjects;
    engine::Ref<engine::Transform> spawnPos;

    // The next object of the ring, restarted at spawnPos with no rotation and unit scale.
    void NewTimedObject();
    void Done(AnimateRandomly& completedAnim);

protected:
    void OnEnable() override;

private:
    std::int32_t lastActive = 0;
};

} // namespace vyr
