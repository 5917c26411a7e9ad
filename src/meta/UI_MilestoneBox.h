#pragma once

#include "engine/Ref.h"
#include "game/IUI_MilestoneBox.h"
#include "game/TournamentSettings.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Image;
} // namespace engine

namespace vyr {

class SetTextCore;
class TournamentController;
class UI_Leaderboard;

// One wave milestone of the leaderboard's strip: the wave that unlocks it, its reward, and a tap that
// collects it once unlocked.
class UI_MilestoneBox : public IUI_MilestoneBox {
public:
    static constexpr const char* ClickableFlag = "Clickable";
    static constexpr const char* UnlockedFlag = "Unlocked";
    static constexpr const char* ClaimedFlag = "Claimed";

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> silhouette;
    engine::Ref<SetTextCore> onSetWave;
    engine::Ref<SetTextCore> onSetGems;
    engine::Ref<engine::GameObject> wave;
    engine::Ref<engine::GameObject> checkMark;
    std::string gemIcon;
    std::string iconBackground;
    std::string silhouetteBackground;
    std::string activeBackground;
    std::string mediumCurrencyIcon;
    engine::Ref<engine::Animator> animator;
    int waveID = 0;
    int milestoneID = 0;
    TournamentSettings::WaveReward reward;
    engine::Ref<UI_Leaderboard> leaderboard;

    using GameBehaviour::Initialize;
    void Initialize(UI_Leaderboard& parent, int unlockWave, int id,
                    const TournamentSettings::WaveReward& waveReward);
    // Each opening: the animator's flags from the milestone's state; the first showing of an unlock marks
    // it shown and points the milestone hint at the box.
    void OnShow();
    // The box's button: collects an unlocked, unclaimed milestone.
    void Click();
    // Unlocked and not yet claimed: a tap collects it.
    bool IsClaimable() const;
    void UpdateRewardTypeVisuals();
    void UpdateInteractionVisuals();

protected:
    void OnInitialize() override;

private:
    TournamentController* Tournament() const;
    void SetFlag(const char* flag, bool value);
    // Pays the reward; false when there was nothing to pay it with (no ally to draw).
    bool Grant();
};

} // namespace vyr
