#include "economy/OldOfferController.h"

#include "lib/DevLog.h"
#include "lib/ISaveController.h"

namespace vyr {

void OldOfferController::OnInitialize() {
    state_ = SaveGame().GetObject<OfferState>(SAVE_OfferState);
    if (!state_) {
        state_.emplace();
        state_->save_dirtyState = true;
    }
}

void OldOfferController::Save() {
    if (!state_) {
        DevLog::Log(this, "[OfferController] state is null, cannot save");
        return;
    }
    if (state_->save_dirtyState && SaveGame().TrySetObject(SAVE_OfferState, *state_)) {
        state_->save_dirtyState = false;
    }
}

} // namespace vyr
