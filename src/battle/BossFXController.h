#pragma once

#include "engine/Color.h"
#include "game/GameBehaviour.h"

namespace vyr {

class PathListScript;
class UI_BossFX;

// The boss-wave visuals the level manager calls: the in-game overlay and the tint of the stage's paths.
class BossFXController : public GameBehaviour {
public:
    engine::Color pathColorOverride = engine::Color::red();

    void OnBossStage();
    void OnBossDefeated();
    void OnPlayerLost();
    // The in-game menu's overlay; none without one.
    UI_BossFX* UI() const;
    // The stage's current path; none without a stage.
    PathListScript* Path() const;

protected:
    void OnInitialize() override {}

private:
    // The overlay's end of the boss wave, and the paths' own colours back.
    void EndBoss(void (UI_BossFX::*overlayStep)());
};

} // namespace vyr
