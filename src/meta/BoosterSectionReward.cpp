/*
 * Keeps a reward bar in step with the track of its placement. The set-up fetches the track from
 * the ad rewards hub, writes its texts, builds the marks and then subscribes, and from there each
 * count the track reports goes through UpdateCounter. Reaching the goal plays the particles and
 * schedules DelayedUpdate, which lets the track settle and sends the remaining count through
 * UpdateCounter again. Disabling the bar drops the subscription; enabling it subscribes again and
 * catches up.
 */
#include "meta/BoosterSectionReward.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/ICurrencyParticleTargets.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/SetTextCore.h"
#include "lib/UIFillbar.h"
#include "meta/AdRewardsController.h"
#include "services/SetTextI2.h"

#include <string>
#include <vector>

namespace vyr {

namespace {

constexpr int GoalWithoutFillbar = 88;
// Divides the reward instead of multiplying anything: a reward of 100 hands the page 5.
constexpr int ParticlesPerReward = 20;

} // namespace

BoosterSectionReward::BoosterSectionReward() {
    RegisterInvokable("DelayedUpdate", &BoosterSectionReward::DelayedUpdate);
}

void BoosterSectionReward::Initialize(ICurrencyParticleTargets& owner) {
    // Kept before the set-up, because a track already at its goal reaches UpdateCounter during it
    // and needs the page for the particles.
    page = &owner;
    if (vyr::IGameController* controller = owner.GameController()) {
        GameBehaviour::Initialize(*controller);
    }
}

void BoosterSectionReward::OnInitialize() {
    // A leftover listener id would make AddListeners skip subscribing to the newly fetched track.
    RemoveListeners();
    AdRewardsController* hub = gameController ? gameController->adRewards.get() : nullptr;
    reward = hub != nullptr ? hub->GetReward(placement) : nullptr;
    if (reward == nullptr) {
        DevLog::LogError(this, "[Rewards] No reward track for placement " + EnumNameOrNumber(placement));
        return;
    }
    hub_ = hub;
    SetAdditionalReward();
    // Must come before AddListeners, which at once compares the count with the fill target set
    // here.
    CreateSegmentedLine(reward->Data().rvsNeeded);
    AddListeners();
}

void BoosterSectionReward::OnEnable() {
    if (reward != nullptr && IsRunning()) {
        AddListeners();
    }
}

void BoosterSectionReward::OnDisable() {
    RemoveListeners();
}

int BoosterSectionReward::RvsNeeded() const {
    return fillReward ? static_cast<int>(fillReward->TargetValue()) : GoalWithoutFillbar;
}

void BoosterSectionReward::SetAdditionalReward() {
    const AdSettings::AdReward& data = reward->Data();
    if (setRewardInfo) {
        setRewardInfo->SetTerm(data.termNeeded);
        setRewardInfo->SetText(data.rvsNeeded);
    }
    if (setRewardTerm) {
        setRewardTerm->SetTerm(data.termReward);
    }
    if (setReward) {
        setReward->SetText(data.reward);
    }
}

void BoosterSectionReward::CreateSegmentedLine(int n) {
    if (!lineToSegment) {
        return;
    }
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < lineToSegment->childCount(); ++i) {
        children.push_back(&lineToSegment->GetChild(i)->gameObject());
    }
    for (engine::GameObject* child : children) {
        engine::Object::Destroy(child);
    }
    if (fillReward) {
        fillReward->SetTargetValue(static_cast<float>(n));
    }
    if (!segmentMarker) {
        return;
    }
    segmentMarker->gameObject().SetActive(false);
    segmentMarker->showOnSet = true;
    engine::GameObject& spacer = engine::RectTransform::Create("spacer", lineToSegment.get());
    spacer.transform().SetLocalScale(engine::Vector3::one());
    if (const engine::RectTransform* marker = engine::RectTransform::Of(segmentMarker->gameObject())) {
        engine::RectTransform::Of(spacer)->SetSizeDelta(marker->sizeDelta());
    }
    // With n = 5 the marks read 1 to 4, so the goal itself gets none; n = 1 leaves just the
    // spacer.
    for (int i = 1; i < n; ++i) {
        if (SetTextCore* mark = engine::Object::Instantiate(*segmentMarker, lineToSegment.get())) {
            mark->SetText(i);
        }
    }
}

void BoosterSectionReward::AddListeners() {
    if (reward == nullptr) {
        return;
    }
    if (counterListener_ == 0) {
        engine::Ref<BoosterSectionReward> self(*this);
        counterListener_ = reward->onCountIncreased.AddListener([self](int counter) {
            if (self) {
                self->UpdateCounter(counter);
            }
        });
        listeningTo_ = reward;
    }
    // Runs even when already subscribed, to catch up with videos counted while the bar was
    // disabled; a count at the goal starts the payout here too.
    UpdateCounter(reward->Count());
    if (fillReward) {
        fillReward->SetFillNow(static_cast<float>(RVsCount));
    }
}

void BoosterSectionReward::RemoveListeners() {
    if (counterListener_ != 0 && listeningTo_ != nullptr && hub_) {
        listeningTo_->onCountIncreased.RemoveListener(counterListener_);
    }
    counterListener_ = 0;
    listeningTo_ = nullptr;
}

void BoosterSectionReward::UpdateCounter(int counter) {
    if (fillReward) {
        // Compared with the previous count before RVsCount is overwritten: 5 down to 1 moves at
        // resetCounterSpeed, 1 up to 2 at the fill's default.
        if (counter < RVsCount) {
            fillReward->SetFill(static_cast<float>(counter), resetCounterSpeed);
        } else {
            fillReward->SetFill(static_cast<float>(counter));
        }
    }
    RVsCount = counter;
    const int goal = RvsNeeded();
    if (goal <= 0 || counter < goal || reward == nullptr) {
        return;
    }
    const AdSettings::AdReward& data = reward->Data();
    if (page != nullptr && setReward) {
        page->PlayCurrencyParticles(data.CurrencyType, setReward->transform().position(),
                                    data.reward / ParticlesPerReward);
    }
    onGoalReached.Invoke();
    Invoke("DelayedUpdate", resetCounterAfter);
}

void BoosterSectionReward::DelayedUpdate() {
    if (reward == nullptr) {
        return;
    }
    // The track settles first, so the count read next is what remains; if that still reaches the
    // goal, another round of particles and delay starts.
    reward->CheckReward();
    UpdateCounter(reward->Count());
}

} // namespace vyr
