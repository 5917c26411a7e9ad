#pragma once

#include "engine/Ref.h"

#include <algorithm>
#include <vector>

namespace vyr {

// The bookkeeping that the 3D and the 2D trigger zones share.
class TriggerTargets {
public:
    template <class C, class E>
    static void Enter(std::vector<engine::Ref<C>>& targets, C& other, E& onEnter) {
        if (std::find(targets.begin(), targets.end(), engine::Ref<C>(other)) != targets.end()) {
            return;
        }
        targets.emplace_back(other);
        onEnter.Invoke(&other);
    }

    // Reports the exit even of a collider that never entered.
    template <class C, class E>
    static void Exit(std::vector<engine::Ref<C>>& targets, C& other, E& onExit) {
        const auto found = std::find(targets.begin(), targets.end(), engine::Ref<C>(other));
        if (found != targets.end()) {
            targets.erase(found);
        }
        onExit.Invoke(&other);
    }

    template <class C>
    static bool IsEmpty(std::vector<engine::Ref<C>>& targets) {
        std::erase_if(targets, [](const engine::Ref<C>& target) { return !target; });
        return targets.empty();
    }
};

} // namespace vyr
