#pragma once

#include "game/GameBehaviour.h"
#include "tutorial/TutorialStage.h"

#include <initializer_list>

namespace engine {
class Transform;
}

namespace vyr {

class IGameController;
class UI_Shop;

// The shop's lootbox section as the shop page drives it. The section of cards/ fills it.
class ILootboxShopSection : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    // Throws std::invalid_argument "Shop is null" without a shop.
    virtual void Initialize(GameBehaviour& parent, UI_Shop* shopPage) = 0;
    // Where the tutorial points while the player is to buy the first box.
    virtual engine::Transform* TargetBeginnerBoxBuy() const = 0;

    // The tutorial is at one of the steps; false without a tutorial.
    static bool InTutorialStep(const IGameController* game, std::initializer_list<TutorialStage> steps);
};

} // namespace vyr
