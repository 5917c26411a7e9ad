#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class UIResourced;

// The game scene's lazily loaded reward pages: the two boost overviews with their reward-track bars,
// the offline-earnings popup and the daily gems popup.
class BoostScreens {
public:
    using Animator = std::shared_ptr<const engine::RuntimeAnimatorController>;

    static void RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator, float closeDelay);
};

} // namespace vyr
