#pragma once

#include <functional>

namespace engine {
class ScriptableObject;
}

namespace vyr {

// Editor hooks for settings assets; in the game they only run the change.
class ScriptableObjectExtensions {
public:
    static void SetDirtyTarnwell(engine::ScriptableObject&) {}
    static void ApplyAssetChanges(engine::ScriptableObject& /*asset*/, const std::function<void()>& changes) {
        if (changes) {
            changes();
        }
    }
};

} // namespace vyr
