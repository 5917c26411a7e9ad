/*
 * Initialises the bullet pools that are set and maps a tower's kind and attack type to one of
 * them. A kind looks only at the attack types it has a variant for and otherwise uses its plain
 * pool.
 */
#include "towers/BulletManager.h"

#include "towers/BulletController.h"

namespace vyr {

void BulletManager::OnInitialize() {
    for (const engine::Ref<BulletController>* pool :
         {&stcBullets, &dotBullets, &slowBullets, &splashBullets, &barageBullets, &dotPoolBullets,
          &dotInfestationBullets, &splashMortarBullets, &slowDotBullets, &abBullets, &abSplashBullet,
          &aaBullets, &aaLightning}) {
        // Pools may be left unset; such a pool is skipped here and comes back as null from the
        // lookup.
        if (*pool) {
            (*pool)->Initialize(*this);
        }
    }
}

BulletController* BulletManager::GetBulletController(TowerType towerType, AttackType attackType) const {
    switch (towerType) {
    case TowerType::SPLASH:
        return (attackType == AttackType::Rocket ? splashMortarBullets : splashBullets).get();
    case TowerType::SLOW:
        return (attackType == AttackType::Pool ? slowDotBullets : slowBullets).get();
    case TowerType::DOT:
        // DOT has two variants: Infestation and Pool choose their own bullets, while Rocket, for
        // example, ends at dotBullets.
        if (attackType == AttackType::Infestation) {
            return dotInfestationBullets.get();
        }
        return (attackType == AttackType::Pool ? dotPoolBullets : dotBullets).get();
    case TowerType::BARAGE:
        return barageBullets.get();
    case TowerType::AB:
        return (attackType == AttackType::Splash ? abSplashBullet : abBullets).get();
    case TowerType::AIR:
        return (attackType == AttackType::Lightning ? aaLightning : aaBullets).get();
    // These kinds ignore the attack type and share the single-target pool.
    case TowerType::NONE:
    case TowerType::STC:
    case TowerType::DOTPOOL:
        break;
    }
    return stcBullets.get();
}

} // namespace vyr
