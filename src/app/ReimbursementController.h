#pragma once

#include "app/PersistedGameBehaviour.h"
#include "app/ReimbursmentState.h"
#include "lib/BigValue.h"

namespace vyr {

// Pays back what older versions took away. Its record is loaded at start-up and saved with the others;
// the payment itself comes with the reimbursement popup.
class ReimbursementController : public PersistedGameBehaviour<ReimbursmentState> {
public:
    static constexpr const char* SAVE_ReimbursementState = "Reimbursement";

    bool ReimburseTowerLoss() const { return state.reimburseTowerLoss; }
    void SetReimburseTowerLoss(bool reimburse);

    // The money to pay for the lost towers; not saved, worked out at every start.
    BigValue towerLossReimbursement;

protected:
    std::string PersistedFieldName() const override { return SAVE_ReimbursementState; }
    void OnInitialize() override;
};

} // namespace vyr
