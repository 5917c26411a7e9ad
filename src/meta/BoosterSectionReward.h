#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/IBoosterSectionReward.h"

namespace engine {
class RectTransform;
}

namespace vyr {

class AdRewardsController;
class BaseRewardTrack;
class ICurrencyParticleTargets;
class SetTextCore;
class SetTextI2;
class UIFillbar;

// The segmented bar of a reward track: one mark per video toward the goal, the reward it pays, and
// the fill that reaches the goal, plays the reward's particles and drops back to what carried over.
// Its owner sets `placement` (a boost's start placement) and then initialises it with itself.
class BoosterSectionReward : public IBoosterSectionReward {
public:
    // Copied once per mark; kept hidden itself (it must come from a template to be copied).
    engine::Ref<SetTextCore> segmentMarker;
    engine::Ref<engine::RectTransform> lineToSegment;
    engine::Ref<SetTextI2> setRewardInfo;
    // The particles start where this label is.
    engine::Ref<SetTextCore> setReward;
    engine::Ref<SetTextI2> setRewardTerm;
    engine::Ref<UIFillbar> fillReward;
    float resetCounterAfter = 1.0f;
    float resetCounterSpeed = 50.0f;
    int RVsCount = 0;
    // The track shown; null until set up, or for a placement that belongs to no track.
    BaseRewardTrack* reward = nullptr;
    ICurrencyParticleTargets* page = nullptr;
    engine::DesignerEvent<> onGoalReached;

    BoosterSectionReward();

    void Initialize(ICurrencyParticleTargets& owner) override;
    // Without a page the goal plays no particles.
    using GameBehaviour::Initialize;
    // The bar's goal: its fill's target value, or 88 without a fill bar.
    int RvsNeeded() const;
    void UpdateCounter(int counter);
    // After the goal: the track settles its reward and the bar drops back to the carried-over count.
    void DelayedUpdate();
    // Listens to the track's count once, however often it is called.
    void AddListeners();
    // One mark for each of the first n - 1 videos after a spacer.
    void CreateSegmentedLine(int n);
    void SetAdditionalReward();
    bool IsListening() const { return counterListener_ != 0; }

protected:
    // The set-up: the track of the placement, its texts, its line and its listener.
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveListeners();

    engine::ListenerId counterListener_ = 0;
    BaseRewardTrack* listeningTo_ = nullptr;
    // The hub that owns the track listened to: a bar that outlives it has nothing to remove.
    engine::Ref<AdRewardsController> hub_;
};

} // namespace vyr
