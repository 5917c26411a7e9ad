// The tower's looks: phases by level, labels, sorting, hyper mode, turret animation and modules.
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/ArtSettings.h"
#include "game/CardData.h"
#include "game/IGameController.h"
#include "game/TowerColor.h"
#include "lib/DevLog.h"
#include "lib/TextFormat.h"
#include "towers/CardState.h"
#include "towers/TowerBase.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerModuleCore.h"
#include "towers/TowerSetup.h"

#include <cmath>
#include <string>

namespace vyr {

namespace {

// Set every frame: hashed once.
const int HyperModeFlag = engine::Animator::StringToHash("HyperMode");

// A null mesh clears the renderer's sprite, so a part that the new phase lacks does not keep the
// picture of the phase before it.
void ShowMesh(const engine::Ref<engine::SpriteRenderer>& renderer, const std::string* mesh) {
    if (renderer) {
        renderer->sprite = mesh != nullptr ? *mesh : std::string();
    }
}

// Without art a tower shows the stand-in shape in its family's colour.
void ShowStandIn(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::Color& colour) {
    if (renderer) {
        renderer->sprite = TowerBase::StandInSprite;
        renderer->color = colour;
    }
}

// The whole game object is switched, not just the emission, so hidden particles vanish at once
// instead of fading out.
void ShowParticles(const engine::Ref<engine::ParticleSystem>& particles, bool shown) {
    if (particles) {
        particles->gameObject().SetActive(shown);
    }
}

// A burst that is still emitting is left to run, so repeated calls do not restart it.
void PlayUnlessEmitting(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles && !particles->isEmitting()) {
        particles->Play();
    }
}

// Compares name hashes over the controller's whole parameter list. SetTurretAnimation keeps the
// answer in hasAnimatedTurretCharge_, so the list is walked only when the animation is set.
bool HasChargeParameter(const engine::Animator& animator) {
    const int hash = engine::Animator::StringToHash("ChargeSpeed");
    for (const engine::AnimatorControllerParameter& parameter : animator.parameters()) {
        if (parameter.nameHash == hash) {
            return true;
        }
    }
    return false;
}

} // namespace

// The label canvases get an order two above the tower's own group. With a card bound SetVisuals
// already ends in SetTurretAnimation, so that step then runs twice and the second draw decides the
// spin direction; without a card SetVisuals returns early and only the last call here reaches it.
void TowerBase::ResetVisual() {
    SetCanvasLevels(SortingPos(), SortingPos() + 2);
    SetVisuals();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetTurretAnimation();
}

// Picks two phases from the card's art: the look for the present level and a preview for the
// upgrade sprites, then hands each renderer its part. Without a card nothing is touched, so the
// sprites stay as they were.
void TowerBase::SetVisuals() {
    if (!card_) {
        return;
    }
    const int unlockedOn = card_->data ? card_->data->unlockedOnLevel : 0;
    // Phase levels count from the level on which the card unlocks. A card unlocked on 3 at tower
    // level 5 gives 2; a tower below the unlock level is held at 0 rather than going negative.
    const int relative = std::max(0, Level() - unlockedOn);
    const TowerPhase* look = nullptr;
    const TowerPhase* preview = nullptr;
    if (lazyVisuals_) {
        // There is no early exit, so the last entry that fits wins and the phases must be listed
        // by rising level. With phases at 0, 3 and 6 and a relative level of 4, the look is phase
        // 3 and the preview phase 6, because 6 is within 4 + 2.
        for (const std::optional<TowerPhase>& phase : lazyVisuals_->phases) {
            if (!phase) {
                DevLog::LogError(this, "[SetVisuals] A TowerPhase in lazyVisuals.phases is null.");
                continue;
            }
            if (phase->level <= relative) {
                look = &*phase;
            }
            if (phase->level <= relative + 2) {
                preview = &*phase;
            }
        }
    }
    ShowMesh(spriteIdle, look ? &look->spriteIdle : nullptr);
    ShowMesh(spriteTop, look ? &look->spriteTopActive : nullptr);
    ShowMesh(spriteBase, look ? &look->spriteBottomActive : nullptr);
    // The optional parts are drawn only when the phase's use flag is set; otherwise null is passed
    // and the renderer is cleared, even if the phase names a sprite for that part.
    ShowMesh(spriteBaseTopGate, look && look->useBaseGates ? &look->spriteTopGate : nullptr);
    ShowMesh(spriteBaseBottomGate, look && look->useBaseGates ? &look->spriteBottomGate : nullptr);
    ShowMesh(spriteExtension, look && look->useExtension ? &look->spriteExtension : nullptr);
    ShowMesh(spriteHead, look && look->useHead ? &look->spriteHead : nullptr);
    ShowMesh(spriteWingLeft, look && look->useWings ? &look->spriteWingLeft : nullptr);
    ShowMesh(spriteWingRight, look && look->useWings ? &look->spriteWingRight : nullptr);
    ShowMesh(spriteLevelUpgrade, preview ? &preview->spriteTopActive : nullptr);
    ShowMesh(spriteExtensionLevelUpgrade,
             preview && preview->useExtension ? &preview->spriteExtension : nullptr);
    // This has to follow the ShowMesh calls, which have just cleared these three renderers for
    // want of a phase. The colour comes from the family's art settings, then from the tower's
    // setup, and is white when neither exists.
    if (look == nullptr) {
        const TowerColor* family = gameController ? ArtSettings().GetTowerColor(Type()) : nullptr;
        const TowerSetup* setup = Setup();
        const engine::Color colour = family != nullptr  ? family->colourBase
                                     : setup != nullptr ? setup->colourBase
                                                        : engine::Color::white();
        for (const engine::Ref<engine::SpriteRenderer>* sprite : {&spriteIdle, &spriteTop, &spriteBase}) {
            ShowStandIn(*sprite, colour);
        }
    }
    const CardRarity rarity = card_->GetRarity();
    ShowParticles(particlesEpic, rarity == CardRarity::Epic);
    ShowParticles(particlesLegendary, rarity == CardRarity::Legendary);
    UpdateBackground();
    SetTurretAnimation();
}

// The background object is shown for a single card and hidden for every other one, so it must be
// refreshed whenever the card changes.
void TowerBase::UpdateBackground() {
    if (spriteBackground) {
        spriteBackground->gameObject().SetActive(CardID() == static_cast<int>(CardID::L_TowerSplash_Mortar));
    }
}

// Writes the level into the plain labels and the push labels; only the push labels take the
// setup's colour. shouldHide can only switch the push labels off: passing false leaves their
// active state alone and does not bring them back.
void TowerBase::UpdateText(bool shouldHide) {
    if (!card_) {
        return;
    }
    const std::string level = TextFormat::Format("{0}", Level());
    for (const engine::Ref<engine::Text>* label : {&textLevel, &textLevelIdle}) {
        if (*label) {
            (*label)->SetText(level);
        }
    }
    const TowerSetup* setup = Setup();
    for (const engine::Ref<engine::Text>* label : {&textLevelPush, &textLevelIdlePush}) {
        if (*label) {
            (*label)->SetText(level);
            if (setup != nullptr) {
                (*label)->SetColor(setup->colourBase);
            }
            if (shouldHide) {
                (*label)->gameObject().SetActive(false);
            }
        }
    }
}

void TowerBase::SetCanvasLevels(int orderGroup, int orderCanvas) {
    if (sortingGroup) {
        sortingGroup->SetSortingOrder(orderGroup);
    }
    for (const engine::Ref<engine::Canvas>* canvas : {&canvasLevel, &canvasLevelIdle, &canvasLevelUpgrade}) {
        if (*canvas) {
            (*canvas)->SetSortingOrder(orderCanvas);
        }
    }
}

int TowerBase::SortingPos() const {
    return static_cast<int>(std::floor(Position().y * -10.0f));
}

void TowerBase::UpdateSortingLayers() {
    // The roulette upgrade outranks dragging, so a tower that is in both states goes to the
    // upgrade layer. A tower still travelling to its new spot stays on the grabbed layer after it
    // is let go.
    const char* name = rouletteUpgrading                ? "TowerUpgrade"
                       : dragged || movingToNewPosition ? "Grabbed"
                                                        : "Towers";
    const int layer = engine::SortingLayer::NameToID(name);
    if (sortingGroup) {
        sortingGroup->SetSortingLayerID(layer);
    }
    for (const engine::Ref<engine::SpriteRenderer>* sprite :
         {&spriteTop, &spriteBase, &spriteBaseTopGate, &spriteBaseBottomGate, &spriteExtension,
          &spriteBackground, &spriteHead, &spriteWingLeft, &spriteWingRight}) {
        if (*sprite) {
            (*sprite)->SetSortingLayerID(layer);
        }
    }
    for (const engine::Ref<engine::Canvas>* canvas : {&canvasLevel, &canvasLevelIdle}) {
        if (*canvas) {
            (*canvas)->SetSortingLayerID(layer);
        }
    }
    // The modules read the layer back from the base and top renderers, so this must come after the
    // loop that sets them. Without the renderer they take the computed layer directly.
    if (moduleBase) {
        moduleBase->SetSortingLayer(spriteBase ? spriteBase->sortingLayerID() : layer);
    }
    if (moduleTurret) {
        moduleTurret->SetSortingLayer(spriteTop ? spriteTop->sortingLayerID() : layer);
    }
}

void TowerBase::FireSwitchActiveParticles() {
    PlayUnlessEmitting(particlesSwitchActive);
}

void TowerBase::FireUpgradedByRoulette() {
    PlayUnlessEmitting(particlesSwitchActive);
}

// The idle picture and the top and base pair exclude each other: one side is on exactly when the
// other is off. A tower in the stash shows the idle picture even when it may fire.
void TowerBase::UpdateFirePermissionSprites(bool canFire) {
    const bool show = canFire && !isInStash;
    SetSpriteActive(spriteIdle, !show);
    SetSpriteActive(spriteTop, show);
    SetSpriteActive(spriteBase, show);
    // Read once; whether it plays is asked once on every path, as before.
    engine::ParticleSystem* barage = particlesBarage.get();
    if (barage == nullptr) {
        return;
    }
    // Play and Stop are called only when the wanted state differs from the present one, so a
    // running effect is not restarted by repeated calls. For any type but BARAGE the wanted state
    // is off, which stops an effect left running from an earlier card.
    const bool play = show && Type() == TowerType::BARAGE;
    const bool playing = barage->isPlaying();
    if (play && !playing) {
        barage->Play();
    } else if (!play && playing) {
        barage->Stop();
    }
}

// The object is switched only on a real change, so calling this again with the same value costs no
// more than a check.
void TowerBase::SetSpriteActive(const engine::Ref<engine::SpriteRenderer>& sprite, bool active) const {
    if (sprite && sprite->gameObject().activeSelf() != active) {
        sprite->gameObject().SetActive(active);
    }
}

// Hyper mode shows only while the speed bonus runs, the tower may fire and it is not being
// dragged. The result tells whether the particle object was switched in this call; a tower without
// those particles returns false even when its animator flag changes.
bool TowerBase::UpdateHyperMode(bool canFire, const IGameController* game) {
    // Without a live controller the handle is read as before: it answers false or throws.
    const bool boosted = game != nullptr ? game->IsBonusTowerSpeedActive()
                                         : gameController && gameController->IsBonusTowerSpeedActive();
    const bool on = boosted && canFire && !dragged;
    bool switched = false;
    if (particlesHyperMode && particlesHyperMode->gameObject().activeSelf() != on) {
        particlesHyperMode->gameObject().SetActive(on);
        switched = true;
    }
    // The flag is written on each call rather than on change, so an animator that was inactive
    // picks up the right value on the first call after it returns.
    if (turretAnimator && turretAnimator->gameObject().activeInHierarchy()) {
        turretAnimator->SetBool(HyperModeFlag, on);
    }
    return switched;
}

// An override controller is used only when its flag is set and the controller is present;
// otherwise the fallback goes back in, which undoes the override of a previous card. Without a
// setup everything keeps its last state.
void TowerBase::SetTurretAnimation() {
    const TowerSetup* setup = Setup();
    if (setup == nullptr) {
        return;
    }
    if (turretAnimator) {
        turretAnimator->SetRuntimeAnimatorController(setup->overrideTurretAnimation &&
                                                             setup->turretOverrideAnimator
                                                         ? setup->turretOverrideAnimator
                                                         : fallbackTurretAnimatorController);
    }
    // Asked after the controller has been assigned, since the parameters belong to the controller.
    // An animator that is missing or not active and enabled counts as having no charge parameter.
    hasAnimatedTurretCharge_ =
        turretAnimator && turretAnimator->isActiveAndEnabled() && HasChargeParameter(*turretAnimator);
    if (baseAnimator) {
        baseAnimator->SetRuntimeAnimatorController(setup->overrideBaseAnimation && setup->baseOverrideAnimator
                                                       ? setup->baseOverrideAnimator
                                                       : fallbackBaseAnimatorController);
    }
    // Cleared first, so a tower that changes from the multishot card to another one does not keep
    // its rotation speed.
    turretRotationSpeed = 0.0f;
    if (setup->cardID == CardID::L_TowerSTC_Multishot) {
        turretRotationSpeed = gameController ? ArtSettings().stcLegendaryRotationSpeed : 25.0f;
        // Drawn again whenever the tower is set up (a reload sets up every tower): off the shared stream.
        if (engine::Random::Looks().Range(0.0f, 1.0f) >= 0.5f) {
            turretRotationSpeed = -turretRotationSpeed;
        }
    }
}

// Replaces both modules with fresh copies from the setup. The old objects are destroyed through
// the fields before these are overwritten, and a setup without a template leaves the field null.
void TowerBase::UpdateTurretModules() {
    const TowerSetup* setup = Setup();
    TowerModuleCore* turret = MakeModule(setup ? setup->moduleTurret : nullptr, towerTurret.get());
    if (moduleTurret) {
        engine::Object::Destroy(&moduleTurret->gameObject());
    }
    moduleTurret = turret;
    TowerModuleCore* base = MakeModule(setup ? setup->moduleBase : nullptr, towerBase.get());
    if (moduleBase) {
        engine::Object::Destroy(&moduleBase->gameObject());
    }
    moduleBase = base;
    // Both fields are filled before either module is initialized, so neither Initialize call can
    // find a destroyed module through the tower.
    if (moduleTurret) {
        moduleTurret->Initialize(*this);
    }
    if (moduleBase) {
        moduleBase->Initialize(*this);
    }
}

// Returns null when there is no template or no copy could be made. Without a mount the copy hangs
// directly under the tower.
TowerModuleCore* TowerBase::MakeModule(const engine::Ref<TowerModuleCore>& templ, engine::Transform* under) {
    if (!templ) {
        return nullptr;
    }
    TowerModuleCore* copy = engine::Object::Instantiate(*templ, under != nullptr ? under : &transform());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->gameObject().SetName(templ->gameObject().Name());
    // The local transform is reset so that the copy sits exactly on its mount, whatever offset,
    // turn or scale the template carries.
    copy->transform().SetLocalPosition({});
    copy->transform().SetLocalRotation(engine::Quaternion::identity());
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->parent = *this;
    return copy;
}

} // namespace vyr
