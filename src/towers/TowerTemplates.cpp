/*
 * Describes how a tower object is put together: the callback adds the components and child objects
 * to the root it is given. Each part is stored in a field of the root's TowerBase as it is made,
 * so the tower reaches its parts through those fields. The sprites and the level canvas are
 * siblings under the root, while the badge and the number sit inside the canvas.
 */
#include "towers/TowerTemplates.h"

#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "towers/TowerBase.h"

namespace vyr {

namespace {

// The canvas is laid out in pixels and scaled down to tower units: 100 pixels times 0.008 gives a
// width of 0.8.
constexpr float levelCanvasPixels = 100.0f;
// The level number covers most of the tower's width.
constexpr float levelCanvasScale = 0.8f / levelCanvasPixels;
// A dark badge under the number, so it reads on every family's colour.
constexpr float levelBadgePixels = 64.0f;
constexpr engine::Color levelBadgeColour{0.08f, 0.08f, 0.12f, 0.9f};

// Adds a named child under the root and returns its renderer, which the caller must store to keep
// hold of it.
engine::SpriteRenderer& Sprite(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, &root.transform()).AddComponent<engine::SpriteRenderer>();
}

} // namespace

engine::Prefab TowerTemplates::Tower(const char* name) {
    return {name, [](engine::GameObject& root) {
                auto& tower = root.AddComponent<TowerBase>();
                tower.sortingGroup = root.AddComponent<engine::SortingGroup>();
                // Creeps walking into the circle become candidates; the tower keeps it at its range.
                auto& range = root.AddComponent<engine::CircleCollider2D>();
                range.isTrigger = true;
                tower.targeting = range;
                tower.spriteIdle = Sprite(root, "Idle");
                tower.spriteBase = Sprite(root, "Base");
                tower.spriteTop = Sprite(root, "Top");
                // These are the transforms of the Base and Top sprites themselves, so turning the
                // turret leaves the base, the idle sprite and the level number still.
                tower.towerBase = tower.spriteBase->transform();
                tower.towerTurret = tower.spriteTop->transform();
                engine::RectTransform& levelRect =
                    *engine::RectTransform::Of(engine::RectTransform::Create("Level", &root.transform()));
                levelRect.SetSizeDelta({levelCanvasPixels, levelCanvasPixels});
                // The scale carries down to the children, so the 64 pixel badge ends up about 0.51
                // units wide.
                levelRect.SetLocalScale({levelCanvasScale, levelCanvasScale, 1.0f});
                auto& canvas = levelRect.gameObject().AddComponent<engine::Canvas>();
                canvas.SetRenderMode(engine::RenderMode::WorldSpace);
                tower.canvasLevel = canvas;
                engine::RectTransform& badge =
                    *engine::RectTransform::Of(engine::RectTransform::Create("Badge", &levelRect));
                // The badge is created before the number because later siblings draw on top;
                // swapping the two would cover the digits.
                badge.SetSizeDelta({levelBadgePixels, levelBadgePixels});
                auto& badgeImage = badge.gameObject().AddComponent<engine::Image>();
                badgeImage.SetColor(levelBadgeColour);
                badgeImage.raycastTarget = false;
                engine::RectTransform& labelRect =
                    *engine::RectTransform::Of(engine::RectTransform::Create("Number", &levelRect));
                // The number's rectangle is as large as the canvas, so centred text lands in the
                // canvas's middle.
                labelRect.SetSizeDelta({levelCanvasPixels, levelCanvasPixels});
                auto& label = labelRect.gameObject().AddComponent<engine::Text>();
                label.fontSize = 60;
                label.alignment = engine::TextAnchor::MiddleCenter;
                // Drags pick the tower up by its collider; the number must not catch them.
                label.raycastTarget = false;
                tower.textLevel = label;
            }};
}

} // namespace vyr
