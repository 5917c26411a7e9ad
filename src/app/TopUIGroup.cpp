/*
 * Drives the look of one wave icon from two remembered values, its activeness and its group type.
 * Changing either one stores it, passes it to the animator or to the sprites and tint, and then
 * decides again whether the fire burns, because the fire depends on both. Resistance and wave
 * number are not stored; they go straight to the enemy nodes and the events.
 */
#include "app/TopUIGroup.h"

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/TowerColor.h"
#include "lib/AnimatorExtension.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

namespace {
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) {
        image->sprite = sprite;
    }
}

} // namespace

void TopUIGroup::Initialize(GameBehaviour& parent, GroupType type) {
    GameBehaviour::Initialize(parent);
    SetGroupType(type);
    // Stops the fire even if SetGroupType has just started it, so the icon begins unlit until a
    // later update.
    if (fireParticles) {
        fireParticles->Stop();
    }
}

void TopUIGroup::SetActiveness(Activeness activeness) {
    currentActiveness = activeness;
    AnimatorExtension::SetInteger(animator.get(), activenessParameter, static_cast<int>(activeness));
    UpdateFireParticleVisibility();
}

void TopUIGroup::SetGroupType(GroupType type) {
    currentType = type;
    const bool boss = type == GroupType::Boss;
    // Without art settings the sprites stay as they are, but the tint and the fire below are still
    // updated.
    if (gameController && gameController->artSettings) {
        const auto& art = ArtSettings().topUI;
        SetSprite(background, boss ? art.groupBackgroundBoss : art.groupBackground);
        SetSprite(backgroundMask, boss ? art.groupBackgroundMaskBoss : art.groupBackgroundMask);
        SetSprite(overlay, boss ? art.groupBackgroundMaskBoss : art.groupBackgroundMask);
        SetSprite(enemyRegularShell, boss ? art.enemyShellRegularBoss : art.enemyShellRegular);
        SetSprite(enemyArmoredShell, boss ? art.enemyShellArmoredBoss : art.enemyShellArmored);
    }
    if (background) {
        background->SetColor(boss ? bossEnemyColor : regularEnemyColor);
    }
    UpdateFireParticleVisibility();
}

void TopUIGroup::SetResistance(TowerType resistance) {
    // AB shows the armoured node alone, AIR shows the regular node together with the flying one,
    // and other values show the regular node alone.
    UtilityExtensions::Show(enemyRegular, resistance != TowerType::AB);
    UtilityExtensions::Show(enemyArmored, resistance == TowerType::AB);
    UtilityExtensions::Show(enemyFlying, resistance == TowerType::AIR);
    if (!gameController || !gameController->artSettings) {
        return;
    }
    const vyr::ArtSettings& art = ArtSettings();
    if (resistance == TowerType::AB) {
        onColorChanged.Invoke(art.enemyArmored.colorArmored);
    } else if (resistance == TowerType::AIR) {
        onColorChanged.Invoke(art.enemyFlying.colorFlying);
    } else if (const EnemyVisual* visual = art.GetEnemyVisual(resistance)) {
        // A resistance without a visual raises no event, so listeners keep their last colour.
        onColorChanged.Invoke(visual->colourBase);
    }
}

void TopUIGroup::SetWaveNumber(int waveOneBased) {
    onWaveNumberChanged.Invoke(waveOneBased);
}

void TopUIGroup::SetVisible(bool visible) {
    UtilityExtensions::Show(visibilityNode, visible);
}

void TopUIGroup::ApplyTheme(const Theme& theme) {
    regularEnemyColor = theme.primaryTopUIColor;
    bossEnemyColor = theme.bossWaveColor;
    // The tint is applied only in SetGroupType, so the unchanged type is set again.
    SetGroupType(currentType);
}

void TopUIGroup::UpdateFireParticleVisibility() {
    if (!fireParticles) {
        return;
    }
    if (currentActiveness == Activeness::Active && currentType == GroupType::Boss) {
        fireParticles->Play();
    } else {
        fireParticles->Stop();
    }
}

} // namespace vyr
