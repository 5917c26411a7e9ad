/*
 * Runs the sequence of timed offers and keeps their purchases until they are granted. An offer is
 * made from the remote timeline, stays current until offerUntil, is then released, and after a gap
 * the next one follows. A purchase request puts the current offer on the pending list, a
 * confirmation moves it to the bought list, and ConsumeBought takes it off. The current slot and
 * the lists share the same entry objects and compare them by pointer. Work starts only once a game
 * controller is attached, and changes are marked dirty for saving.
 */
#include "economy/TimelineIAP.h"

#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "game/AppContext.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/Timeline.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "services/RemoteController.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

namespace {

DateTime Now() {
    return IGameController::CurrentTime();
}

bool IsLater(DateTime a, DateTime b) {
    return a.Ticks() > b.Ticks();
}

// Tutorials hold offers back; without a tutorial nothing does.
bool OffersAllowed(const vyr::IGameController& gameController) {
    return !gameController.tutorialController || gameController.tutorialController->CanOfferStarterPack();
}

} // namespace

void TimelineIAP::SelfAssign(AppController&) {
    // Makes this timeline reachable for others, such as the offer button and popup, which read it
    // from the application context.
    appController->timelineIAP = this;
}

void TimelineIAP::OnInitialize() {
    PersistedAppBehaviour<TimelineIAPState>::OnInitialize();
    // Must come before any purchase call, because those compare entries by pointer.
    RelinkCurrentOffer();
    if (!appController) {
        return;
    }
    // Zero means not registered, so a repeated initialisation does not add a second listener.
    if (attachListener_ == 0) {
        attachListener_ = appController->onGameControllerAttached.AddListener(
            [self = engine::Ref<TimelineIAP>(this)](vyr::GameController* gameController) {
                if (self) {
                    self->OnGameControllerAttached(gameController);
                }
            });
    }
    if (saveListener_ == 0) {
        saveListener_ = appController->onSave.AddListener([self = engine::Ref<TimelineIAP>(this)] {
            if (self) {
                self->SaveData();
            }
        });
    }
}

void TimelineIAP::OnDestroy() {
    if (appController) {
        if (saveListener_ != 0) {
            appController->onSave.RemoveListener(saveListener_);
        }
        if (attachListener_ != 0) {
            appController->onGameControllerAttached.RemoveListener(attachListener_);
        }
    }
    // Back to zero, so a second call removes nothing and a later OnInitialize can register again.
    saveListener_ = 0;
    attachListener_ = 0;
}

void TimelineIAP::OnGameControllerAttached(vyr::GameController* attached) {
    // The attached controller is the application controller's current one, which this reaches as the floor's
    // view.
    vyr::IGameController* gameController = attached != nullptr ? GameController() : nullptr;
    if (gameController == nullptr) {
        return;
    }
    // Until this is set CheckTime does nothing, so no offer is picked or timed out without a game.
    isInitialized_ = true;
    gameController->SetCallNextFrame(
        [self = engine::Ref<TimelineIAP>(this)] {
            if (self) {
                self->RetrieveCurrentOffer();
            }
        },
        "RetrieveCurrentOffer", "TimelineIAP");
}

// Makes the current slot point at the list's own entry when both describe the same purchase.
// Otherwise Purchase would not recognise the current offer and would leave it on sale after it was
// bought. Pending is searched before bought, and the first match ends the search.
void TimelineIAP::RelinkCurrentOffer() {
    if (!state.currentOffer) {
        return;
    }
    for (std::vector<PendingPurchasePtr>* list : {&state.pending, &state.bought}) {
        for (PendingPurchasePtr& entry : *list) {
            if (entry && entry->SameInstance(*state.currentOffer)) {
                // The list's copy carries the newer status (bought wins over the offer's own copy).
                state.currentOffer = entry;
                return;
            }
        }
    }
}

// ---- properties

bool TimelineIAP::IsOfferActive() const {
    if (!offerActive_) {
        return false;
    }
    // Asked every frame by the offer's button: the identity is read in place rather than copied.
    const RemoteController* remote = Remote();
    // A stopped remote, an empty timeline identity or an inactive current offer each hide the
    // offer, even while the flag is on.
    return remote != nullptr && !remote->TimelineID().empty() && state.currentOffer &&
           state.currentOffer->IsActive();
}

void TimelineIAP::SetNextStep(DateTime time) {
    state.offerUntil = time;
    SetDirty();
}

void TimelineIAP::SetCurrentOffer(PendingPurchasePtr offer) {
    state.currentOffer = std::move(offer);
    SetDirty();
}

std::string TimelineIAP::CurrentOfferStoreID() const {
    return state.currentOffer ? state.currentOffer->storeID : std::string();
}

const IAPOfferPackData* TimelineIAP::CurrentOfferData() const {
    return state.currentOffer ? &state.currentOffer->offer : nullptr;
}

void TimelineIAP::SetLastShown(std::optional<TimelineOfferID> shown) {
    state.lastShown = std::move(shown);
    SetDirty();
}

// The oldest purchase comes first, since Purchase appends at the end; null when nothing is bought.
PendingPurchasePtr TimelineIAP::CurrentPurchase() const {
    return state.bought.empty() ? nullptr : state.bought.front();
}

const RemoteController* TimelineIAP::Remote() const {
    return appController ? appController->remoteSettings.get() : nullptr;
}

std::string TimelineIAP::TimelineID() const {
    const RemoteController* remote = Remote();
    return remote != nullptr ? remote->TimelineID() : std::string();
}

const vyr::Timeline* TimelineIAP::CurrentTimeline() const {
    const RemoteController* remote = Remote();
    return remote != nullptr ? remote->CurrentTimeline() : nullptr;
}

std::string TimelineIAP::GetRemainingOfferTime() const {
    // Ticks are subtracted as integers and only then turned into seconds, which keeps precision.
    // The result is negative once the step has passed.
    const double seconds = static_cast<double>(NextStep().Ticks() - Now().Ticks()) /
                           static_cast<double>(DateTime::TicksPerSecond);
    return TimeFormatter::ToCountdown(seconds, false);
}

// A purchase that waits for its grant goes before the running offer. The offer may come back null
// when there is neither.
void TimelineIAP::GetOffer(bool& isInPurchasedMode, PendingPurchasePtr& offer) const {
    isInPurchasedMode = HasPurchase();
    offer = isInPurchasedMode ? CurrentPurchase() : state.currentOffer;
}

// ---- the timeline

void TimelineIAP::RetrieveCurrentOffer() {
    vyr::IGameController* gameController = GameController();
    if (gameController == nullptr || CurrentTimeline() == nullptr) {
        return;
    }
    if (!gameController->IsRunning()) {
        // Attached before the game runs: tried again once it does, or a restored offer stays unannounced.
        if (gameObject().activeInHierarchy()) {
            StartCoroutine(RetrieveOnceRunning());
        }
        return;
    }
    if (!OffersAllowed(*gameController)) {
        // Only the flag goes off; the current offer itself is kept.
        offerActive_ = false;
        return;
    }
    if (!state.currentOffer) {
        // A default offerUntil means that no time was ever set, which is not a wait.
        if (IsLater(state.offerUntil, DateTime()) && IsLater(state.offerUntil, Now())) {
            offerActive_ = false; // waiting for the next offer
            return;
        }
        const vyr::Timeline& timeline = *CurrentTimeline();
        if (!state.lastShown || !state.lastShown->IsValid()) {
            // With -1 the search for the next offer starts at the front: among the IDs 0, 1, 2 the
            // first one greater than -1 is 0.
            state.lastShown = TimelineOfferID{timeline.name, -1};
        }
        PendingPurchasePtr offer;
        // The last shown ID only has meaning within its own timeline. Under another name no offer
        // is made here, and the choice is left to CheckTime.
        if (state.lastShown->name == timeline.name && timeline.timeline) {
            for (const RemoteOffer& remote : timeline.timeline->offers) {
                if (remote.ID == state.lastShown->id) {
                    offer = MakeOffer(remote, timeline.name);
                    break;
                }
            }
        }
        state.currentOffer = std::move(offer);
        SetDirty();
        SaveData();
    }
    if (state.currentOffer) {
        // A bought offer leaves the current slot here; the bought list is not touched.
        if (state.currentOffer->status == PackOfferAvailability::Purchased) {
            state.currentOffer = nullptr;
            SetDirty();
        } else {
            // A request cut off by a restart goes back on sale. Its entry stays on the pending
            // list, so a late confirmation still finds it.
            if (state.currentOffer->status == PackOfferAvailability::PendingPurchase) {
                state.currentOffer->status = PackOfferAvailability::Available;
                SetDirty();
            }
            offerActive_ = true;
        }
    }
    CheckTime();
}

// Moves the timeline on once offerUntil has passed: it picks an offer when none is current,
// otherwise it times the current one out. The comparison is strict, so nothing happens at the
// exact moment itself.
void TimelineIAP::CheckTime() {
    if (!isInitialized_ || !IsLater(Now(), state.offerUntil)) {
        return;
    }
    if (!state.currentOffer) {
        SelectNextOffer();
        return;
    }
    if (state.currentOffer->status == PackOfferAvailability::TimedOut) {
        // Released before (its page wait ended with a restart): it leaves once no page shows.
        if (!IsShowingInfoPage()) {
            state.currentOffer = nullptr;
            SetDirty();
        }
        return;
    }
    // Set before the release, so the next check takes the branch above and does not release the
    // offer twice.
    state.currentOffer->status = PackOfferAvailability::TimedOut;
    SetDirty();
    // The gap counts from the planned end, not from when it was noticed. An offer that ended at
    // 12:00 with a gap of two hours allows the next at 14:00, even if this runs at 13:00.
    ReleaseCurrentOffer(state.offerUntil);
}

void TimelineIAP::SelectNextOffer() {
    const vyr::IGameController* gameController = GameController();
    const vyr::Timeline* timeline = CurrentTimeline();
    if (gameController != nullptr && !OffersAllowed(*gameController)) {
        // Moving offerUntil on makes CheckTime wait before it tries again, instead of trying and
        // logging on each call.
        state.offerUntil = Now().AddSecondsClamped(RetrySeconds);
        DevLog::LogWithTime(this, "[TimeLineIAP] waiting on FTUE");
    } else if (timeline == nullptr || gameController == nullptr) {
        state.offerUntil = Now().AddSecondsClamped(RetrySeconds);
        DevLog::LogWithTime(this, "[TimeLineIAP] no timeline, retry in 30 seconds");
    } else {
        const RemoteOffer* next = FindNextOffer(*timeline, state.lastShown);
        state.currentOffer = next != nullptr ? MakeOffer(*next, timeline->name) : nullptr;
        SetDirty();
        SaveData();
        if (state.currentOffer) {
            offerActive_ = true;
            // The length is given in hours: 24 hours give 86,400 seconds from now.
            state.offerUntil = Now().AddSecondsClamped(3600.0 * state.currentOffer->offer.hours);
            DevLog::LogWithTime(this, "[TimeLineIAP] Offer Ends in: {0}", state.currentOffer->offer.hours);
            // Remembered so that the next search continues after this offer, also after it has
            // left the current slot.
            state.lastShown = state.currentOffer->timelineOfferID;
        }
    }
    // Covers the end time and the last shown offer, which were set after the save above.
    SetDirty();
}

// Takes the first offer with a greater ID than the last shown and wraps to the front after the
// last. With 10, 20, 30, the one after 10 is 20, after a removed 15 it is 20, and after 30 it is
// 10. This relies on rising IDs. The result points into the timeline's own list, so it must be
// used before that list changes.
const RemoteOffer* TimelineIAP::FindNextOffer(const vyr::Timeline& timeline,
                                              const std::optional<TimelineOfferID>& lastShown) {
    if (!timeline.timeline || timeline.timeline->offers.empty()) {
        return nullptr;
    }
    const std::vector<RemoteOffer>& offers = timeline.timeline->offers;
    if (lastShown && lastShown->name == timeline.name) {
        DevLog::LogWithTime(nullptr, "[TimeLineIAP] find next after {0}", lastShown->ToString());
        const auto next = std::find_if(offers.begin(), offers.end(),
                                       [&](const RemoteOffer& offer) { return offer.ID > lastShown->id; });
        return next != offers.end() ? &*next : &offers.front();
    }
    DevLog::LogWithTime(nullptr, "[TimeLineIAP] switch to new timeline: {0}", timeline.name);
    return &offers.front();
}

void TimelineIAP::ReleaseCurrentOffer(DateTime time) {
    // Switched off before the timeline is looked up, so the offer stops even when no timeline is
    // there to give a gap.
    offerActive_ = false;
    const vyr::Timeline* timeline = CurrentTimeline();
    if (timeline == nullptr) {
        return;
    }
    state.offerUntil = time.AddTicksClamped(TimeInBetween(*timeline).ticks);
    SetDirty();
    if (!state.currentOffer) {
        return;
    }
    // An open page may still show the offer, so clearing waits for it in a routine. On an inactive
    // object the slot is cleared at once if no page shows; otherwise the timed-out entry stays for
    // CheckTime to remove.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(ClearOfferOnceNoPageShows(state.currentOffer));
    } else if (!IsShowingInfoPage()) {
        state.currentOffer = nullptr;
    }
}

TimeSpanSerializable TimelineIAP::TimeInBetween(const vyr::Timeline& timeline) {
    // Without timeline data the default gap of a fresh RemoteOfferTimelineData applies.
    return timeline.timeline ? timeline.timeline->timeInBetween : RemoteOfferTimelineData{}.timeInBetween;
}

engine::Routine TimelineIAP::RetrieveOnceRunning() {
    // The wait also ends when the game controller goes away; RetrieveCurrentOffer then returns at
    // its own null check.
    co_await engine::WaitUntil([this] {
        const vyr::IGameController* gameController = GameController();
        return gameController == nullptr || gameController->IsRunning();
    });
    RetrieveCurrentOffer();
}

// The entry is taken by value, so the routine keeps it alive and can compare it after the wait.
engine::Routine TimelineIAP::ClearOfferOnceNoPageShows(PendingPurchasePtr released) {
    co_await engine::WaitWhile([this] { return IsShowingInfoPage(); });
    // A later offer may have become current meanwhile; only the released one leaves.
    if (state.currentOffer == released) {
        state.currentOffer = nullptr;
        SetDirty();
    }
}

bool TimelineIAP::IsShowingInfoPage() const {
    const vyr::IGameController* gameController = GameController();
    return gameController != nullptr && gameController->infoBox &&
           gameController->infoBox->IsShowingInfoPage();
}

// Copies what it needs from the remote offer, so the entry stays complete if the timeline changes
// later. The payload is filled only when a game controller exists.
PendingPurchasePtr TimelineIAP::MakeOffer(const RemoteOffer& remote, const std::string& timelineName) const {
    auto offer = std::make_shared<PendingPurchase>();
    offer->timelineOfferID = TimelineOfferID{timelineName, remote.ID};
    offer->storeID = remote.storeID;
    offer->offer = remote.offer;
    offer->theme = remote.theme;
    offer->timestamp = Now();
    if (vyr::IGameController* gameController = GameController()) {
        offer->payload = IAP_Payload(*gameController, offer->timelineOfferID.ToString(), remote);
    }
    return offer;
}

// ---- purchases

bool TimelineIAP::AddCurrentOfferToPending(IAP_ProductID productID) {
    if (!state.currentOffer) {
        return false;
    }
    const std::string product = EnumNameOrNumber(productID);
    if (state.currentOffer->storeID != product) {
        DevLog::LogError(this, "[TimeLineIAP] {0} is not the current offer", product);
        return false;
    }
    const bool listed =
        std::find(state.pending.begin(), state.pending.end(), state.currentOffer) != state.pending.end();
    // A request of this offer runs already; a listed one that went back on sale (after a restart) may
    // be asked for again without a second entry.
    if (listed && state.currentOffer->status == PackOfferAvailability::PendingPurchase) {
        return false;
    }
    if (!state.currentOffer->IsActive()) {
        return false;
    }
    if (!listed) {
        state.pending.push_back(state.currentOffer);
    }
    state.lastPending = state.currentOffer->timelineOfferID;
    // Set before the save, so the stored state already shows the request.
    state.currentOffer->status = PackOfferAvailability::PendingPurchase;
    SetDirty();
    SaveData();
    // On disk before the store is asked: a confirmation after a kill still finds its offer.
    if (ISaveController* store = SaveGame()) {
        store->Save();
    }
    return true;
}

// Searches from the end, so of two entries with the same storeID the newer one is found. An empty
// ID or no match gives -1.
int TimelineIAP::FindPending(const std::string& storeID) const {
    if (storeID.empty()) {
        return -1;
    }
    for (int i = static_cast<int>(state.pending.size()) - 1; i >= 0; --i) {
        if (state.pending[static_cast<std::size_t>(i)] &&
            state.pending[static_cast<std::size_t>(i)]->storeID == storeID) {
            return i;
        }
    }
    return -1;
}

// Moves the newest matching entry from pending to bought and returns it, or null if no request is
// known for this storeID. It grants nothing itself.
PendingPurchasePtr TimelineIAP::Purchase(const std::string& storeID) {
    const int index = FindPending(storeID);
    if (index < 0) {
        return nullptr;
    }
    PendingPurchasePtr entry = state.pending[static_cast<std::size_t>(index)];
    state.pending.erase(state.pending.begin() + index);
    const bool wasCurrent = entry == state.currentOffer;
    if (wasCurrent) {
        // Cleared before the release, which then only turns the offer off and sets the gap,
        // without starting a wait for open pages.
        state.currentOffer = nullptr;
    }
    // This status also keeps CleanUp from ever dropping the entry.
    entry->status = PackOfferAvailability::Purchased;
    state.bought.push_back(entry);
    state.lastPending = entry->timelineOfferID;
    SetDirty();
    if (wasCurrent) {
        // Released at the purchase: the next offer follows a gap after it. The bought entry stays on
        // screen through the bought list.
        ReleaseCurrentOffer(Now());
    }
    return entry;
}

bool TimelineIAP::Cancel(const std::string& storeID, const std::string& reason) {
    const int index = FindPending(storeID);
    if (index < 0) {
        return false;
    }
    DevLog::LogWithTime(this, "[TimeLineIAP] cancelled {0}: {1}", storeID, reason);
    const PendingPurchasePtr entry = state.pending[static_cast<std::size_t>(index)];
    state.pending.erase(state.pending.begin() + index);
    // Only a current offer still marked as pending goes back on sale. One that timed out during
    // the request stays timed out.
    if (entry == state.currentOffer && entry->status == PackOfferAvailability::PendingPurchase) {
        entry->status = PackOfferAvailability::Available;
    }
    SetDirty();
    return true;
}

// Finds the entry by pointer, so it must be the object from the bought list, not an equal copy. A
// second call for the same entry returns false, which lets a caller grant only once.
bool TimelineIAP::ConsumeBought(const PendingPurchasePtr& entry) {
    if (!entry || state.bought.empty()) {
        return false;
    }
    const auto found = std::find(state.bought.begin(), state.bought.end(), entry);
    if (found == state.bought.end()) {
        return false;
    }
    state.bought.erase(found);
    SetDirty();
    return true;
}

void TimelineIAP::ProcessPurchased(const PendingPurchase& entry) {
    // Leaves the bought list alone; taking the entry off is the work of ConsumeBought.
    Purchaser* purchaser = appController ? appController->purchaser.get() : nullptr;
    if (purchaser == nullptr) {
        DevLog::LogError(this, "[TimeLineIAP] no purchase controller to grant {0}",
                         entry.timelineOfferID.ToString());
        return;
    }
    purchaser->GrantOffer(entry.payload, entry.storeID);
}

// ---- saving

bool TimelineIAP::CleanUp(std::vector<PendingPurchasePtr>& list, DateTime cutOff) {
    // A list shorter than CleanUpFrom is left as it is, however old its entries are.
    if (list.size() < CleanUpFrom) {
        return false;
    }
    bool removed = false;
    // Walks backwards, so an erase does not shift entries still to be visited. With three entries
    // the body sees 2, 1, 0, and the unsigned index does not wrap inside it.
    for (std::size_t i = list.size(); i-- > 0;) {
        const PendingPurchasePtr& entry = list[i];
        // A bought entry has been paid for: it waits however long it takes.
        if (!entry || entry->status == PackOfferAvailability::Purchased) {
            continue;
        }
        if (entry->timestamp.Ticks() < cutOff.Ticks()) {
            // Logged before the erase, because entry refers into the list and is no longer valid
            // afterwards.
            DevLog::LogError(this, "[TimeLineIAP] CleanUp abandoned: {0}", entry->timelineOfferID.ToString());
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    return removed;
}

void TimelineIAP::SaveData() {
    const RemoteController* remote = Remote();
    const TimeSpanSerializable abandonAfter =
        remote != nullptr ? remote->AbandonAfter()
                          : TimeSpanSerializable(remote::TimelineArray::DefaultAbandonAfterMinutes);
    // With a limit of 60 minutes at 12:00 the cut-off is 11:00: a request from 10:30 may be
    // dropped, one from 11:15 stays.
    const DateTime cutOff = Now().AddTicksClamped(-abandonAfter.ticks);
    // Only requests that never came back are abandoned; a bought entry has been paid for.
    if (CleanUp(state.pending, cutOff)) {
        SetDirty();
    }
    // Comes after the clean-up, so dropped requests are not saved again.
    PersistedAppBehaviour<TimelineIAPState>::SaveData();
}

} // namespace vyr
