#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace vyr {

class EnemySplashController;
class SplashScript;

// The small and big splash pools of killed creeps.
class EnemySplashManager : public GameBehaviour {
public:
    engine::Ref<EnemySplashController> smallSplashes;
    engine::Ref<EnemySplashController> bigSplashes;

    SplashScript* GetSmallSplash() const;
    SplashScript* GetBigSplash() const;
    // About half from each pool.
    SplashScript* GetRandomSplash() const;

protected:
    void OnInitialize() override;
};

} // namespace vyr
