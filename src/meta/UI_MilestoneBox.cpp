/*
 * Draws one tournament milestone and pays its reward when the player taps it. Initialize copies
 * the wave, id and reward into the box, and the visuals are built from those copies. Whether the
 * milestone is unlocked, shown or claimed is not kept here: it is read from the
 * TournamentController by milestoneID at each refresh, and OnShow and Click write their marks back
 * there. The reward type steers three switches, for the look, the background and the payment, so a
 * new type needs a case in each. Click must grant before it marks the milestone claimed, and save
 * last.
 */
#include "meta/UI_MilestoneBox.h"

#include "cards/CardController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/UI_TargetedParticles.h"
#include "lib/DevLog.h"
#include "lib/SetTextCore.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/UI_Leaderboard.h"
#include "tutorial/TutorialController.h"

namespace vyr {

namespace {

// An unset reference is skipped, so a box can be laid out without this part.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the whole object that holds the image, not just the image component.
void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->gameObject().SetActive(shown);
    }
}

} // namespace

// Null when there is no game controller or it has no tournament. A non-null result therefore also
// proves gameController is set, and OnShow, Click and Grant rely on that when they use it
// unchecked.
TournamentController* UI_MilestoneBox::Tournament() const {
    return gameController ? gameController->tournament.get() : nullptr;
}

void UI_MilestoneBox::Initialize(UI_Leaderboard& parent, int unlockWave, int id,
                                 const TournamentSettings::WaveReward& waveReward) {
    // The fields are filled before the inherited Initialize is called, because OnInitialize draws
    // from reward, waveID and milestoneID.
    waveID = unlockWave;
    milestoneID = id;
    reward = waveReward;
    leaderboard = parent;
    // The cast picks the inherited overload that takes a GameBehaviour.
    Initialize(static_cast<GameBehaviour&>(parent));
}

void UI_MilestoneBox::OnInitialize() {
    UpdateRewardTypeVisuals();
    UpdateInteractionVisuals();
}

void UI_MilestoneBox::UpdateRewardTypeVisuals() {
    // Icon and silhouette exclude each other: an ally shows only the silhouette, any other type
    // only the icon.
    const bool ally = reward.type == TournamentRewardType::Ally;
    ShowImage(icon, !ally);
    ShowImage(silhouette, ally);
    if (onSetGems) {
        // Every reward but an ally says what it is: an amount with its unit, or the box's name.
        onSetGems->gameObject().SetActive(reward.ShowAmount() || reward.type == TournamentRewardType::Chest);
    }
    switch (reward.type) {
    case TournamentRewardType::Gems:
    case TournamentRewardType::MediumCurrency:
        if (icon) {
            icon->sprite = reward.type == TournamentRewardType::Gems ? gemIcon : mediumCurrencyIcon;
        }
        if (onSetGems) {
            const char* unit = reward.type == TournamentRewardType::Gems ? " gems" : " coins";
            // An amount of 250 reads "250 gems" or "250 coins".
            onSetGems->SetTextNoFormat(std::to_string(reward.amount) + unit);
        }
        break;
    case TournamentRewardType::Chest:
        if (icon && gameController && gameController->artSettings) {
            const LootBoxVisuals& visuals = gameController->artSettings->lootboxes;
            const std::string& own = visuals.Get(reward.lootbox).icon;
            // A chest whose art entry has no icon borrows the gift box's; the name below has no
            // such fallback.
            icon->sprite = own.empty() ? visuals.gift.icon : own;
        }
        if (onSetGems && gameController && gameController->artSettings) {
            onSetGems->SetTextNoFormat(gameController->artSettings->lootboxes.Get(reward.lootbox).name);
        }
        break;
    case TournamentRewardType::Ally:
    case TournamentRewardType::None:
        break;
    }
}

void UI_MilestoneBox::UpdateInteractionVisuals() {
    TournamentController* tournament = Tournament();
    if (tournament == nullptr) {
        return;
    }
    const TournamentState::MilestoneState& milestone = tournament->GetMilestoneState(milestoneID);
    // The wave label and the check mark swap on shownUnlockSequence, not on claimed, so a
    // milestone whose unlock was shown carries the check mark even while its reward still waits.
    Show(wave, !milestone.shownUnlockSequence);
    Show(checkMark, milestone.shownUnlockSequence);
    if (onSetWave) {
        onSetWave->SetText(std::to_string(waveID));
    }
    if (!background) {
        return;
    }
    switch (reward.type) {
    case TournamentRewardType::Gems:
    case TournamentRewardType::Chest:
    case TournamentRewardType::MediumCurrency:
        // The active background marks a waiting reward: unlocked and unclaimed gives
        // activeBackground, while locked or already claimed gives iconBackground.
        background->sprite = milestone.unlocked && !milestone.claimed ? activeBackground : iconBackground;
        break;
    case TournamentRewardType::Ally:
        // An ally's background stays the same whatever the milestone's state.
        background->sprite = silhouetteBackground;
        break;
    case TournamentRewardType::None:
        break;
    }
}

void UI_MilestoneBox::SetFlag(const char* flag, bool value) {
    if (animator) {
        animator->SetBool(flag, value);
    }
}

void UI_MilestoneBox::OnShow() {
    TournamentController* tournament = Tournament();
    if (tournament == nullptr) {
        return;
    }
    const TournamentState::MilestoneState milestone = tournament->GetMilestoneState(milestoneID);
    // A milestone just unlocked sets Clickable and Unlocked true and Claimed false. Once its
    // unlock is marked shown, the next opening sets Unlocked false but keeps Clickable true until
    // the reward is claimed.
    const bool unlockShows = milestone.unlocked && !milestone.shownUnlockSequence;
    SetFlag(ClickableFlag, milestone.unlocked && !milestone.claimed);
    SetFlag(UnlockedFlag, unlockShows);
    SetFlag(ClaimedFlag, milestone.unlocked && milestone.claimed);
    if (!unlockShows) {
        return;
    }
    // Everything from here on belongs to the first showing of an unlock, so the tutorial can start
    // from this box only then, and only while it is not completed.
    tournament->SetMilestoneUnlockShown(milestoneID);
    TutorialController* tutorial = gameController->tutorialController.get();
    if (tutorial != nullptr && !tutorial->CompletedMilestoneTutorial()) {
        tutorial->StartMilestones(*this);
    }
}

bool UI_MilestoneBox::IsClaimable() const {
    TournamentController* tournament = Tournament();
    // A negative id is answered here, before it can be used to look up a state.
    if (tournament == nullptr || milestoneID < 0) {
        return false;
    }
    const TournamentState::MilestoneState& milestone = tournament->GetMilestoneState(milestoneID);
    return milestone.unlocked && !milestone.claimed;
}

void UI_MilestoneBox::Click() {
    TournamentController* tournament = Tournament();
    if (tournament == nullptr) {
        return;
    }
    const TournamentState::MilestoneState milestone = tournament->GetMilestoneState(milestoneID);
    // A tap on a locked or already claimed box ends here, before the sound, the tutorial and the
    // payment.
    if (!milestone.unlocked || milestone.claimed) {
        return;
    }
    PlayButtonSound();
    TutorialController* tutorial = gameController->tutorialController.get();
    // The tutorial ends before the grant, so it is over even when Grant finds no ally to draw.
    if (tutorial != nullptr && !tutorial->CompletedMilestoneTutorial()) {
        tutorial->EndMilestones();
    }
    // A failed grant leaves the milestone unclaimed, so the player can tap again later.
    if (!Grant()) {
        return;
    }
    // The mark has to be set before UpdateInteractionVisuals, which reads the state again to
    // choose the background.
    tournament->SetMilestoneClaimed(milestoneID);
    SetFlag(ClaimedFlag, true);
    UpdateInteractionVisuals();
    // The claimed mark is saved with what it paid, so a restart neither pays twice nor loses the reward.
    gameController->Save();
}

bool UI_MilestoneBox::Grant() {
    switch (reward.type) {
    case TournamentRewardType::Gems:
        if (gameController->premium) {
            gameController->premium->GainPremiumCurrency(BigValue(static_cast<double>(reward.amount)),
                                                         ResourceItemType::EventLoot, "EventLoot", false);
        }
        if (leaderboard) {
            // The currency text is fetched after the gain, so that it can include the new gems.
            leaderboard->UpdatePremiumCurrency(gameController->PremiumCurrencyString());
            if (UI_TargetedParticles* particles = leaderboard->ParticlesHardCurrency()) {
                particles->Fire(transform().position(), leaderboard->PremiumCurrencyParticleTarget());
            }
        }
        return true;
    case TournamentRewardType::Chest:
        if (leaderboard) {
            leaderboard->Close();
        }
        if (gameController->playerController) {
            gameController->playerController->AddLootbox(reward.lootbox);
        }
        return true;
    case TournamentRewardType::Ally: {
        CardController* cards = gameController->cardController.get();
        // The draw comes before anything is changed: without an ally the leaderboard stays open
        // and no card is added. A missing card controller counts as no ally.
        const CardID ally = cards != nullptr ? cards->GetRandomAllyID() : CardID::INVALID;
        if (ally == CardID::INVALID) {
            DevLog::LogWarning(this,
                               "[Tournament] No ally to draw for milestone " + std::to_string(milestoneID));
            return false;
        }
        cards->AddCard(ally);
        if (leaderboard) {
            leaderboard->Close();
        }
        // The unlock is pushed to the info box only after the card has been added and the
        // leaderboard closed.
        if (gameController->infoBox) {
            gameController->infoBox->PushAllyUnlock(ally);
        }
        return true;
    }
    case TournamentRewardType::MediumCurrency:
        if (gameController->mediumCurrency) {
            gameController->mediumCurrency->GainCurrency(BigValue(static_cast<double>(reward.amount)),
                                                         MediumCurrencySource::EventMilestone,
                                                         std::to_string(milestoneID));
        }
        if (leaderboard) {
            if (UI_TargetedParticles* particles = leaderboard->ParticlesMediumCurrency()) {
                particles->Fire(transform().position(), leaderboard->MediumCurrencyParticleTarget());
            }
        }
        return true;
    case TournamentRewardType::None:
        // No reward still counts as granted, so Click goes on to mark the milestone claimed.
        return true;
    }
    // Reached only by a value that none of the cases names.
    return true;
}

} // namespace vyr
