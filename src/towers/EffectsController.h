#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace vyr {

class EnemyArmorBreakParticleController;
class EnemyDeathParticleController;

// The particle bursts creeps play when they die or lose their armour; the enemy controller hands each
// enemy pool the death burst of its kind. Its initialisation only takes the game controller.
class EffectsController : public GameBehaviour {
public:
    engine::Ref<EnemyDeathParticleController> gruntDeath;
    engine::Ref<EnemyDeathParticleController> flyingDeath;
    engine::Ref<EnemyDeathParticleController> bossDeath;
    engine::Ref<EnemyArmorBreakParticleController> armorBreaking;

protected:
    void OnInitialize() override {}
};

} // namespace vyr
