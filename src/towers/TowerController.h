#pragma once

#include "battle/PrefabPool.h"
#include "lib/BigValue.h"
#include "towers/TowerBase.h"

#include <cstdint>

namespace vyr {

class TowerCardState;

// The kinds of enemy a tower can hit, as flags.
enum class TowerDamageType : std::int32_t { Ground = 1, Air = 2 };

// The level manager's pool of towers on the board; copies are made at the scene root.
class TowerController : public RootSpawnPool<TowerBase> {
public:
    // The summed damage per second of the active towers whose kind matches the flags (3: both).
    virtual BigValue GetActiveTowersDPS(int typesToCheck) const {
        static_cast<void>(typesToCheck);
        return BigValue();
    }

    // Refreshes the pooled towers' types after a card change (the types come with the towers' own code)
    // and lets the boss badge follow.
    void UpdateTowerTypes();
    // Moves the placed towers of one card over to the card that replaced it in its slot (the move
    // comes with the towers' own code).
    void SwapActiveTypes(const TowerCardState& oldCard, const TowerCardState& newCard) {
        static_cast<void>(oldCard);
        static_cast<void>(newCard);
    }
};

} // namespace vyr
