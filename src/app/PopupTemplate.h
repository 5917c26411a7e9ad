#pragma once

#include "app/UIResourced.h"
#include "game/LazyScreens.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class RuntimeAnimatorController;
} // namespace engine

namespace vyr {

class InfoPopup;

// What the meta pages' builders share: the panel, placing a part on it, and registering a page's template
// with the animator and close delay every page gets, loaded the first time it is asked for.
class PopupTemplate {
public:
    using Animator = std::shared_ptr<const engine::RuntimeAnimatorController>;
    using Parts = std::function<InfoPopup&(engine::GameObject&)>;

    // Centred on the parent's point at (x, y) from its centre, in canvas pixels.
    static void Place(engine::GameObject& object, float x, float y, float width, float height);
    // The page's panel: the screen less a margin, as the resident popups are laid out.
    static void Panel(engine::GameObject& root);

    // hiddenWhileWaiting: a queued page waits out of sight until it opens.
    static void Register(UIResourced& registry, LazyScreens screen, const char* path,
                         const Animator& animator, float closeDelay, Parts parts,
                         std::unique_ptr<UIResourced::ILazyPopup> loader, bool hiddenWhileWaiting = false);
};

} // namespace vyr
