/*
 * Builds the objects that the battle pools copy. Each function returns a name with a builder that
 * adds components to the root and links them to each other, so the scripts do not have to search
 * for their parts. Creep spreads its parts over child objects, while DamageNumber and Splash keep
 * everything on the root.
 */
#include "battle/CreepTemplates.h"

#include "battle/AnimatedFillScript.h"
#include "battle/CreepDamageScript.h"
#include "battle/CreepScript.h"
#include "battle/EnemyFluidScript.h"
#include "battle/SplashScript.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "game/IGameController.h"
#include "platform/RichText.h"

namespace vyr {

engine::Prefab CreepTemplates::Creep(const char* name) {
    return {name, [](engine::GameObject& root) {
                root.SetLayer(IGameController::layerEnemies);
                auto& creep = root.AddComponent<CreepScript>();
                // The body is the health fill's renderer: hiding the fill never hides the creep.
                engine::GameObject& body = engine::GameObject::Create("Body", &root.transform());
                auto& bodyRenderer = body.AddComponent<engine::SpriteRenderer>();
                bodyRenderer.sprite = CreepSprite;
                creep.spriteRenderer = bodyRenderer;
                auto& fill = body.AddComponent<AnimatedFillScript>();
                // The fill draws into the same renderer that CreepScript tints, so art and colour
                // meet on one sprite.
                fill.sprite = creep.spriteRenderer;
                creep.fill = fill;
                creep.sortingGroup = root.AddComponent<engine::SortingGroup>();
                auto& collider = root.AddComponent<engine::CircleCollider2D>();
                // A trigger reports overlaps without pushing other bodies away.
                collider.isTrigger = true;
                creep.collider = collider;
                engine::GameObject& fluid = engine::GameObject::Create("Fluid", &root.transform());
                auto& fluidScript = fluid.AddComponent<EnemyFluidScript>();
                auto& fluidSprite = fluid.AddComponent<engine::SpriteRenderer>();
                fluidSprite.sprite = FluidSprite;
                fluidScript.visualFluid = fluidSprite;
                creep.fluid = fluidScript;
                // A child of the root, so the place for hit numbers travels with the creep.
                creep.DamageSocket =
                    engine::GameObject::Create("DamageSocket", &root.transform()).transform();
            }};
}

engine::Prefab CreepTemplates::DamageNumber(const char* name) {
    return {name, [](engine::GameObject& root) {
                auto& number = root.AddComponent<CreepDamageScript>();
                auto& label = root.AddComponent<platform::RichText>();
                number.tmpText = label;
                // The text reaches the label through this event, while PushDamage sets the colour
                // directly through tmpText; both must lead to the same label.
                number.onTextChange.AddListener(
                    [&label](std::string text) { label.SetText(std::move(text)); });
            }};
}

engine::Prefab CreepTemplates::Splash(const char* name) {
    return {name, [](engine::GameObject& root) {
                auto& splash = root.AddComponent<SplashScript>();
                splash.spriteRenderer = root.AddComponent<engine::SpriteRenderer>();
                // Without this listener a splash that has disappeared would not go back to its
                // pool.
                splash.onDisappear.AddListener([&splash] { splash.Despawn(); });
            }};
}

} // namespace vyr
