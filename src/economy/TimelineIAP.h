#pragma once

#include "economy/TimelineIAPState.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "game/IAP_ProductID.h"
#include "game/PersistedAppBehaviour.h"
#include "lib/TimeSpanSerializable.h"

#include <string>

namespace vyr {

class GameController;
class RemoteController;
struct Timeline;
struct RemoteOffer;

// The timed store offers, one at a time from a remotely configured timeline; an application component
// whose record is written when the application controller saves. It also keeps the offer purchases:
// pending until the store confirms, then bought until the offer screen has shown and granted them.
class TimelineIAP : public PersistedAppBehaviour<TimelineIAPState> {
public:
    static constexpr const char* SAVE_TimeLineIAP = "TimeLineIAP";
    // The wait before the next try while the tutorial holds offers back or no timeline is configured.
    static constexpr int RetrySeconds = 30;
    // Lists shorter than this are never cleaned up.
    static constexpr std::size_t CleanUpFrom = 5;

    void SelfAssign(AppController& appController) override;
    std::string PersistedFieldName() const override { return SAVE_TimeLineIAP; }

    // Once a frame while the game runs (CheckTime).
    void HandleUpdate() { CheckTime(); }

    // An offer was announced, the remote timeline name is set and the current offer is on sale.
    bool IsOfferActive() const;
    // The time of the timeline's next step (the smallest date without a record).
    DateTime NextStep() const { return state.offerUntil; }
    void SetNextStep(DateTime time);
    const PendingPurchasePtr& CurrentOffer() const { return state.currentOffer; }
    void SetCurrentOffer(PendingPurchasePtr offer);
    // Empty without a current offer.
    std::string CurrentOfferStoreID() const;
    // None without a current offer.
    const IAPOfferPackData* CurrentOfferData() const;
    const std::optional<TimelineOfferID>& LastShown() const { return state.lastShown; }
    void SetLastShown(std::optional<TimelineOfferID> shown);
    // A bought pack waits to be shown.
    bool HasPurchase() const { return !state.bought.empty(); }
    // The first bought entry; none when none waits.
    PendingPurchasePtr CurrentPurchase() const;
    // The remote "TimelineID"; empty without an application controller or remote settings.
    std::string TimelineID() const;
    // The timeline named by TimelineID, looked up each time (a remote fetch replaces the block).
    const vyr::Timeline* CurrentTimeline() const;

    // Countdown text from now to NextStep, never negative.
    std::string GetRemainingOfferTime() const;
    // A waiting bought entry (purchased mode), else the current offer (possibly none).
    void GetOffer(bool& isInPurchasedMode, PendingPurchasePtr& offer) const;
    PackOfferAvailability GetOfferState(const PendingPurchase& entry) const { return entry.status; }

    // Puts the current offer up as pending for that product, before the store is asked; false when
    // there is none, it is sold under another product, or its request already runs.
    bool AddCurrentOfferToPending(IAP_ProductID productID);
    // The store confirmed that product: its pending entry moves to the bought list, and when it is the
    // current offer the next one is due a gap after now. None without a pending entry.
    PendingPurchasePtr Purchase(const std::string& storeID);
    // The store refused (or never heard of) the request: the pending entry is dropped and the current
    // offer is on sale again. False without a pending entry.
    bool Cancel(const std::string& storeID, const std::string& reason);
    // Takes a bought entry off the list (not written yet); false when it was not there.
    bool ConsumeBought(const PendingPurchasePtr& entry);
    // Grants a consumed entry's payload and saves the grant together with the consumption.
    void ProcessPurchased(const PendingPurchase& entry);

    // The save hook: drops abandoned old pending entries (once 5 or more wait), then writes a changed
    // record.
    void SaveData() override;

    // The steps, called by the component itself; open for the tests.
    void RetrieveCurrentOffer();
    void CheckTime();
    void SelectNextOffer();
    // Ends the current offer at `time`: the next is due a gap later; the offer leaves once no info
    // page shows.
    void ReleaseCurrentOffer(DateTime time);
    // The offer of the timeline after `lastShown`, wrapping around; the first on a new timeline.
    static const RemoteOffer* FindNextOffer(const vyr::Timeline& timeline,
                                            const std::optional<TimelineOfferID>& lastShown);
    bool IsInitialized() const { return isInitialized_; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    // The flag lives in the record.
    bool StateDirty() const override { return state.isDirty; }
    void SetStateDirty(bool dirty) override { state.isDirty = dirty; }

private:
    // The application's remote settings, or null.
    const RemoteController* Remote() const;
    void OnGameControllerAttached(vyr::GameController* gameController);
    // A loaded record holds separate copies; the pending or bought copy of the current offer becomes
    // the same entry again, so a confirmation after a restart releases the offer.
    void RelinkCurrentOffer();
    PendingPurchasePtr MakeOffer(const RemoteOffer& remote, const std::string& timelineName) const;
    // The index of the last pending entry sold under that product, or -1.
    int FindPending(const std::string& storeID) const;
    bool CleanUp(std::vector<PendingPurchasePtr>& list, DateTime cutOff);
    static TimeSpanSerializable TimeInBetween(const vyr::Timeline& timeline);
    bool IsShowingInfoPage() const;
    engine::Routine ClearOfferOnceNoPageShows(PendingPurchasePtr released);
    engine::Routine RetrieveOnceRunning();

    bool isInitialized_ = false;
    bool offerActive_ = false;
    engine::ListenerId saveListener_ = 0;
    engine::ListenerId attachListener_ = 0;
};

} // namespace vyr
