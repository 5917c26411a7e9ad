#pragma once

#include "meta/BonusOverviewScript.h"

namespace vyr {

// The money boost's overview popup (lazy screen "MoneyBoost").
class MoneyBonusOverview : public BonusOverviewScript {
public:
    MoneyBonusOverview() { type = BonusButtonType::MONEY; }

    void OpenPage() override;
    std::string IAPPlacement() const override { return "Money Bonus"; }
    // The video button: starts or extends the money boost unless the time is above the limit.
    void AcceptMoneyBonus();
};

} // namespace vyr
