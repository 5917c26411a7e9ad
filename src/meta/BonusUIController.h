#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace vyr {

// The bonus bar: the money and tower-speed boost buttons.
class BonusUIController : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> bonusMoney;
    engine::Ref<engine::GameObject> bonusTowerSpeed;

    // The batteries and timer fills come with the bonus bar's own code.
    void HandleLoad() {}
    void StartMoneyBonusOnLoad(float timeRemaining) { moneyRemaining_ = timeRemaining; }
    void StartTowerSpeedBonusOnLoad(float timeRemaining) { towerSpeedRemaining_ = timeRemaining; }

protected:
    void OnInitialize() override {}

private:
    float moneyRemaining_ = 0.0f;
    float towerSpeedRemaining_ = 0.0f;
};

} // namespace vyr
