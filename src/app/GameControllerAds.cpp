// The one rewarded-video flow: every placement asks here, the wait overlay covers the wait, and the
// placement's reward runs once per watched video.
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "economy/PremiumCurrencyController.h"
#include "lib/EnumNames.h"
#include "lib/TextFormat.h"
#include "meta/AdRewardsController.h"
#include "services/Analytics.h"
#include "services/AnalyticsCrashlytics.h"
#include "services/IAdController.h"

#include <utility>

namespace vyr {

namespace {

// Seconds between two video requests.
constexpr float InteractionDelayRV = 1.0f;

// The test goes by the order of the enum, both ends included. Moving or inserting enumerators
// between MoneyStart and FreeLootbox changes which placements UpdateWaitForAd tries again.
bool IsRetriedPlacement(AdPlacement ad) {
    const auto value = static_cast<int>(ad);
    return value >= static_cast<int>(AdPlacement::MoneyStart) &&
           value <= static_cast<int>(AdPlacement::FreeLootbox);
}

} // namespace

// Starts a new wait. A request made too soon after the last one, or while another placement is
// waiting, is dropped without calling either callback.
void GameController::HandleAdRewardType(AdPlacement ad, IncentivizedRewardAction reward,
                                        IncentivizedRewardAction failed) {
    if (delayInteractionRV > 0.0f || adWaitingFor != AdPlacement::INVALID) {
        return;
    }
    delayInteractionRV = InteractionDelayRV;
    // Must come before the video is asked for: it sets adWaitingFor, and IncentivizedReward pays
    // only when that matches the placement.
    ShowWaitForAdScreen(ad);
    // A refusal (no video yet) leaves the overlay up: the retry plays the video once one loads.
    PlayRewardedVideo(ad, std::move(reward), std::move(failed));
}

// No failure callback is given, so closing the video early takes the overlay down and unpauses the
// game.
void GameController::RequestRewardedVideo(AdPlacement ad) {
    HandleAdRewardType(ad, RewardFor(ad), nullptr);
}

// Asks for a video within a wait that already exists. It keeps to the delay but does not test
// adWaitingFor, since UpdateWaitForAd calls it while that is set. It does not set it either, so a
// caller with no wait open would get no reward.
bool GameController::WatchRV(AdPlacement ad, IncentivizedRewardAction reward,
                             IncentivizedRewardAction failed) {
    if (delayInteractionRV > 0.0f) {
        return false;
    }
    delayInteractionRV = InteractionDelayRV;
    return PlayRewardedVideo(ad, std::move(reward), std::move(failed));
}

bool GameController::PlayRewardedVideo(AdPlacement ad, IncentivizedRewardAction reward,
                                       IncentivizedRewardAction failed) {
    IAdController* ads = AdController();
    if (ads == nullptr) {
        return false;
    }
    // The answer can come much later, so both callbacks hold a Ref and test it before they touch
    // the controller.
    const engine::Ref<GameController> self(this);
    return ads->ShowIncentivized(
        ad,
        [self, ad, reward = std::move(reward), failed = std::move(failed)](bool watched) {
            if (self) {
                self->IncentivizedReward(watched, reward, failed, ad);
            }
        },
        [self, ad](bool) {
            if (self) {
                self->IncentivizedFailed(false, ad);
            }
        });
}

void GameController::IncentivizedReward(bool success, const IncentivizedRewardAction& reward,
                                        const IncentivizedRewardAction& failed, AdPlacement ad) {
    // A close reported again after the wait ended pays nothing: one reward per watched video.
    if (adWaitingFor != ad) {
        return;
    }
    if (!success) {
        // A failure callback takes over the whole clean-up: the wait stays open unless it calls
        // HideWaitForAdScreen itself.
        if (failed) {
            failed();
        } else {
            HideWaitForAdScreen(true);
        }
        return;
    }
    // Kickstart is not reported under its own placement. If it brings the tower boost,
    // RewardKickstartTowerBoost reports TowerSpeedStart instead.
    if (ad != AdPlacement::Kickstart && adRewards) {
        adRewards->OnReward(ad);
    }
    if (reward) {
        reward();
    }
    // Some rewards have closed the wait already, and closing it again does no more than repeat the
    // steps. False leaves the pause alone, so a reward that wants the game to run must unpause it,
    // as RewardKickstart does.
    HideWaitForAdScreen(false);
    // Stops UpdateWaitForAd from asking again until ShowWaitForAdScreen clears the flag for the
    // next wait.
    succeededToGetAd = true;
}

// The wait is kept open rather than ended: with adWaitingFor set, UpdateWaitForAd can try a
// retried placement again, and HandleAdRewardType turns down other requests meanwhile.
void GameController::IncentivizedFailed(bool /*duringFetch*/, AdPlacement waitfor) {
    SetAdContext(waitfor, "Failed");
    adWaitingFor = waitfor;
    UnpauseGame();
}

void GameController::ShowWaitForAdScreen(AdPlacement type) {
    succeededToGetAd = false;
    SetAdContext(type, "Show");
    adWaitingFor = type;
    if (IAdController* ads = AdController()) {
        ads->StartWaitingForAd(AbortActionFor(type));
    }
}

// Chooses what happens when the player gives up waiting. Offline earnings and kickstart leave the
// game paused, the boss retry counts as declined, and the rest simply close the wait and unpause.
std::function<void()> GameController::AbortActionFor(AdPlacement ad) {
    const engine::Ref<GameController> self(this);
    switch (ad) {
    case AdPlacement::OfflineEarnings:
    case AdPlacement::Kickstart:
        return [self] {
            if (self) {
                self->HideWaitForAdScreen(false);
            }
        };
    case AdPlacement::RetryBoss:
        return [self] {
            if (self) {
                // The wave is taken back before the game is unpaused, so play resumes on the
                // restarted wave.
                self->DeclineRetryBossWave();
                self->HideWaitForAdScreen(true);
            }
        };
    default:
        return [self] {
            if (self) {
                self->HideWaitForAdScreen(true);
            }
        };
    }
}

void GameController::HideWaitForAdScreen(bool unpause) {
    // The placement has to be recorded before the next line resets it.
    SetAdContext(adWaitingFor, "Hide");
    adWaitingFor = AdPlacement::INVALID;
    if (unpause) {
        UnpauseGame();
    }
    IAdController* ads = AdController();
    // A wait that the ad controller has marked as failed is not stopped from here.
    if (ads != nullptr && !ads->FailedWaitingForAd()) {
        ads->StopWaitingForAd();
    }
}

// Plays the video for an open wait as soon as one is available. It does nothing once a reward was
// paid, and nothing for placements outside the retried range.
void GameController::UpdateWaitForAd() {
    IAdController* ads = AdController();
    if (ads == nullptr || !ads->IsWaitingForAd() || ads->FailedWaitingForAd() || succeededToGetAd ||
        !ads->IsIncentivizedAvailable() || !IsRetriedPlacement(adWaitingFor)) {
        return;
    }
    // The reward is looked up again from the placement, so a custom callback passed to
    // HandleAdRewardType is not used on a retry. The delay in WatchRV spaces the attempts when
    // this is called often.
    WatchRV(adWaitingFor, RewardFor(adWaitingFor), nullptr);
}

// One key is overwritten each time, so a crash report carries the last step of the flow, for
// example "Kickstart Show".
void GameController::SetAdContext(AdPlacement placement, const std::string& additional) const {
    AnalyticsCrashlytics::SetKeyValue("AdState",
                                      TextFormat::Format("{0} {1}", EnumNameOrNumber(placement), additional));
}

// True means the caller must not go on. False also starts the delay, so this is not a plain query:
// a second call straight after it returns true.
bool GameController::HandleDelayRVReset() {
    if (delayInteractionRV > 0.0f || adWaitingFor != AdPlacement::INVALID) {
        return true;
    }
    delayInteractionRV = InteractionDelayRV;
    return false;
}

// The one table from placement to reward, used by the first request and by the retry alike. A
// placement without a case gets nullptr, and its video then runs no reward method.
GameController::IncentivizedRewardAction GameController::RewardFor(AdPlacement ad) {
    const engine::Ref<GameController> self(this);
    auto bind = [self](void (GameController::*operation)()) -> IncentivizedRewardAction {
        return [self, operation] {
            if (self) {
                (self.get()->*operation)();
            }
        };
    };
    switch (ad) {
    case AdPlacement::MoneyStart:
        return bind(&GameController::RewardMoneyBonus);
    case AdPlacement::MoneyExtend:
        return bind(&GameController::RewardExtendMoneyBonus);
    case AdPlacement::TowerSpeedStart:
        return bind(&GameController::RewardTowerSpeedBonus);
    case AdPlacement::TowerSpeedExtend:
        return bind(&GameController::RewardExtendTowerSpeedBonus);
    case AdPlacement::OfflineEarnings:
        return bind(&GameController::RewardOfflineEarningsDouble);
    case AdPlacement::RetryBoss:
        return bind(&GameController::RewardRetryBossWave);
    case AdPlacement::Kickstart:
        return bind(&GameController::RewardKickstart);
    case AdPlacement::ExtraCard:
        return bind(&GameController::RewardExtraLootboxCard);
    case AdPlacement::FreeLootbox:
        return bind(&GameController::RewardLootboxRV);
    case AdPlacement::Moneybag:
        return bind(&GameController::RewardMoneyBag);
    case AdPlacement::RouletteBag:
        return bind(&GameController::RewardRouletteBag);
    case AdPlacement::MediumCurrencyBag:
        return bind(&GameController::RewardMediumCurrencyBag);
    default:
        return nullptr;
    }
}

void GameController::AcceptRetryBossWave() {
    RequestRewardedVideo(AdPlacement::RetryBoss);
}

void GameController::ReceiveExtraLootboxCard(IncentivizedRewardAction onSuccess) {
    Analytics::LogRV(RVLogType::Shown, AdPlacement::ExtraCard, -1);
    // Kept in a field because the reward table binds only methods without arguments;
    // RewardExtraLootboxCard calls it after the video.
    OnLootboxExtraRVSuccessCallback = std::move(onSuccess);
    RequestRewardedVideo(AdPlacement::ExtraCard);
}

void GameController::AcceptLootboxRV() {
    RequestRewardedVideo(AdPlacement::FreeLootbox);
}

// The overlay is not closed here: IncentivizedReward does that right after this returns.
void GameController::RewardRetryBossWave() {
    FinishWatchingAd();
    if (infoBox) {
        infoBox->HideRetryBossInfo();
    }
    if (levelManager) {
        levelManager->RetryBossWave();
    }
    Analytics::LogRV(RVLogType::Used, AdPlacement::RetryBoss, -1);
    UnpauseGame();
}

void GameController::DeclineRetryBossWave() {
    if (infoBox) {
        infoBox->HideRetryBossInfo();
    }
    RestartInvasion();
    // The level manager takes the wave back once more (the stage already repeats the wave before the
    // boss, so no counter moves) and prepares the next wave.
    if (levelManager) {
        levelManager->RestartInvasion();
    }
}

void GameController::RewardExtraLootboxCard() {
    // The wait is closed first, so the callback below runs with the overlay gone and the game
    // unpaused.
    HideWaitForAdScreen(true);
    Analytics::LogRV(RVLogType::Used, AdPlacement::ExtraCard, -1);
    lastRVShown = AdPlacement::ExtraCard;
    FinishWatchingAd();
    if (OnLootboxExtraRVSuccessCallback) {
        OnLootboxExtraRVSuccessCallback();
    }
}

void GameController::RewardLootboxRV() {
    HideWaitForAdScreen(true);
    lastRVShown = AdPlacement::FreeLootbox;
    if (premium) {
        premium->ReceiveRVLootbox();
    }
    Analytics::LogRV(RVLogType::Used, AdPlacement::FreeLootbox, -1);
}

} // namespace vyr
