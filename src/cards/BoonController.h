#pragma once

#include "cards/BoonCache.h"
#include "game/GameBehaviour.h"
#include "game/IBoonController.h"
#include "game/TowerType.h"

#include <cstdint>

namespace vyr {

struct BoonDefinition;

// The boons of the owned allies, summed into one damage multiplier per tower family. Nothing is
// saved: the allies' levels in the collection are the truth, and the sums are made again from them.
class BoonController : public GameBehaviour, public IBoonController {
public:
    BoonCache cache;

    // Recounts the owned allies and recomputes their boons.
    void CalculateBoons();
    // 1 for the families no boon raises (AB, AIR, BARAGE, NONE); DOTPOOL shares the poison boons.
    float GetTowerDamageMultiplier(TowerType type) const override;
    float ActiveAllies() const { return static_cast<float>(cache.allyCount); }
    void HandleBoon(const BoonDefinition& boon, std::uint32_t level);

protected:
    void OnInitialize() override;
};

} // namespace vyr
