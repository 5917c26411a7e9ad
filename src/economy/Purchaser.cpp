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
}

void Purchaser::Save() {
    if (ISaveController* store = SaveGame()) {
        store->SetObject(SAVE_LocalizedPrices, localizedPrices);
    }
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
