#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class InfoPagesScript;
class UIResourced;

// The game scene's card screens: the parts of the resident card pages (views, pools, panels, bars) and
// the templates and loaders of the lazily loaded statistic screens.
class CardScreens {
public:
    // The resident pages must exist and not be initialised yet.
    static void Furnish(InfoPagesScript& pages);
    static void
    RegisterLazyScreens(UIResourced& registry,
                        const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator);
};

} // namespace vyr
