#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class UIResourced;

// The game scene's lazily loaded pages of the stage goal, the name prompt and the bonus bags, laid out
// on a panel with buttons named for what they do ("Claim", "Confirm", "Accept", "Close").
class MetaPopups {
public:
    using Animator = std::shared_ptr<const engine::RuntimeAnimatorController>;

    static void RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator, float closeDelay);
};

} // namespace vyr
