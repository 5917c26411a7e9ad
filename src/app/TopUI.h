#pragma once

#include "app/TopUIGroup.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "game/ITopUI.h"
#include "game/Theme.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace vyr {

class LevelManagerScript;
class LocalizationChange;
class SetTextCore;
class TopUIGroupBar;
class UIFillbar;

// The top bar: one icon per wave of the invasion and of the next one, the stage progression, and the
// fight-boss button while the stage repeats the wave before a failed boss.
class TopUI : public ITopUI {
public:
    engine::Ref<TopUIGroupBar> groupBar;
    engine::Ref<engine::Transform> spawnNodeGroups;
    engine::Ref<engine::RectTransform> fightBossButtonTransform;
    engine::Ref<engine::GameObject> fightBossDifficultyBadge;
    engine::Ref<SetTextCore> fightBossDifficultyText;
    engine::Ref<engine::Animator> bossFightAnimator;
    engine::Ref<UIFillbar> stageProgression;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Image> stageProgressionBarImage;
    engine::Ref<engine::Image> safeSpaceImage;
    engine::Ref<engine::Image> safeSpaceEdgeImage;
    // The wave icon every icon is made from.
    engine::Prefab waveGroupTemplate;
    std::string bossDifficultyHard = "BossDifficultyHard";
    std::string bossDifficultyImpossible = "BossDifficultyImpossible";
    std::vector<engine::Ref<TopUIGroup>> groupsNextRound;
    int baseWave = 0;
    // The game's level manager, beside the stage and the tower pool; set by the game controller.
    engine::Ref<LevelManagerScript> levelManager;

    bool IsBossFightEasy() const override { return isBossFightEasy_; }
    void UpdateWaveGroupsAppearance();
    void UpdateWaveGroupsActiveness() override;
    void AnimateBarAndUpdateWaveGroups() override;
    void UpdateProgression();
    void InitializeStageProgressionBar();
    void UpdateFightBossButtonVisibility() override;
    void UpdateFightBossDifficultyBadge();
    void PositionBossButton();
    void OnFightBossButtonClick();
    void TriggerBossChestAppear();
    void ApplyTheme(const Theme& theme);
    void ChangeDebugMenuState() {}

protected:
    void OnInitialize() override;
    void OnDestroy() override { StopListeningToLanguage(); }

private:
    void CreateWaveGroups();
    void DestroyWaveGroups();
    std::vector<engine::Ref<TopUIGroup>> CreateRow(int count);
    static void UpdateWaveGroup(TopUIGroup& group, int waveOneBased, TowerType resistance, bool isBoss);
    // The badge's text is localised: it is set again when the language changes.
    void ListenToLanguage();
    void StopListeningToLanguage();
    // The stage repeats the wave before its boss and the boss has not been asked for yet.
    bool FightBossButtonWanted() const;
    // Only while the fight-boss button shows: a hidden button keeps the fight from counting as easy.
    void RefreshDifficultyBadge();
    bool isBossFightEasy_ = false;
    engine::Ref<LocalizationChange> localization_;
};

} // namespace vyr
