/*
 * Decides at initialization whether to show the consent page or pass consent on at once. The
 * stored key's presence is the only record of consent, and both routes to consent inform the
 * advertisement controller before raising OnGDPRConsent.
 */
#include "services/CheckForGDPR.h"

#include "game/AppContext.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/ISaveController.h"
#include "platform/DeviceClock.h"
#include "services/Analytics.h"
#include "services/IAdController.h"

namespace vyr {

bool CheckForGDPR::IsCountryWithinGdprTimezone() {
    const platform::DeviceClock& clock = platform::DeviceClock::Instance();
    const std::int64_t offset = clock.LocalNowMilliseconds() - clock.UtcNowMilliseconds();
    // Whole hours towards zero: −1:30 is −1, +3:30 is 3.
    const std::int64_t hours = offset / 3'600'000;
    return hours >= FirstHourInside && hours <= LastHourInside;
}

void CheckForGDPR::OnInitialize() {
    // The store must be set before Consent() is asked, because without one it returns false and
    // the page would be shown again.
    preferences = &Preferences();
    if (IsCountryWithinGdprTimezone() && !Consent()) {
        if (gameController && gameController->infoBox) {
            gameController->infoBox->PushGDPR();
        }
        // No event is raised on this path; listeners hear nothing until ConsentToGDPR is called.
        return;
    }
    PassConsentOn();
}

bool CheckForGDPR::Consent() const {
    return preferences && preferences->HasKey(SAVE_Gdpr);
}

void CheckForGDPR::Consent(bool value) {
    static_cast<void>(value);
    if (ISaveController* store = preferences.get()) {
        store->SetInt(SAVE_Gdpr, 1);
        store->Save();
    }
}

void CheckForGDPR::ConsentToGDPR() {
    // The key is saved first, so a listener that asks Consent() already finds it when a store is
    // set.
    Consent(true);
    TellAdvertisements();
    Analytics::LogGDPRAccepted();
    OnGDPRConsent.Invoke();
}

void CheckForGDPR::PassConsentOn() {
    TellAdvertisements();
    OnGDPRConsent.Invoke();
}

void CheckForGDPR::TellAdvertisements() const {
    if (gameController) {
        if (IAdController* ads = gameController->AdController()) {
            ads->SetGDPRStatus(true);
        }
    }
}

bool CheckForGDPR::IsScreenLoaded() const {
    return gameController && gameController->infoBox &&
           gameController->infoBox->IsScreenLoaded(LazyScreens::GDPR);
}

} // namespace vyr
