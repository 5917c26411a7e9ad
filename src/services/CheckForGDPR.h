#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace vyr {

class ISaveController;

// The consent gate at every game start and return to the foreground: inside a band of time zones it asks
// once for consent (until "GdprAccepted" exists); elsewhere consent is given at once. The decision uses
// the device's clock only; nothing leaves the machine.
class CheckForGDPR : public GameBehaviour {
public:
    static constexpr const char* SAVE_Gdpr = "GdprAccepted";
    // The band of whole-hour offsets from UTC (truncated towards zero) that asks.
    static constexpr int FirstHourInside = -1;
    static constexpr int LastHourInside = 3;

    engine::DesignerEvent<> OnGDPRConsent;
    engine::Ref<ISaveController> preferences;

    // Without a preference store: false.
    bool Consent() const;
    // Writes the key (whatever the value) and saves the store at once.
    void Consent(bool value);
    // Records the consent and passes it on to the advertisement service.
    void ConsentToGDPR();
    // The device's offset from UTC lies in the band: −1:59 to +3:59.
    static bool IsCountryWithinGdprTimezone();
    // The consent page is live or about to be.
    bool IsScreenLoaded() const;

protected:
    void OnInitialize() override;

private:
    void PassConsentOn();
    void TellAdvertisements() const;
};

} // namespace vyr
