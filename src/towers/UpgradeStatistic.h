#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "towers/StatisticType.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace vyr {

class CardState;

// One statistic bar of the card upgrade screen: it shows the statistic's old shown number and counts up
// to the new one. Prepared -> Done when the bar takes no part, else Prepared -> Show -> Ready ->
// Upgrade -> Done; Hide keeps the state and Prepare starts over.
class UpgradeStatistic : public GameBehaviour {
public:
    enum class UpgradeState : std::int32_t {
        None = 0,
        Prepared = 1,
        Show = 2,
        Ready = 3,
        Upgrade = 4,
        Done = 5
    };

    StatisticType type = StatisticType::Damage;
    UpgradeState currentState = UpgradeState::None;
    bool isUsed = false;
    float currentValue = 0.0f;
    float addedValue = 0.0f;
    engine::DesignerEvent<int> onSetCurrentAmount;
    engine::DesignerEvent<bool> onAddedValueNonZero;
    engine::DesignerEvent<int> onSetAddedAmount;
    engine::DesignerEvent<> onPrepare;
    engine::DesignerEvent<> onShow;
    engine::DesignerEvent<> onReady;
    engine::DesignerEvent<> onUpgrade;
    engine::DesignerEvent<> onDone;
    engine::DesignerEvent<> onHide;
    float readyDelay = 0.5f;
    float upgradeDelay = 0.25f;
    float upgradeSpeedNormal = 1.5f;
    float upgradeSpeedTiny = 4.0f;
    engine::Ref<engine::Animator> animator;
    static constexpr const char* animShow = "Show";
    static constexpr const char* animUpgrade = "Upgrade";
    static constexpr const char* animSpeed = "Speed";

    // The card has just gained a level; a card that is not a tower card takes no part.
    void Prepare(const CardState& card);
    void ShowBar();
    void Upgrade();
    void SetDone();
    void Hide();
    bool IsReady() const;
    bool IsDone() const { return currentState == UpgradeState::Done; }
    bool IsUsed() const { return isUsed; }
    float Speed() const;
    // Only while the bar is used and past Prepared.
    void SetSpeed(float speed);
    void PlayShowSound() const;
    void PlayUpgradeSound() const;

protected:
    void OnInitialize() override {}
    void Update() override;

private:
    // Old and new shown numbers of the statistic.
    void MeasureCard(const CardState& card, float& shownOld, float& shownNew) const;
    void SetAnimatorBool(const char* name, bool value) const;

    float speed_ = 1.0f;
    float timer_ = 0.0f;
    float progress_ = 0.0f;
    bool counting_ = false;
};

} // namespace vyr
