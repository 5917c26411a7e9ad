/*
 * Runs a ladder of limited-time offers, from the starter pack through small, medium, large and
 * huge, plus an event offer, out of one saved state. Initialising loads or creates that state,
 * waits for the purchaser and then lets CheckOffer continue, start or advance an offer according
 * to the stage. HandleUpdate refreshes the availability and the active flag, and BoughtOffer
 * records the purchase that the next advance reads. The end time is derived from the saved start
 * and the pack's hours, so it is computed again when an offer starts or continues. Save writes the
 * state when it is marked dirty.
 */
#include "economy/OldOfferController.h"

#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "game/GameSettings.h"
#include "game/IAPSettings.h"
#include "game/IAP_Catalog.h"
#include "game/IEventStageBossAutoSpawn.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IStageController.h"
#include "game/IStageScript.h"
#include "game/WorldMapSetup.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"

namespace vyr {

namespace {

DateTime Now() {
    // Starts and expiry checks both use this clock, so they stay comparable.
    return IGameController::CurrentTime();
}

bool IsOnSale(PackOfferAvailability state) {
    return state == PackOfferAvailability::Available || state == PackOfferAvailability::BonusTime;
}

} // namespace

void OldOfferController::OfferState::SetActiveOffer(IAP_OfferID offer) {
    // The state has two slots, one for the ladder and one for the starter pack or an event. None
    // clears the event slot and leaves the ladder position alone.
    if (offer == IAP_OfferID::None) {
        eventOffer = IAP_OfferID::None;
    } else if (static_cast<int>(offer) >= static_cast<int>(IAP_OfferID::StarterPack)) {
        // Ids from StarterPack upwards go to the event slot and lower ones to the ladder, so the
        // numeric order of the enum matters here.
        eventOffer = offer;
    } else {
        currentOffer = offer;
        // Stepping onto the ladder ends the starter pack, but a running event offer keeps its
        // slot.
        if (eventOffer == IAP_OfferID::StarterPack) {
            eventOffer = IAP_OfferID::None;
        }
    }
    save_dirtyState = true;
}

// ---- start of a game

void OldOfferController::OnInitialize() {
    checkedOfferState_ = false;
    state_ = SaveGame().GetObject<OfferState>(SAVE_OfferState);
    const bool stored = state_.has_value();
    if (!stored) {
        state_.emplace();
        // A fresh state is marked dirty so that the next save writes it.
        state_->save_dirtyState = true;
    }
    // The state is loaded even for an inactive object; just the sequences are left out.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // A new state goes through the longer sequence, which first accounts for a starter pack the
    // player already owns.
    StartCoroutine(stored ? CheckSequence() : StartingSequence());
}

engine::Routine OldOfferController::StartingSequence() {
    // Ownership of the starter pack is read from the purchaser, so the answer counts only once it
    // is initialised.
    co_await engine::WaitUntil([this] { return PurchaserReady(); });
    if (HasReceivedStarterPack()) {
        BoughtOffer(true);
        MarkDirty();
    }
    co_await CheckSequence();
}

engine::Routine OldOfferController::CheckSequence() {
    co_await engine::WaitUntil([this] { return PurchaserReady(); });
    CheckOffer();
}

void OldOfferController::CheckOffer() {
    if (!state_) {
        return;
    }
    const bool boughtStarterPack = HasReceivedStarterPack();
    const PackOfferAvailability lastAvailability = currentAvailability_;
    if (state_->startedOffer) {
        // The end time is refreshed first because the availability check below compares the clock
        // with it.
        ComputeOfferEnd();
    }
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    // On the first stage a started offer carries on, but no new one begins here.
    if (stage != nullptr && stage->IsFirstStage()) {
        if (state_->startedOffer) {
            ContinueOffer();
        }
    } else if (stage != nullptr &&
               (boughtStarterPack || lastAvailability == PackOfferAvailability::TimedOut)) {
        const PackOfferAvailability active = GetOfferState(state_->ActiveOffer());
        if (!stage->IsEventStage()) {
            const int order = gameController->worldSetup
                                  ? gameController->worldSetup->GetOrderIDByStage(stage->StageName())
                                  : -1;
            // The order is zero-based against a trigger that counts stages: order 4 gives 5 and
            // meets a trigger of 5. Without a world setup the order is -1, which gives 0 and
            // misses any positive trigger.
            const bool triggerReached = order + 1 >= state_->nextOfferTrigger;
            if (IsOnSale(active)) {
                ContinueOffer();
                if (triggerReached) {
                    // An offer still on sale is not replaced; the trigger moves past the stages
                    // visited so far instead.
                    SetNextOfferTrigger(StagesVisited() + 1);
                }
            } else if (triggerReached) {
                // The new rung is chosen first, because StartOffer reads the pack data of the
                // current offer.
                SetNextOffer(true);
                StartOffer();
            }
        } else if (IsOnSale(active)) {
            ContinueOffer();
        } else if (dynamic_cast<const IEventStageBossAutoSpawn*>(stage) != nullptr) {
            // The event slot has to be filled before StartOffer, which looks up the data of the
            // current offer.
            state_->eventOffer = IAP_OfferID::Event_AutoSpawn;
            MarkDirty();
            StartOffer();
        }
    }
    if (state_->startedOffer) {
        // Computed again because the branches above may have changed the offer or its start.
        ComputeOfferEnd();
    }
    checkedOfferState_ = true;
}

// ---- the ladder

IAP_OfferID OldOfferController::NextRung(IAP_OfferID active, bool activeWasBought, bool canUpgradeCategory) {
    // Each size has an A and a B offer. Buying either leads to the next size's A, and leaving A
    // unbought leads to B. Leaving B unbought moves up only when upgrading is allowed. For
    // example, MediumA leads to LargeA if bought and to MediumB if not, and an unbought MediumB
    // without upgrading gives None.
    const auto upOrNone = [canUpgradeCategory](IAP_OfferID next) {
        return canUpgradeCategory ? next : IAP_OfferID::None;
    };
    switch (active) {
    case IAP_OfferID::None:
    case IAP_OfferID::StarterPack:
        return IAP_OfferID::SmallA;
    case IAP_OfferID::SmallA:
        return activeWasBought ? IAP_OfferID::MediumA : IAP_OfferID::SmallB;
    case IAP_OfferID::SmallB:
        return activeWasBought ? IAP_OfferID::MediumA : upOrNone(IAP_OfferID::MediumA);
    case IAP_OfferID::MediumA:
        return activeWasBought ? IAP_OfferID::LargeA : IAP_OfferID::MediumB;
    case IAP_OfferID::MediumB:
        return activeWasBought ? IAP_OfferID::LargeA : upOrNone(IAP_OfferID::LargeA);
    case IAP_OfferID::LargeA:
        return activeWasBought ? IAP_OfferID::HugeA : IAP_OfferID::LargeB;
    case IAP_OfferID::LargeB:
        return activeWasBought ? IAP_OfferID::HugeA : upOrNone(IAP_OfferID::HugeA);
    case IAP_OfferID::HugeA:
        return activeWasBought ? IAP_OfferID::Completed : IAP_OfferID::HugeB;
    case IAP_OfferID::HugeB:
        // There is no larger size to move up to, so the upgrade flag plays no part here.
        return activeWasBought ? IAP_OfferID::Completed : IAP_OfferID::None;
    case IAP_OfferID::Completed:
    case IAP_OfferID::Event_AutoSpawn:
        return IAP_OfferID::None;
    }
    return IAP_OfferID::None;
}

IAP_OfferID OldOfferController::DetermineNextOffer(bool canUpgradeCategory) const {
    const IAP_OfferID active = CurrentOffer();
    // Only the latest purchase is remembered, so an offer counts as bought when it is that very
    // one.
    const bool bought = state_ && active == state_->lastBoughtOffer;
    return NextRung(active, bought, canUpgradeCategory);
}

IAP_OfferID OldOfferController::SetNextOffer(bool canUpgradeCategory) {
    const IAP_OfferID next = DetermineNextOffer(canUpgradeCategory);
    // None means there is no step to take, and the state is left untouched.
    if (next == IAP_OfferID::None || !state_) {
        return IAP_OfferID::None;
    }
    // With 7 stages visited the next trigger becomes 8, so the following change waits for further
    // progress.
    state_->nextOfferTrigger = StagesVisited() + 1;
    state_->SetActiveOffer(next);
    return next;
}

void OldOfferController::StartOffer() {
    // A finished ladder or an offer without pack data has nothing to start.
    if (!state_ || CurrentOffer() == IAP_OfferID::Completed || CurrentOfferData() == nullptr) {
        return;
    }
    // Resetting the start gives the offer its full duration. ContinueOffer leaves the start alone.
    state_->offerStarted = Now();
    state_->startedOffer = true;
    MarkDirty();
    isOfferActive_ = true;
    ComputeOfferEnd();
}

void OldOfferController::ContinueOffer() {
    if (!state_ || CurrentOffer() == IAP_OfferID::Completed || CurrentOfferData() == nullptr) {
        return;
    }
    // The saved start is kept, so the countdown runs on across sessions and stages instead of
    // beginning again.
    state_->startedOffer = true;
    MarkDirty();
    ComputeOfferEnd();
}

void OldOfferController::ShowAlternativeOffer() {
    // Passing false rules out moving up a size without a purchase: an unbought SmallA gives
    // SmallB, while an unbought SmallB gives None and nothing starts.
    if (SetNextOffer(false) != IAP_OfferID::None) {
        MarkDirty();
        StartOffer();
    }
}

void OldOfferController::ComputeOfferEnd() {
    if (!state_) {
        return;
    }
    if (const IAPOfferPackData* data = CurrentOfferData()) {
        // Hours become seconds, so a 24-hour pack ends 86400 seconds after its start. Without pack
        // data the previous end time stays.
        offerEnd_ = state_->offerStarted.AddSecondsClamped(3600.0 * data->hours);
    }
}

PackOfferAvailability OldOfferController::GetOfferState(IAP_OfferID offer) {
    if (!state_ || !state_->startedOffer) {
        return PackOfferAvailability::NotYet;
    }
    const IAP_OfferID active = state_->ActiveOffer();
    // Checked before the clock, so a bought offer reads as purchased even after its time has run
    // out.
    if (state_->lastBoughtOffer != IAP_OfferID::None && state_->lastBoughtOffer == active) {
        return PackOfferAvailability::Purchased;
    }
    // A default time means that the end has not been worked out yet.
    if (offerEnd_ == DateTime()) {
        ComputeOfferEnd();
    }
    // Strictly later, so the offer is still open at the exact end tick.
    const bool ended = Now().Ticks() > offerEnd_.Ticks();
    if (offer == IAP_OfferID::Event_AutoSpawn) {
        ITournamentView* tournament = gameController ? gameController->tournament.context() : nullptr;
        // An event offer lives with its tournament: without an active one it has timed out,
        // whatever the clock says.
        if (tournament == nullptr || !tournament->IsTournamentActive()) {
            return PackOfferAvailability::TimedOut;
        }
        if (ended) {
            // Expiry is passed to the tournament first and then read back below, so the tournament
            // holds the final state.
            tournament->SetOfferState(PackOfferAvailability::TimedOut);
        }
        return tournament->OfferState();
    }
    // The ids are compared as numbers, so one below the active offer reads as purchased even if it
    // was passed over, and one above it as not yet reached.
    if (static_cast<int>(offer) < static_cast<int>(active)) {
        return PackOfferAvailability::Purchased;
    }
    if (static_cast<int>(offer) > static_cast<int>(active)) {
        return PackOfferAvailability::NotYet;
    }
    return ended ? PackOfferAvailability::TimedOut : PackOfferAvailability::Available;
}

void OldOfferController::BoughtOffer(bool boughtStarterPack) {
    isOfferActive_ = false;
    if (!state_) {
        return;
    }
    const IAP_OfferID active = state_->ActiveOffer();
    // An event purchase clears the event slot and is noted on the tournament. The last bought
    // offer is not changed, so the ladder does not take it for a bought rung.
    if (!boughtStarterPack && (active == IAP_OfferID::Completed || active == IAP_OfferID::StarterPack ||
                               active == IAP_OfferID::Event_AutoSpawn)) {
        state_->eventOffer = IAP_OfferID::None;
        MarkDirty();
        if (ITournamentView* tournament = gameController ? gameController->tournament.context() : nullptr) {
            tournament->SetOfferState(PackOfferAvailability::Purchased);
        }
        return;
    }
    if (boughtStarterPack) {
        // Ownership of the starter pack puts the ladder on SmallA. This comes before the last
        // bought offer is read from the active one, so that SmallA can count as bought and the
        // next step lead to MediumA.
        state_->eventOffer = IAP_OfferID::None;
        state_->currentOffer = IAP_OfferID::SmallA;
    }
    state_->lastBoughtOffer = state_->ActiveOffer();
    // Set at once, so readers need not wait for the next update.
    currentAvailability_ = PackOfferAvailability::Purchased;
    state_->nextOfferTrigger = StagesVisited() + 1;
    MarkDirty();
}

// ---- the availability step

void OldOfferController::HandleUpdate() {
    if (!state_) {
        isOfferActive_ = false;
        return;
    }
    // Without an info box the start is put off to a later update, since the offer is announced
    // through it.
    if (IsStarterPackAvailable() && gameController && gameController->infoBox) {
        state_->offerStarted = Now();
        state_->startedOffer = true;
        state_->eventOffer = IAP_OfferID::StarterPack;
        MarkDirty();
        // The start has just changed, so the end must follow before the availability is read
        // below.
        ComputeOfferEnd();
        isOfferActive_ = true;
        gameController->infoBox->PushPackOffer();
    }
    const IAP_OfferID active = state_->ActiveOffer();
    currentAvailability_ = GetOfferState(active);
    if (active == IAP_OfferID::Completed || active == IAP_OfferID::Event_AutoSpawn) {
        // An event offer is only switched off in this branch; StartOffer is what switches it on.
        if (ShouldEventOfferDeactivate()) {
            isOfferActive_ = false;
        }
    } else {
        // Ladder offers and the starter pack have their flag worked out afresh in each update.
        isOfferActive_ = state_->startedOffer && currentAvailability_ == PackOfferAvailability::Available;
    }
}

// ---- queries and setters

void OldOfferController::SetState(OfferState state) {
    state_ = std::move(state);
    MarkDirty();
}

void OldOfferController::SetCurrentOffer(IAP_OfferID offer) {
    if (state_) {
        state_->SetActiveOffer(offer);
    }
}

const IAPOfferPackData* OldOfferController::CurrentOfferData() const {
    if (!gameController) {
        return nullptr;
    }
    return GameSettings().iapSettings().GetOfferData(CurrentOffer());
}

void OldOfferController::SetNextOfferTrigger(int stage) {
    if (state_) {
        state_->nextOfferTrigger = stage;
        MarkDirty();
    }
}

std::string OldOfferController::GetRemainingOfferTimer() const {
    // Converted before dividing, so fractions of a second survive. The result is negative once the
    // end has passed.
    const double seconds = static_cast<double>(offerEnd_.Ticks() - Now().Ticks()) /
                           static_cast<double>(DateTime::TicksPerSecond);
    return TimeFormatter::ToCountdown(seconds, false);
}

std::string OldOfferController::GetOfferPrice(IAP_OfferID offer) const {
    Purchaser* purchaser = gameController ? gameController->PurchaserIAP() : nullptr;
    // Without a purchaser the price is an empty string.
    return purchaser != nullptr ? purchaser->GetLocalizedPrice(IAP_Catalog::GetStoreID(offer))
                                : std::string();
}

void OldOfferController::TimeOutNow() {
    const IAPOfferPackData* data = CurrentOfferData();
    if (!state_ || data == nullptr) {
        return;
    }
    // The end moves to the old start, and the start then moves back by the full duration, so
    // computing the end again gives the same moment. A 24-hour offer started at noon today ends at
    // noon today and counts as started at noon yesterday. The end has to be set first, while the
    // old start is still there.
    offerEnd_ = state_->offerStarted;
    state_->offerStarted = state_->offerStarted.AddSecondsClamped(-3600.0 * data->hours);
    MarkDirty();
}

void OldOfferController::RestartFromStartingPack() {
    if (!state_) {
        state_.emplace();
    }
    // The ladder, the last purchase and the trigger are all reset, so no earlier progress affects
    // the restarted starter pack.
    state_->currentOffer = IAP_OfferID::None;
    state_->lastBoughtOffer = IAP_OfferID::None;
    state_->nextOfferTrigger = 0;
    state_->offerStarted = Now();
    state_->startedOffer = true;
    state_->eventOffer = IAP_OfferID::StarterPack;
    MarkDirty();
    ComputeOfferEnd();
}

bool OldOfferController::HasReceivedStarterPack() const {
    const Purchaser* purchaser = gameController ? gameController->PurchaserIAP() : nullptr;
    // A missing purchaser counts as not received, which is why the start sequences wait for it.
    return purchaser != nullptr && purchaser->HasStarterPack();
}

bool OldOfferController::HasShownStarterPack() const {
    const PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    return premium != nullptr && premium->State() && premium->State()->shownStarterPack;
}

bool OldOfferController::IsStarterPackAvailable() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // The tutorial must allow it, the pack must not be owned and no other offer may be current.
    return tutorial != nullptr && tutorial->CanOfferStarterPack() && !HasReceivedStarterPack() &&
           CurrentOffer() == IAP_OfferID::None;
}

bool OldOfferController::ShouldEventOfferDeactivate() const {
    const ITournamentView* tournament = gameController ? gameController->tournament.context() : nullptr;
    // Without a tournament there is no state to judge by, so the offer is left as it is.
    if (!IsRunning() || tournament == nullptr) {
        return false;
    }
    return tournament->OfferState() == PackOfferAvailability::TimedOut ||
           tournament->OfferState() == PackOfferAvailability::Purchased;
}

bool OldOfferController::PurchaserReady() const {
    const Purchaser* purchaser = gameController ? gameController->PurchaserIAP() : nullptr;
    return purchaser != nullptr && purchaser->IsInitialized();
}

int OldOfferController::StagesVisited() const {
    // Without a stage controller the count is 0, which makes the next trigger 1.
    return gameController && gameController->stageController ? gameController->stageController->StagesVisited
                                                             : 0;
}

void OldOfferController::MarkDirty() {
    if (state_) {
        state_->save_dirtyState = true;
    }
}

// ---- saving

void OldOfferController::Save() {
    if (!state_) {
        DevLog::Log(this, "[OfferController] state is null, cannot save");
        return;
    }
    // The flag is cleared only after a successful write, so a failed save is tried again the next
    // time.
    if (state_->save_dirtyState && SaveGame().TrySetObject(SAVE_OfferState, *state_)) {
        state_->save_dirtyState = false;
    }
}

} // namespace vyr
