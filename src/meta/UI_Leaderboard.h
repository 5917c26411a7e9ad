#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/InfoPopup.h"
#include "meta/TournamentController.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class HorizontalLayoutGroup;
class ParticleSystem;
class RectTransform;
class ScrollRect;
class Transform;
class VerticalLayoutGroup;
} // namespace engine

namespace vyr {

class SetTextCore;
class UI_Contestant;
class UI_MilestoneBox;

// The running tournament's board: one row per contestant in rank order with the reward of each place,
// the player's own row over the list (clamped to its edges), the time left, the wave progress, the two
// balances and the strip of wave milestone boxes. A changed rank plays once: the player's row grows,
// travels from the old place to the new one while the list scrolls along, and shrinks back.
class UI_Leaderboard : public InfoPopup {
public:
    engine::Ref<SetTextCore> txtPremiumCurrency;
    engine::Ref<SetTextCore> txtMediumCurrency;
    // The list's scroll view (its rectangle is the viewport), its content and layout.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::VerticalLayoutGroup> contentLayout;
    engine::Ref<SetTextCore> txtTimeLeft;
    engine::Ref<SetTextCore> txtUnit;
    // The wave progress bar listens: a fraction from 0 to 1.
    engine::DesignerEvent<float> onSetWaveProgression;
    engine::Ref<engine::RectTransform> playerTracker;
    engine::Ref<UI_Contestant> playerAlwaysVisible;
    std::vector<engine::Ref<UI_Contestant>> contestants;
    std::vector<engine::Ref<UI_MilestoneBox>> milestones;
    engine::Ref<engine::HorizontalLayoutGroup> milestoneLayout;
    engine::Ref<engine::ScrollRect> milestoneScrollRect;
    engine::Ref<engine::RectTransform> milestoneContent;
    // The templates of a row and a box, and their sizes.
    engine::Prefab contestantTemplate;
    engine::Vector2 contestantTemplateSize;
    engine::Prefab milestoneTemplate;
    engine::Vector2 milestoneTemplateSize;
    engine::Ref<UI_Contestant> playerInContent;
    engine::Ref<engine::ParticleSystem> playerPoof;
    bool isBusyAnimating = false;
    bool isBusyMoving = false;
    float entryHeight = 0.0f;
    float milestoneEntryWidth = 0.0f;
    float scrollViewportHeight = 0.0f;
    float milestoneViewportWidth = 0.0f;

    // Where the rank-change sequence scrolls the list, decided before it runs.
    struct RankChangePlan {
        float start = 0.0f;
        float end = 0.0f;
        bool scrollAlong = false;
        // The player rose.
        bool poof = false;
    };
    static RankChangePlan PlanRankChange(int oldRank, int newRank, float entryHeight, float viewportHeight,
                                         float contentHeight);
    // At least 20 boxes, and always two past the first locked one.
    static int MilestoneCount(int firstLockedMilestone);
    // The waves reached over the next milestone's wave, from 0 to 1; 1 when the next milestone is at wave
    // 0 or below.
    static float WaveProgressFraction(int wavesReached, int nextMilestoneWave);

    bool IsBusyAnimating() const { return isBusyAnimating; }
    engine::Transform* PremiumCurrencyParticleTarget() const;
    engine::Transform* MediumCurrencyParticleTarget() const;

    void OpenPage() override;
    void HandleUpdate() override;
    void Close() override;
    bool AllowedToClose() const override;

    // The rows already under the list content become the row list (an editing aid).
    void FindSceneLinks();
    void GenerateLeaderboard();
    void GenerateMilestones();
    void UpdateLeaderboard();
    void UpdateLeaderboardContestants(const std::vector<TournamentController::ContestantScore>& rows);
    void ShowOldLeaderboard(std::vector<TournamentController::ContestantScore> rows, int oldPlayerPosition);
    void UpdateWaveProgression();
    void UpdatePlayerTrackerPosition();
    void UpdatePlayerTrackerPosition(engine::Vector3 target);
    void UpdateBoardContentSize(float height);
    void UpdateMilestoneContentSize(float width);
    void UpdatePremiumCurrency(const std::string& text);
    void OnMediumCurrencyChanged(const std::string& text);
    // The content's vertical scroll (0 at the top).
    float ContentPosition() const;
    void SetContentPosition(float y);

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void StopListening();
    TournamentController* Tournament() const;
    UI_Contestant& CreateContestant();
    UI_MilestoneBox& CreateMilestone();
    void CenterMilestoneStrip(int index);
    // Rebuilds the layouts at once, so the rows stand where the sequence reads them.
    void LayOut();
    engine::Routine RankChangeSequence(std::vector<TournamentController::ContestantScore> rows, int newRank,
                                       int oldRank);

    bool listening_ = false;
};

} // namespace vyr
