#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"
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

    // What a boost shows this frame: its combo (extension count), the top ladder entry as amount, the
    // remaining time, whether that time warns, and the raw timer as fill.
    struct BoostDisplay {
        int combo = 0;
        float amount = 0.0f;
        float remaining = 0.0f;
        bool warning = false;
        float timerFill = 0.0f;
    };
    void ShowMoneyBonus(int combo, float amount, float remaining, bool warning, float timerFill) {
        money_ = {combo, amount, remaining, warning, timerFill};
    }
    void ShowTowerSpeedBonus(int combo, float amount, float remaining, bool warning, float timerFill) {
        towerSpeed_ = {combo, amount, remaining, warning, timerFill};
    }
    // The length of the next extension.
    void UpdateMoneyBonusAmount(float amount) { money_.amount = amount; }
    void UpdateTowerSpeedBonusAmount(float amount) { towerSpeed_.amount = amount; }
    // Raised once a rewarded video's reward has been paid (boosts, offline earnings, boss retry, extra
    // lootbox card).
    engine::Event<> onFinishedWatchingAd;
    void FinishWatchingAd() { onFinishedWatchingAd.Invoke(); }
    const BoostDisplay& MoneyBonus() const { return money_; }
    const BoostDisplay& TowerSpeedBonus() const { return towerSpeed_; }

protected:
    void OnInitialize() override {}

private:
    float moneyRemaining_ = 0.0f;
    float towerSpeedRemaining_ = 0.0f;
    BoostDisplay money_;
    BoostDisplay towerSpeed_;
};

} // namespace vyr
