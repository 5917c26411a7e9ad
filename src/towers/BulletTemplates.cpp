/*
 * Builds the prefabs for the bullet pools, each paired with a pointer to the manager member it
 * belongs to. ForPools lists the pairs, and Kind turns a bullet class, a damage kind and a speed
 * into a recipe that puts the components on a root object. Colours are looked up while the list is
 * made, not when a recipe runs.
 */
#include "towers/BulletTemplates.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/ArtSettings.h"
#include "game/TowerColor.h"
#include "towers/BulletBarageScript.h"
#include "towers/BulletDOTInfestationScript.h"
#include "towers/BulletDOTPoolScript.h"
#include "towers/BulletDOTScript.h"
#include "towers/BulletLightning.h"
#include "towers/BulletManager.h"
#include "towers/BulletSTCScript.h"
#include "towers/BulletSlowDOT.h"
#include "towers/BulletSlowScript.h"
#include "towers/BulletSplashMortarScript.h"
#include "towers/BulletSplashScript.h"

#include <type_traits>

namespace vyr {

namespace {

// A lightning jumps from creep to creep faster than a shot flies.
constexpr float lightningSpeed = 10.0f;

// The damage kind is passed apart from the class because one class serves several pools:
// BulletSTCScript is listed for STC, AB and AIR. The default speed of 5 applies to each kind
// except the lightning, which passes 10.
template <class B>
engine::Prefab Kind(const char* name, TowerType damageKind, const ArtSettings& art, float speed = 5.0f) {
    const TowerColor* family = art.GetTowerColor(damageKind);
    const engine::Color colour = family != nullptr ? family->colourBase : engine::Color::white();
    // Captures plain values instead of art, so the recipe does not depend on the settings object
    // still existing when it runs.
    return {name, [damageKind, colour, speed](engine::GameObject& root) {
                auto& bullet = root.AddComponent<B>();
                bullet.Type = damageKind;
                bullet.MovementSpeed = speed;
                auto& sprite = root.AddComponent<engine::SpriteRenderer>();
                sprite.sprite = BulletTemplates::StandInSprite;
                sprite.color = colour;
                sprite.SetSortingLayerName(BulletTemplates::SortingLayer);
                // Decided at compile time, because the assignment needs the bullet member that the
                // mortar class declares; an ordinary if would have to compile for the other
                // classes too.
                if constexpr (std::is_base_of_v<BulletSplashMortarScript, B>) {
                    // The mortar wears its tower's turret in flight.
                    bullet.bullet = sprite;
                }
            }};
}

} // namespace

std::vector<BulletTemplates::Entry> BulletTemplates::ForPools(const ArtSettings& art) {
    using M = BulletManager;
    return {
        {&M::stcBullets, Kind<BulletSTCScript>("BulletSTC", TowerType::STC, art)},
        {&M::dotBullets, Kind<BulletDOTScript>("BulletDOT", TowerType::DOT, art)},
        {&M::slowBullets, Kind<BulletSlowScript>("BulletSlow", TowerType::SLOW, art)},
        {&M::splashBullets, Kind<BulletSplashScript>("BulletSplash", TowerType::SPLASH, art)},
        {&M::barageBullets, Kind<BulletBarageScript>("BulletBarage", TowerType::BARAGE, art)},
        {&M::dotPoolBullets, Kind<BulletDOTPoolScript>("BulletDOTPool", TowerType::DOT, art)},
        {&M::dotInfestationBullets,
         Kind<BulletDOTInfestationScript>("BulletDOTInfestation", TowerType::DOT, art)},
        {&M::splashMortarBullets,
         Kind<BulletSplashMortarScript>("BulletSplashMortar", TowerType::SPLASH, art)},
        {&M::slowDotBullets, Kind<BulletSlowDOT>("BulletSlowDOT", TowerType::SLOW, art)},
        {&M::abBullets, Kind<BulletSTCScript>("BulletAB", TowerType::AB, art)},
        {&M::abSplashBullet, Kind<BulletSplashScript>("BulletABSplash", TowerType::AB, art)},
        {&M::aaBullets, Kind<BulletSTCScript>("BulletAA", TowerType::AIR, art)},
        {&M::aaLightning, Kind<BulletLightning>("BulletAALightning", TowerType::AIR, art, lightningSpeed)},
    };
}

} // namespace vyr
