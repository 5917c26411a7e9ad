#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/CohortType.h"
#include "game/TowerType.h"
#include "services/CardSetup.h"
#include "towers/Attacher.h"
#include "towers/AttackType.h"
#include "towers/TargetingType.h"
#include "towers/TowerStatistics.h"
#include "towers/TowerVisuals.h"

#include <memory>
#include <vector>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class TowerModuleCore;

// The definition of one tower card: its kind, attack, targeting and card-level statistics, and the art
// its towers wear.
class TowerSetup : public CardSetup {
public:
    static constexpr const char* RecordName = "TowerSetup";

    vyr::CardType CardType() const override { return vyr::CardType::TOWER; }

    // Ground creeps unless the list names kinds; NONE in the list admits every ground creep, and only
    // a listed AIR admits flying ones.
    bool AllowedToTarget(TowerType creepResistance) const;
    // The index in `targets`; 0 for all with an empty list, -1 for a kind the list does not hold.
    int GetTargetPriority(TowerType creepResistance) const;
    static bool IsBasicTarget(TowerType creepResistance) { return creepResistance < TowerType::AIR; }
    const TowerStatistics& GetStats(CohortType) const { return stats; }

    template <class V>
    void Visit(V& v) {
        CardSetup::Visit(v);
        v("type", type);
        v("attackType", attackType);
        v("targetingBehaviour", targetingBehaviour);
        v("targets", targets);
        v("armorPiercing", armorPiercing);
        v("stats", stats);
    }

    engine::Color colourBase = engine::Color::white();
    // Loaded on first use; the towers of this card share it.
    mutable LazyTowerVisuals lazyPhases;
    bool overrideTurretAnimation = false;
    std::shared_ptr<const engine::RuntimeAnimatorController> turretOverrideAnimator;
    bool overrideBaseAnimation = false;
    std::shared_ptr<const engine::RuntimeAnimatorController> baseOverrideAnimator;
    std::vector<Attacher> attachers;
    TowerType type = TowerType::NONE;
    vyr::AttackType attackType = vyr::AttackType::Normal;
    TargetingType targetingBehaviour = TargetingType::AttackFirst;
    // The creep kinds the tower may attack, in order of priority.
    std::vector<TowerType> targets;
    // Hits strip a creep's armour first.
    bool armorPiercing = false;
    TowerStatistics stats;
    engine::Ref<TowerModuleCore> moduleTurret;
    engine::Ref<TowerModuleCore> moduleBase;
};

} // namespace vyr
