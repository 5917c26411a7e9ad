#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
struct Prefab;
} // namespace engine

namespace vyr {

class InfoPagesScript;
class UIResourced;

// The game scene's card screens: the parts of the resident card pages (views, pools, panels, bars), the
// shop's lootbox and daily-deal sections, the opening screen's card templates, and the templates and
// loaders of the lazily loaded statistic screens.
class CardScreens {
public:
    // The resident pages must exist and not be initialised yet.
    static void Furnish(InfoPagesScript& pages);
    // The lazily loaded box information popup with its parts and buttons.
    static engine::Prefab LootboxInfoTemplate();
    static void
    RegisterLazyScreens(UIResourced& registry,
                        const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator);
};

} // namespace vyr
