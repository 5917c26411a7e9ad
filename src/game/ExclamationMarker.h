#pragma once

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"

namespace engine {
class Image;
} // namespace engine

namespace vyr {

// The "new" mark of a button: a state whose changes are raised.
class ExclamationMarker : public engine::MonoBehaviour {
public:
    engine::Event<bool> onStateChange;
    bool state = false;

    void SetState(bool set) {
        if (set != state) {
            state = set;
            onStateChange.Invoke(set);
        }
    }
    // Listeners always end with false, whatever they saw before.
    void ResetToFalse() {
        SetState(false);
        onStateChange.Invoke(false);
    }
    // The image is enabled exactly while the state is on (from the next change on).
    void ShowWhileOn(engine::Image& image);
};

} // namespace vyr
