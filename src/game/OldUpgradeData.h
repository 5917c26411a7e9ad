#pragma once

#include "game/IUpgradable.h"
#include "lib/CompoundInterest.h"

namespace vyr {

// The cost curve of one legacy premium upgrade, kept to value old purchases for reimbursement.
class OldUpgradeData : public IUpgradable {
public:
    static constexpr const char* RecordName = "OldUpgradeData";

    double GetCost(std::int32_t level) const override { return cost.GetCostCeilTo5(level); }
    double GetFactor(std::int32_t) const override { return 1.0; }

    template <class V>
    void Visit(V& v) {
        IUpgradable::Visit(v);
        v("cost", cost);
    }

    IncrementalCost cost;
};

} // namespace vyr
