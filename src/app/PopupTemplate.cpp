#include "app/PopupTemplate.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "game/InfoPopup.h"

#include <utility>

namespace vyr {

void PopupTemplate::Place(engine::GameObject& object, float x, float y, float width, float height) {
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x, y});
}

void PopupTemplate::Register(UIResourced& registry, LazyScreens screen, const char* path,
                             const Animator& animator, float closeDelay, Parts parts,
                             std::unique_ptr<UIResourced::ILazyPopup> loader, bool hiddenWhileWaiting) {
    engine::Resources::RegisterPrefab(
        path,
        {path,
         [animator, closeDelay, hiddenWhileWaiting, parts = std::move(parts)](engine::GameObject& root) {
             InfoPopup& page = parts(root);
             page.animator = root.AddComponent<engine::Animator>();
             page.animator->SetRuntimeAnimatorController(animator);
             page.closeDelay = closeDelay;
             if (hiddenWhileWaiting) {
                 page.hiddenWhileWaiting = root.AddComponent<engine::CanvasGroup>();
             }
         },
         [] { return std::make_unique<engine::RectTransform>(); }});
    registry.SetLoader(screen, std::move(loader));
}

} // namespace vyr
