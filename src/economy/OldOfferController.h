#pragma once

#include "app/GameBehaviour.h"
#include "economy/IAP_OfferID.h"
#include "economy/TimelineIAPState.h"
#include "engine/Routine.h"
#include "lib/DateTime.h"

#include <optional>
#include <string>

namespace vyr {

struct IAPOfferPackData;

// The old local offer ladder, saved as "OfferState": a starter pack, then an A and a B offer in four
// sizes, moved on by stage progress and by purchases, plus a one-off event offer on top.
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
        // None clears the special offer; 10 and above become it; a rung replaces the rung and ends a
        // starter pack on top.
        void SetActiveOffer(IAP_OfferID offer);
    };

    static constexpr const char* SAVE_OfferState = "OfferState";

    // Writes the record when it changed; without a record only a diagnostics line.
    void Save();
    const std::optional<OfferState>& State() const { return state_; }
    // Replaces the record (tests and developer tools); marked changed.
    void SetState(OfferState state);

    // The purchase controller granted a ladder, starter or event product.
    void BoughtOffer(bool boughtStarterPack);
    PackOfferAvailability GetOfferState(IAP_OfferID offer);

    IAP_OfferID CurrentOffer() const { return state_ ? state_->ActiveOffer() : IAP_OfferID::None; }
    void SetCurrentOffer(IAP_OfferID offer);
    // The active offer's data in the IAP settings; none for None and Completed.
    const IAPOfferPackData* CurrentOfferData() const;
    int NextOfferTrigger() const { return state_ ? state_->nextOfferTrigger : 0; }
    void SetNextOfferTrigger(int stage);
    void SetOfferTrigger(int stage) { SetNextOfferTrigger(stage); }

    void StartOffer();
    void ContinueOffer();
    // The next rung made active (None changes nothing).
    IAP_OfferID SetNextOffer(bool canUpgradeCategory);
    void ShowAlternativeOffer();
    IAP_OfferID DetermineNextOffer(bool canUpgradeCategory) const;
    static IAP_OfferID NextRung(IAP_OfferID active, bool activeWasBought, bool canUpgradeCategory);

    std::string GetRemainingOfferTimer() const;
    std::string GetOfferPrice(IAP_OfferID offer) const;
    void TimeOutNow();
    void RestartFromStartingPack();

    bool HasReceivedStarterPack() const;
    bool HasShownStarterPack() const;
    bool IsStarterPackAvailable() const;
    bool ShouldEventOfferDeactivate() const;
    bool IsOfferActive() const { return isOfferActive_; }
    bool IsInitialized() const { return state_.has_value() && checkedOfferState_; }
    DateTime OfferEnd() const { return offerEnd_; }
    PackOfferAvailability CurrentAvailability() const { return currentAvailability_; }

    // The availability step; the main loop does not call it.
    void HandleUpdate() override;
    // The start check, which the check sequence runs once the purchase controller is ready; open for the
    // tests.
    void CheckOffer();

protected:
    // Reads the record and starts the start sequences; a new record, marked changed, when there is none.
    void OnInitialize() override;

private:
    void MarkDirty();
    void ComputeOfferEnd();
    bool PurchaserReady() const;
    int StagesVisited() const;
    engine::Routine StartingSequence();
    engine::Routine CheckSequence();

    std::optional<OfferState> state_;
    bool checkedOfferState_ = false;
    DateTime offerEnd_;
    PackOfferAvailability currentAvailability_ = PackOfferAvailability::NotYet;
    bool isOfferActive_ = false;
};

} // namespace vyr
