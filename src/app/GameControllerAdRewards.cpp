// The rewards of the kickstart offer and the bonus bags: both come through the one rewarded-video flow.
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/InfoPopup.h"
#include "game/LazyScreens.h"
#include "meta/BonusPickupController.h"
#include "meta/BonusPickupUI.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "towers/TowerSpotController.h"

#include <algorithm>

namespace vyr {

namespace {

// Only a popup that is already loaded animates; one that answers no such message is left alone.
void SendToLoadedPopup(InfoScript* info, LazyScreens screen, const char* message) {
    if (info == nullptr || !info->IsScreenLoaded(screen)) {
        return;
    }
    if (InfoPopup* popup = info->ResourcedUI()->GetInstance(screen, false, false)) {
        popup->CallInvokable(message);
    }
}

} // namespace

// The choice is stored before the video is asked for, because RewardKickstart takes no argument
// and reads it from the field once the video has been watched.
void GameController::AcceptKickstart(KickstartType reward2) {
    kickstartReward2 = reward2;
    RequestRewardedVideo(AdPlacement::Kickstart);
}

// Runs when the kickstart video was watched. The player gets a base reward, towers on an event
// stage and money elsewhere, and then the second reward on top. The two can be the same kind:
// MONEYBOOST on a normal stage calls RewardKickstartMoney twice, so two payments are owed and two
// delayed calls are set. With NONE only the base reward is paid.
void GameController::RewardKickstart() {
    const KickstartType reward2 = kickstartReward2;
    StartKickstartCooldown();
    if (const vyr::AudioController* audio = AudioController()) {
        audio->PlayKickstartAwardSound();
    }
    // The popup starts its animation here, while money and towers wait for
    // delayKickstartVisualization, so that they arrive with it.
    SendToLoadedPopup(infoBox.get(), LazyScreens::Kickstart, "VisualizeKickstart");
    UnpauseGame();
    if (stageActive && stageActive->IsEventStage()) {
        RewardKickstartTowers();
    } else {
        RewardKickstartMoney();
    }
    switch (reward2) {
    case KickstartType::MONEYBOOST:
        RewardKickstartMoney();
        break;
    case KickstartType::TOWERBOOST:
        RewardKickstartTowerBoost();
        break;
    case KickstartType::PREMIUMSPOT:
        if (stageActive && stageActive->spots) {
            stageActive->spots->StartKickstartPremiumSpot();
        }
        break;
    case KickstartType::RETRYGROUP:
        if (levelManager) {
            levelManager->RetryGroupWave();
        }
        break;
    case KickstartType::TOWERS:
        RewardKickstartTowers();
        break;
    case KickstartType::NONE:
        break;
    }
    Analytics::LogKickstartRV(RVLogType::Used, reward2);
    // A retried wave group plays on; every other kickstart takes the lost wave back.
    if (reward2 != KickstartType::RETRYGROUP && levelManager) {
        levelManager->RestartInvasion();
    }
    // Cleared last, so that an old choice cannot be paid by a later kickstart.
    kickstartReward2 = KickstartType::NONE;
}

// Stores the moment the cooldown ends, not its length: a setting of 5 at game time 100 gives 100 +
// 5 * 60 = 400.
void GameController::StartKickstartCooldown() {
    // The setting is in minutes.
    cooldownKickstart =
        static_cast<float>(engine::Time::time()) + static_cast<float>(AdSettings().cooldownKickstart) * 60.0f;
}

// Declining costs the same cooldown as accepting and takes the lost wave back in the same way, but
// pays nothing.
void GameController::DeclineKickstart() {
    StartKickstartCooldown();
    if (infoBox) {
        infoBox->HideKickstart();
    }
    if (levelManager) {
        levelManager->RestartInvasion();
    }
    kickstartReward2 = KickstartType::NONE;
}

// The debt is counted before the delayed call is set, so GiveKickstartNow can pay it early. Each
// increment belongs to one DelayKickstartMoney call.
void GameController::RewardKickstartMoney() {
    ++kickstartMoneyOwed_;
    Invoke("DelayKickstartMoney", artSettings ? artSettings->delayKickstartVisualization : 0.0f);
}

void GameController::DelayKickstartMoney() {
    // Already paid when the scene was about to end.
    if (kickstartMoneyOwed_ == 0) {
        return;
    }
    --kickstartMoneyOwed_;
    // The price is worked out at payment, so it follows the state of the game after the delay.
    GainMoney(GetRoulettePrice(static_cast<float>(AdSettings().moneyBoostKickstart)));
}

void GameController::RewardKickstartTowers() {
    // Read once, so that the debt and the coroutine use the same number.
    const int count = AdSettings().towerSpawnCountKickstart;
    kickstartTowersOwed_ += count;
    StartCoroutine(
        SpawnKickstartTowers(artSettings ? artSettings->delayKickstartVisualization : 0.0f, count));
}

// Both arguments are taken by value, as the coroutine still needs them after the wait.
engine::Routine GameController::SpawnKickstartTowers(float delay, int count) {
    co_await engine::WaitForSeconds(delay);
    // The debt may have been settled during the wait. With a count of 3 and nothing owed any more,
    // min(3, 0) spawns no tower; with two batches pending and 6 owed, each takes its own 3.
    SpawnOwedKickstartTowers(std::min(count, kickstartTowersOwed_));
}

void GameController::SpawnOwedKickstartTowers(int count) {
    // The debt is taken off before the loop, so a tower is not counted as owed while it is being
    // spawned. The loop tests the stage at each step, and towers left over when there is none are
    // not owed again.
    kickstartTowersOwed_ -= count;
    for (int i = 0; i < count && stageActive; ++i) {
        stageActive->SpawnOrQueueTower();
    }
}

// Pays at once whatever is still delayed. The money calls are cancelled first, and the loop ends
// because each DelayKickstartMoney lowers the debt by one. The tower coroutines keep running, but
// find nothing owed when they wake.
void GameController::GiveKickstartNow() {
    CancelInvoke("DelayKickstartMoney");
    while (kickstartMoneyOwed_ > 0) {
        DelayKickstartMoney();
    }
    SpawnOwedKickstartTowers(kickstartTowersOwed_);
}

BigValue GameController::GetRVMoneyReward(int amount) const {
    return GetRoulettePrice(static_cast<float>(amount));
}

// Only asks for the video. RewardFor ties the placement to RewardMoneyBag, which runs after it was
// watched; the other two bags work the same way.
void GameController::AcceptMoneyBag() {
    RequestRewardedVideo(AdPlacement::Moneybag);
}

void GameController::AcceptRouletteBag() {
    RequestRewardedVideo(AdPlacement::RouletteBag);
}

void GameController::AcceptMediumCurrencyBag() {
    RequestRewardedVideo(AdPlacement::MediumCurrencyBag);
}

// The pointer is borrowed from the level manager and is null without one, so callers test it.
BonusPickupController* GameController::BonusPickups() const {
    return levelManager ? levelManager->bonusPickupController.get() : nullptr;
}

void GameController::RewardMoneyBag() {
    GainMoney(GetRVMoneyReward(GameSettings().MoneyBagReward()));
    FinishBagReward(LazyScreens::MoneyBagUI, &BonusPickupController::OnMoneyBagRewarded,
                    AdPlacement::Moneybag);
}

// No money is added here, unlike RewardMoneyBag: the bonus pickup controller is told through the
// member pointer and takes it from there.
void GameController::RewardRouletteBag() {
    FinishBagReward(LazyScreens::RouletteBagUI, &BonusPickupController::OnRouletteBagRewarded,
                    AdPlacement::RouletteBag);
}

void GameController::RewardMediumCurrencyBag() {
    FinishBagReward(LazyScreens::MediumCurrencyBagUI, &BonusPickupController::OnMediumCurrencyBagRewarded,
                    AdPlacement::MediumCurrencyBag);
}

// The common end of the three bags, which differ only in the popup, the controller method to tell
// and the placement to log. The controller is told even when the popup is not loaded.
void GameController::FinishBagReward(LazyScreens popup, void (BonusPickupController::*tell)(),
                                     AdPlacement placement) {
    if (infoBox && infoBox->IsScreenLoaded(popup)) {
        // The cast gives null both for no instance and for a popup of another class, so one test
        // covers the two.
        if (auto* page =
                dynamic_cast<BonusPickupUI*>(infoBox->ResourcedUI()->GetInstance(popup, false, false))) {
            page->VisualizeReward();
        }
    }
    UnpauseGame();
    if (BonusPickupController* pickups = BonusPickups()) {
        (pickups->*tell)();
    }
    Analytics::LogRV(RVLogType::Used, placement, -1);
}

} // namespace vyr
