/*
 * Builds the common frame of popup pages and registers their templates. Register stores a builder
 * under a resource path and hands the loader for that screen to the registry; the builder itself
 * runs later, on the root of the new page.
 */
#include "app/PopupTemplate.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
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

void PopupTemplate::Panel(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransform::Of(root);
    // With the anchors on the parent's corners the size delta is added to the parent's size: a
    // 1080 by 1920 parent gives a panel of 960 by 1220.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({-120.0f, -700.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.sprite = "Panel";
    image.type = engine::Image::Type::Sliced;
    image.SetColor(engine::Color(0.93f, 0.9f, 0.82f, 1.0f));
}

void PopupTemplate::Register(UIResourced& registry, LazyScreens screen, const char* path,
                             const Animator& animator, float closeDelay, Parts parts,
                             std::unique_ptr<UIResourced::ILazyPopup> loader, bool hiddenWhileWaiting) {
    // The builder outlives this call, so it captures by value and takes over parts; a reference to
    // an argument would dangle by the time it runs.
    engine::Resources::RegisterPrefab(
        path,
        {path,
         [animator, closeDelay, hiddenWhileWaiting, parts = std::move(parts)](engine::GameObject& root) {
             // The parts come first because they create the page component that the animator,
             // close delay and canvas group are then set on.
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
