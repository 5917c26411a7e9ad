/*
 * Shows the player's final place with its lootboxes and settles the claim when the page closes.
 * OpenPage calls GenerateRewards for the text and icons, then starts the particles. Claim only
 * guards the button and passes on to Close, where the claiming happens, so leaving the page by
 * another route through Close claims as well. Close hands the claim to the active event stage if
 * there is one, and to the tournament otherwise.
 */
#include "meta/UI_TournamentRewards.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IEventStageCore.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/ISaveController.h"
#include "lib/SetTextCore.h"
#include "meta/TournamentController.h"

#include <string>

namespace vyr {

namespace {

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

// The object is activated before Play is called; hiding it only deactivates it.
void ShowAndPlay(engine::ParticleSystem* particles, bool shown) {
    Show(particles, shown);
    if (particles != nullptr && shown) {
        particles->Play();
    }
}

} // namespace

void UI_TournamentRewards::OpenPage() {
    // Arms the claim button again for this opening; Claim disarms it.
    canClaim = true;
    InfoPopup::OpenPage();
    TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    const TournamentSettings::TournamentRewardData* kept = tournament ? tournament->GetReward() : nullptr;
    reward = kept ? std::optional(*kept) : std::nullopt;
    GenerateRewards();
    ShowAndPlay(confettiParticle.get(), true);
    const int rank = tournament ? tournament->PlayerRank() : 0;
    // Rank 3 still counts as podium and rank 4 does not. Without a tournament the rank is 0, which
    // fails the lower bound.
    const bool podium = rank >= 1 && rank <= 3;
    for (engine::ParticleSystem* particles :
         {starsParticle.get(), podiumParticleL.get(), podiumParticleR.get()}) {
        ShowAndPlay(particles, podium);
    }
}

void UI_TournamentRewards::GenerateRewards() {
    const TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    const int rank = tournament ? tournament->PlayerRank() : 0;
    if (txtRank) {
        txtRank->SetText(rank);
    }
    const TournamentSettings::TournamentRewardData* place = GameSettings().Tournaments().GetReward(rank);
    // The table's entry is copied, so the page holds its own value; a rank without an entry leaves
    // the reward empty.
    reward = place ? std::optional(*place) : std::nullopt;
    if (reward) {
        const std::string& icon = ArtSettings().lootboxes.Get(reward->lootbox.lootbox).bigIcon;
        // Art without a big icon leaves the sprite that is already there.
        if (lootboxIcon && !icon.empty()) {
            lootboxIcon->sprite = icon;
        }
        if (txtRewardCount) {
            // The boxes by name, as the art names them: "2 x Beginner Chest".
            const std::string& name = ArtSettings().lootboxes.Get(reward->lootbox.lootbox).name;
            txtRewardCount->SetTextNoFormat(std::to_string(reward->lootbox.amount) + " \u00D7 " + name);
        }
    } else if (txtRewardCount) {
        txtRewardCount->SetTextNoFormat("No reward for this place");
    }
    // Exactly one of the two icons is asked for, depending on whether the place has a reward.
    Show(lootboxIcon.get(), reward.has_value());
    Show(noRewardIcon.get(), !reward.has_value());
}

void UI_TournamentRewards::Claim() {
    // Checked before canClaim is cleared, so a press while the page may not close yet does not use
    // up the claim.
    if (!AllowedToClose() || !canClaim) {
        return;
    }
    canClaim = false;
    Close();
}

void UI_TournamentRewards::Close() {
    if (!AllowedToClose()) {
        return;
    }
    TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    if (tournament != nullptr && tournament->CalculateState() == TournamentController::ActivityState::Ended) {
        // The cast gives null both when no stage is active and when the active one is not an event
        // stage; either way the tournament accepts the reward itself.
        auto* eventStage = dynamic_cast<IEventStageCore*>(gameController->stageActive.context());
        if (eventStage != nullptr) {
            eventStage->ClaimRewards();
        } else {
            // The stage just played, named by the ended tournament, not by the next one.
            const std::string* played = tournament->CurrentTournament()
                                            ? GameSettings().Tournaments().GetEventStageName(
                                                  tournament->CurrentTournament()->StageType())
                                            : nullptr;
            // Deleted first, so the claim's save holds the deletion too.
            if (played != nullptr && !played->empty()) {
                SaveGame().DeleteKey(*played);
            }
            tournament->AcceptReward();
        }
    }
    // Outside the Ended state nothing is claimed, and the page simply closes.
    InfoPopup::Close();
}

} // namespace vyr
