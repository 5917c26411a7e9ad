#pragma once

#include "economy/IAP_ProductID.h"
#include "economy/TimelineIAPState.h"
#include "engine/Event.h"
#include "game/PersistedAppBehaviour.h"

#include <optional>
#include <string>

namespace vyr {

// The timed store offers, one at a time from a remotely configured timeline; an application component
// whose record is written when the application controller saves.
class TimelineIAP : public PersistedAppBehaviour<TimelineIAPState> {
public:
    static constexpr const char* SAVE_TimeLineIAP = "TimeLineIAP";

    void SelfAssign(AppController& appController) override;
    std::string PersistedFieldName() const override { return SAVE_TimeLineIAP; }

    // Once a frame while the game runs: an offer whose time ran out ends.
    void HandleUpdate();
    // A bought pack waits to be shown.
    bool HasPurchase() const { return !state.bought.empty(); }
    bool IsOfferActive() const;
    // The time of the timeline's next step (the smallest date without a record).
    DateTime NextStep() const { return state.offerUntil; }
    void SetNextStep(DateTime time);
    // Puts the current offer up as pending for that product; false when there is none to sell (the
    // offers come with the timed-offer work, so none is sold yet).
    bool AddCurrentOfferToPending(IAP_ProductID) { return false; }
    // The pending purchase of that product moved to the bought list; none when there is none.
    std::optional<PendingPurchase> Purchase(const std::string&) { return std::nullopt; }
    // The store refused: the pending purchase of that product goes back on sale.
    void Cancel(const std::string&, const std::string&) {}

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    // The flag lives in the record.
    bool StateDirty() const override { return state.isDirty; }
    void SetStateDirty(bool dirty) override { state.isDirty = dirty; }

private:
    engine::ListenerId saveListener_ = 0;
};

} // namespace vyr
