#include "economy/Purchaser.h"

#include "app/AppController.h"
#include "app/BaseGameController.h"
#include "lib/ISaveController.h"

namespace vyr {

void Purchaser::SelfAssign(AppController& controller) {
    controller.purchaser = this;
}

void Purchaser::AttachGameController(vyr::GameController* gameController) {
    ISaveController* store = SaveGame();
    if (gameController == nullptr || store == nullptr) {
        return;
    }
    store->GetObject(SAVE_LocalizedPrices, localizedPrices,
                     SerializableDictionary<std::string, std::string>{});
    iapEventStats = store->GetObject<IAPEventStats>(SAVE_EventStats);
}

void Purchaser::Save() {
    ISaveController* store = SaveGame();
    if (store == nullptr) {
        return;
    }
    store->SetObject(SAVE_LocalizedPrices, localizedPrices);
    if (iapEventStats && iapEventStats->save_dirty) {
        iapEventStats->save_dirty = false;
        if (iapEventStats->IsEmpty()) {
            store->DeleteKey(SAVE_EventStats);
        } else {
            store->SetObject(SAVE_EventStats, *iapEventStats);
        }
    }
}

Purchaser::IAPEventStats& Purchaser::ConsumableEventStatsHandler() {
    if (!iapEventStats) {
        iapEventStats.emplace();
        iapEventStats->save_dirty = true;
    }
    return *iapEventStats;
}

bool Purchaser::IsRetrieveTimerDone() const {
    return popRetrievedDialog.Ticks() < BaseGameController::CurrentTime().Ticks();
}

void Purchaser::ResetRetrieval() {
    retrievedAmounts.reset();
    retrievedStarter = false;
    popRetrievedDialog = DateTime();
}

} // namespace vyr
