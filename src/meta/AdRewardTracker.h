#pragma once

#include "engine/Event.h"
#include "game/AdPlacement.h"
#include "meta/AdRewardState.h"

#include <concepts>

namespace vyr {

// Counts the videos of the placements it cares for and pays a reward each time the count reaches the
// goal; what goes past the goal carries over to the next one.
template <class T>
requires std::derived_from<T, AdRewardState>
class AdRewardTracker {
public:
    T state{};
    bool isSaveDirty = false;
    // The new count, raised before the goal is taken off it.
    engine::Event<int> onCountIncreased;

    virtual ~AdRewardTracker() = default;

    int Count() const { return state.count; }
    void SetCount(int count) {
        state.count = count;
        isSaveDirty = true;
    }

    virtual int RewardGoal() const = 0;

    virtual void HandleRewardsFor(AdPlacement placement) {
        if (!ShouldRewardFor(placement)) {
            return;
        }
        AddOne();
        CheckReward();
    }

    virtual bool ShouldRewardFor(AdPlacement placement) const = 0;

    virtual void AddOne() {
        SetCount(Count() + 1);
        onCountIncreased.Invoke(Count());
    }

    // At most one reward per check, so a count far above a lowered goal pays once.
    virtual void CheckReward() {
        const int goal = RewardGoal();
        if (Count() >= goal) {
            SetCount(Count() - goal);
            HandleReward();
        }
    }

    virtual void HandleReward() = 0;
};

} // namespace vyr
