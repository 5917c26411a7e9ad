#pragma once

#include "app/GameBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace vyr {

// The wave bar of the game screen: its indicators say that a wave starts, ends or failed.
class WaveUIController : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> waveIndicator;
    engine::Ref<engine::GameObject> bossIndicator;
    engine::Ref<engine::GameObject> waveCleared;
    engine::Ref<engine::GameObject> waveFailed;
    engine::Ref<engine::GameObject> bossCleared;

    // Any indicator active in the hierarchy; a missing one counts as not shown.
    bool AreIndicatorsVisible() const {
        for (const auto* indicator :
             {&waveIndicator, &bossIndicator, &waveCleared, &waveFailed, &bossCleared}) {
            if (*indicator && (*indicator)->activeInHierarchy()) {
                return true;
            }
        }
        return false;
    }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
