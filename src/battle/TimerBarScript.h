#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace vyr {

// A bar with a warning state, shown by its animator's "Warning" flag.
class TimerBarScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;

    // Only while the bar and its animator are active.
    void SetBool(bool value);

protected:
    void Awake() override;
};

} // namespace vyr
