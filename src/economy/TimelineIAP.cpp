#include "economy/TimelineIAP.h"

#include "app/AppController.h"
#include "app/BaseGameController.h"

namespace vyr {

void TimelineIAP::SelfAssign(AppController& controller) {
    controller.timelineIAP = this;
}

void TimelineIAP::OnInitialize() {
    PersistedAppBehaviour<TimelineIAPState>::OnInitialize();
    if (saveListener_ == 0 && appController) {
        saveListener_ = appController->onSave.AddListener([self = engine::Ref<TimelineIAP>(this)] {
            if (self) {
                self->SaveData();
            }
        });
    }
}

void TimelineIAP::OnDestroy() {
    if (saveListener_ != 0 && appController) {
        appController->onSave.RemoveListener(saveListener_);
    }
    saveListener_ = 0;
}

void TimelineIAP::HandleUpdate() {
    if (!state.currentOffer || !state.currentOffer->IsActive() ||
        state.currentOffer->status == PackOfferAvailability::PendingPurchase) {
        return;
    }
    if (state.offerUntil.Ticks() != 0 &&
        state.offerUntil.Ticks() <= BaseGameController::CurrentTime().Ticks()) {
        state.currentOffer->status = PackOfferAvailability::TimedOut;
        SetDirty();
    }
}

bool TimelineIAP::IsOfferActive() const {
    // Timed offers are started by the offer timeline's steps, which come with the store's own code;
    // until then none runs.
    return false;
}

void TimelineIAP::SetNextStep(DateTime time) {
    state.offerUntil = time;
    SetDirty();
}

} // namespace vyr
