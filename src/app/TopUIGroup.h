/*
 * Holds the scene references and the state behind one wave icon. The owner initialises it with a
 * group type and then sets activeness, resistance, wave number and visibility independently of
 * each other. Activeness and type are kept as fields because the fire effect needs both, whichever
 * was set last.
 */
#pragma once

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/Theme.h"
#include "game/TowerType.h"
#include "lib/AnimatorParameter.h"

#include <cstdint>

namespace engine {
class Animator;
class Image;
class ParticleSystem;
} // namespace engine

namespace vyr {

// One wave icon of the top bar.
class TopUIGroup : public GameBehaviour {
public:
    // The number itself is sent to the animator, so Active arrives there as 2; renumbering would
    // break its conditions.
    enum class Activeness : std::int32_t { Completed = 0, Faded = 1, Active = 2 };
    enum class GroupType : std::int32_t { Regular = 0, Boss = 1 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> visibilityNode;
    engine::Ref<engine::GameObject> enemyRegular;
    engine::Ref<engine::GameObject> enemyArmored;
    engine::Ref<engine::GameObject> enemyFlying;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> backgroundMask;
    engine::Ref<engine::Image> overlay;
    engine::Ref<engine::Image> enemyRegularShell;
    engine::Ref<engine::Image> enemyArmoredShell;
    engine::Ref<engine::ParticleSystem> fireParticles;
    // Raised on each SetWaveNumber call, even for an unchanged number.
    engine::Event<int> onWaveNumberChanged;
    engine::Event<engine::Color> onColorChanged;
    AnimatorParameter activenessParameter{"Activeness"};
    Activeness currentActiveness = Activeness::Faded;
    GroupType currentType = GroupType::Regular;
    // Both colours are magenta until ApplyTheme replaces them; a type set earlier tints the
    // background with that.
    engine::Color regularEnemyColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color bossEnemyColor{1.0f, 0.0f, 1.0f, 1.0f};

    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& parent, GroupType type);
    void SetActiveness(Activeness activeness);
    void SetGroupType(GroupType type);
    void SetResistance(TowerType resistance);
    void SetWaveNumber(int waveOneBased);
    void SetVisible(bool visible);
    void ApplyTheme(const Theme& theme);
    void UpdateFireParticleVisibility();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
