#include "services/IAdController.h"

#include "services/UI_LoadingAd.h"

namespace vyr {

bool IAdController::IsWaitingForAd() const {
    return waitForAd && waitForAd->IsVisible();
}

bool IAdController::FailedWaitingForAd() const {
    return !waitForAd || waitForAd->IsFailed();
}

} // namespace vyr
