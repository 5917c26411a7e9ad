#pragma once

#include "game/GameBehaviour.h"
#include "game/IAP_OfferID.h"
#include "lib/DateTime.h"

#include <optional>

namespace vyr {

// The old local offer ladder, saved as "OfferState".
class OldOfferController : public GameBehaviour {
public:
    struct OfferState {
        static constexpr const char* RecordName = "OfferState";

        bool save_dirtyState = false; // not saved
        int nextOfferTrigger = 0;
        IAP_OfferID eventOffer = IAP_OfferID::None;
        IAP_OfferID currentOffer = IAP_OfferID::None;
        IAP_OfferID lastBoughtOffer = IAP_OfferID::None;
        bool startedOffer = false;
        DateTime offerStarted;

        template <class V>
        void Visit(V& v) {
            v("nextOfferTrigger", nextOfferTrigger);
            v("eventOffer", eventOffer);
            v("currentOffer", currentOffer);
            v("lastBoughtOffer", lastBoughtOffer);
            v("startedOffer", startedOffer);
            v("offerStarted", offerStarted);
        }

        IAP_OfferID ActiveOffer() const {
            return eventOffer != IAP_OfferID::None ? eventOffer : currentOffer;
        }
    };

    static constexpr const char* SAVE_OfferState = "OfferState";

    // Writes the record when it changed; without a record only a diagnostics line.
    void Save();
    const std::optional<OfferState>& State() const { return state_; }
    // An offer of the ladder (or the starter pack) was bought; what it moves comes with the ladder's work.
    void BoughtOffer(bool /*starterPack*/) {}

protected:
    // Reads the record; a new one, marked changed, when there is none.
    void OnInitialize() override;

private:
    std::optional<OfferState> state_;
};

} // namespace vyr
