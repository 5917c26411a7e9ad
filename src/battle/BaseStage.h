#pragma once

#include "app/GameBehaviour.h"
#include "battle/StageBalance.h"
#include "lib/ISaveController.h"

#include <optional>
#include <string>

namespace vyr {

class StageBalanceController;
class StashUIController;
class TowerSpotController;

// Base of every stage: its board, its balance and the record it saves under its object's name.
class BaseStage : public GameBehaviour {
public:
    engine::Ref<TowerSpotController> spots;
    engine::Ref<StageBalanceController> balanceController;
    // The balance chosen at initialisation.
    std::optional<StageBalance> currentBalance;
    engine::Ref<StashUIController> stashUI;
    bool loadedTowers = false;

    // The stage record of type T stored under the id, or none when absent.
    template <class T>
    static std::optional<T> LoadState(const ISaveController& saveGame, const std::string& id) {
        return saveGame.GetObject<T>(id);
    }

    // The stage object's name, also the key of its record.
    const std::string& StageName() const { return Name(); }
    virtual bool UsesMoney() const = 0;
};

} // namespace vyr
