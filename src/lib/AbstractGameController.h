#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

// Base of the game controller: lets the utility library's timers read the game time.
class AbstractGameController : public engine::MonoBehaviour {
public:
    // The current game controller, set by it as soon as it is created; null once it is destroyed.
    static inline engine::Ref<AbstractGameController> instance;

    static AbstractGameController* AbstractGC() { return instance.get(); }

    // Game time in seconds.
    virtual float GameTime() const = 0;
    virtual void SetGameTime(float seconds) = 0;
};

} // namespace vyr
