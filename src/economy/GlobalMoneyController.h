#pragma once

#include "app/GameBehaviour.h"
#include "lib/BigValue.h"

namespace vyr {

// The stage money summed over all stages.
class GlobalMoneyController : public GameBehaviour {
public:
    // The one instance, registered by its initialisation.
    static inline engine::Ref<GlobalMoneyController> instance;

    BigValue total;

    void AddStageMoney(const BigValue& amount) { total.AddValue(amount); }
    void SubtractStageMoney(const BigValue& amount) { total.SubtractValue(amount); }
    // The total needs recounting from the stages' records.
    bool IsRecalculationPending() const { return recalculate_; }

protected:
    void OnInitialize() override;

private:
    bool recalculate_ = false;
};

} // namespace vyr
