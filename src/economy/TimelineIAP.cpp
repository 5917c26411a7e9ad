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
        offerActive = false;
        SetDirty();
    }
}

bool TimelineIAP::IsOfferActive() const {
    return offerActive && state.currentOffer && state.currentOffer->IsActive();
}

void TimelineIAP::SetNextStep(DateTime time) {
    state.offerUntil = time;
    SetDirty();
}

} // namespace vyr
