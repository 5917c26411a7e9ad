#pragma once

#include "game/GameBehaviour.h"
#include "game/WorldMapSetup.h"
#include "lib/BigValue.h"

#include <vector>

namespace vyr {

class ISaveController;

// The stage money of every island summed up (the global money), and spends across the islands' stages.
class GlobalMoneyController : public GameBehaviour {
public:
    // The one instance, registered by its initialisation.
    static inline engine::Ref<GlobalMoneyController> globalMoney;

    // The islands in table order; the game controller's.
    engine::Ref<WorldMapSetup> worldSetup;
    // The save game, where the other stages' records are.
    ISaveController* secureSave = nullptr;
    BigValue globalMoneyCache;
    // The cache must be summed again before it is used.
    bool needsRecalculation = false;

    // The active stage's gains and spends follow the cache without summing.
    void AddStageMoney(const BigValue& amount) { globalMoneyCache.AddValue(amount); }
    void SubtractStageMoney(const BigValue& amount) { globalMoneyCache.SubtractValue(amount); }
    // The cache, summed first when it is stale or when asked.
    BigValue GetGlobalMoney(bool forceRecalculation);
    // Sums the money of every island's stage (the active one live) into the cache.
    BigValue CalculateGlobalMoney();
    // False for a negative amount; otherwise whether all islands together hold it.
    bool CanAffordWithGlobalMoney(const BigValue& amount);
    // The islands with a stored stage record, the active stage's left out: those whose goal is reached
    // first, then the others, each in table order.
    std::vector<WorldMapSetup::IslandSetup> CreatePriorityList() const;
    // Pays from the islands in priority order, the active stage last. Records are written only when the
    // whole amount was paid; otherwise every stage keeps its money and the result is false.
    bool SpendGlobalMoney(const BigValue& amount);
    void SetDirty() { needsRecalculation = true; }

protected:
    void OnInitialize() override;
};

} // namespace vyr
