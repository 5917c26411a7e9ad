#pragma once

#include "app/ReimbursmentState.h"
#include "game/PersistedGameBehaviour.h"
#include "lib/BigValue.h"

namespace vyr {

// Pays back the towers an old conversion took away: the money is worked out at every start while the
// flag is set, and paid when the player accepts the reimbursement popup.
class ReimbursementController : public PersistedGameBehaviour<ReimbursmentState> {
public:
    static constexpr const char* SAVE_ReimbursementState = "Reimbursement";

    bool ReimburseTowerLoss() const { return state.reimburseTowerLoss; }
    void SetReimburseTowerLoss(bool reimburse);
    // Pays the money for the lost towers and clears the flag; the record and the stage's record are put
    // into the save game (not yet written), so the next write of the store carries the payment whole.
    void RewardReimbursement();

    // The money to pay for the lost towers; not saved, worked out at every start.
    BigValue towerLossReimbursement;

protected:
    std::string PersistedFieldName() const override { return SAVE_ReimbursementState; }
    void OnInitialize() override;
};

} // namespace vyr
