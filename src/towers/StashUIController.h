#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"

#include <string>

namespace vyr {

class BigValue;

// The stash bar under the board: the stage money display and the roulette button.
class StashUIController : public GameBehaviour {
public:
    // Raised with the money's text.
    engine::Event<std::string> onMoneyChanged;
    // Raised when offline earnings are paid (visual).
    engine::Event<> onRewardOfflineEarnings;

    // Shows the amount unless it is below 0.
    void UpdateMoney(const BigValue& amount);
    void RewardOfflineEarnings() { onRewardOfflineEarnings.Invoke(); }
    // The money text shows only on stages that use money.
    void SetMoneyVisible(bool visible) { moneyVisible_ = visible; }
    bool MoneyVisible() const { return moneyVisible_; }

protected:
    void OnInitialize() override {}

private:
    bool moneyVisible_ = true;
};

} // namespace vyr
