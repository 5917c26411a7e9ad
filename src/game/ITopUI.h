#pragma once

#include "engine/Ref.h"
#include "game/ControllerRef.h"
#include "game/GameBehaviour.h"
#include "lib/AnimatorParameter.h"

#include <vector>

namespace engine {
class Animator;
class RectTransform;
} // namespace engine

namespace vyr {

class GoalUI;
class IWorldMapButton;
class StageScript;
class TopUIGroup;
class TowerController;
class WorldMapButton;

// The top bar as the subsystems see it: the pieces they point at or play (the world-map button, the goal,
// the boss chest, the boss-retry hint), the wave icons and what the bar shows, and the refreshes they ask
// for. The top bar of app/ fills it.
class ITopUI : public GameBehaviour {
public:
    // The arrow reaches the whole button, which app/ and the tests read; the subsystems take context().
    ControllerRef<WorldMapButton, IWorldMapButton> worldMapButton;
    engine::Ref<GoalUI> goalUI;
    engine::Ref<engine::Animator> bossChestAppearAnimator;
    AnimatorParameter bossChestAppearTrigger{"Appear"};
    engine::Ref<engine::RectTransform> tutorialBossRetry;
    // One icon per wave of the invasion.
    std::vector<engine::Ref<TopUIGroup>> groups;
    // The game's active stage and tower pool; set by the game controller.
    engine::Ref<StageScript> stage;
    engine::Ref<TowerController> towerController;

    virtual bool IsBossFightEasy() const = 0;
    virtual void UpdateWaveGroupsActiveness() = 0;
    virtual void AnimateBarAndUpdateWaveGroups() = 0;
    virtual void UpdateFightBossButtonVisibility() = 0;
};

} // namespace vyr
