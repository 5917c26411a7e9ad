// The money and tower-speed boosts. Both are permanent: always on at the top of their extension
// ladder; the timers still run so that the bonus bar and the saved counters stay meaningful.
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "battle/StageScript.h"
#include "economy/TimelineIAP.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/AchievementController.h"
#include "meta/AdRewardsController.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusUIController.h"
#include "meta/TowerBonusOverview.h"
#include "services/Analytics.h"
#include "services/IAdController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <numeric>

namespace vyr {

namespace {

void SetShown(const engine::Ref<BonusButtonScript>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

// The start value must be a float: with a plain 0 the sum would be cut to a whole number at each
// step.
float Sum(const std::vector<float>& ladder) {
    return std::accumulate(ladder.begin(), ladder.end(), 0.0f);
}

// The empty case is tested because back() on an empty vector is undefined.
float Top(const std::vector<float>& ladder) {
    return ladder.empty() ? 0.0f : ladder.back();
}

} // namespace

// An index outside the ladder gives the nearest end: with four entries, 7 reads entry 3 and -1
// reads entry 0. The empty case must be handled first, as clamp would otherwise get an upper bound
// of -1, below its lower one.
float GameController::LadderEntry(const std::vector<float>& ladder, int index) {
    if (ladder.empty()) {
        return 0.0f;
    }
    return ladder[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(ladder.size()) - 1))];
}

// There are two ways in: any stage after the first, or enough waves cleared once the first
// tutorial steps are done.
bool GameController::BoostersUnlocked() const {
    return (stageActive && !stageActive->IsFirstStage()) ||
           (tutorialController && tutorialController->CompletedFirstSteps() && achievements &&
            achievements->CountWavesCleared() >= AdSettings().waveUnlockBoosters);
}

// Shows the two boost buttons when they unlock, hides them while locked, and then runs both
// timers. The didShow flags make the first display happen once for each unlock.
void GameController::UpdateRV() {
    BonusUIController* bar = BonusDisplay();
    if (BoostersUnlocked()) {
        // Once both are shown nothing waits for the info delay or the banners (only reads decide it).
        const bool waiting = !didShowBonusMoney || !didShowBonusTowerSpeed;
        const bool infoOver = waiting && stageActive && stageActive->delayInfo <= 0.0f;
        const bool indicators = infoOver && infoBox && infoBox->AreIndicatorsVisible();
        // The buttons wait until the info delay has run out and no banner is visible. The flags
        // stay false until then, so the next call tries again.
        if (infoOver && !indicators && bar != nullptr) {
            if (!didShowBonusMoney) {
                didShowBonusMoney = true;
                bar->EndMoneyBonus();
            }
            if (!didShowBonusTowerSpeed) {
                didShowBonusTowerSpeed = true;
                bar->EndTowerSpeedBonus();
            }
        }
    } else {
        if (bar != nullptr) {
            SetShown(bar->bonusMoney, false);
            SetShown(bar->bonusTowerSpeed, false);
        }
        // Resetting the flags lets the buttons be introduced again if the boosters unlock later.
        didShowBonusMoney = false;
        didShowBonusTowerSpeed = false;
    }
    if (bar != nullptr && bar->hyperModeMoney) {
        bar->hyperModeMoney->gameObject().SetActive(true);
    }
    // Only the timers are held back by the block; the showing and hiding above goes on.
    if (!BlockBoostTimerUpdates()) {
        UpdateBonusMoneyTimer(true);
        UpdateTowerBonusSpeedTimer(true);
    }
}

void GameController::UpdateBonusMoneyTimer(bool /*canShowBonus*/) {
    // Read once: the settings are one object for the whole run.
    const vyr::AdSettings& settings = AdSettings();
    const std::vector<float>& ladder = settings.boostTimersUsed.lengthBonusMoney;
    // There is no floor, so the timer can go below zero. That does not end the boost, because the
    // count is put back to the top on each call.
    timerBonusMoney -= engine::Time::deltaTime();
    const int top = settings.countMaximumExtensionBonus;
    BonusUIController* bar = BonusDisplay();
    if (bar != nullptr) {
        bar->StartMoneyBonus(Top(ladder));
    }
    // Set even without a bar, since the extension rewards and RecalculateBonusTimers read this
    // count.
    countExtensionBonusMoney = top;
    if (bar != nullptr) {
        // Only reads of settings and timers come between these calls.
        const BonusUIController::OverviewScope scope(*bar);
        // The bar shows the length of the whole ladder, not the time left: entries of 60, 120 and
        // 180 show 360 on every call. Only the timer fill at the end gets the running timer.
        const float shown = Sum(ladder);
        // With no overview loaded and nobody listening, only the segmented bar takes these values.
        if (bar->MoneyValuesReachOnlyTheBar(shown)) {
            // The scope object closes on this early return too.
            bar->TellMoneyBar(top, shown);
            return;
        }
        bar->UpdateMoneyBonusCombo(top);
        bar->UpdateMoneyBonusBattery(top);
        bar->UpdateMoneyBonusAmount(Top(ladder));
        bar->UpdateMoneyBonusTimer(shown);
        bar->ShowMoneyBonusTimeFill(shown);
        // It compares the fixed sum, so the warning depends on the settings and not on the time
        // left: 360 against a danger time of 30 gives false.
        bar->ShowMoneyBonusWarning(shown <= static_cast<float>(settings.lengthDangerTime));
        bar->UpdateMoneyBonusTimerFill(timerBonusMoney);
    }
}

// Works like UpdateBonusMoneyTimer, but also runs the enemy health timer. Both take the same frame
// time, so they stay in step.
void GameController::UpdateTowerBonusSpeedTimer(bool /*canShowBonus*/) {
    // Read once: the settings are one object for the whole run.
    const vyr::AdSettings& settings = AdSettings();
    const std::vector<float>& ladder = settings.boostTimersUsed.lengthBonusTowerSpeed;
    const float frameTime = engine::Time::deltaTime();
    timerBonusTowerSpeed -= frameTime;
    timerBonusEnemyHealth -= frameTime;
    const int top = settings.countMaximumExtensionBonus;
    BonusUIController* bar = BonusDisplay();
    if (bar != nullptr) {
        bar->StartTowerSpeedBonus(Top(ladder));
    }
    countExtensionBonusTowerSpeed = top;
    if (bar != nullptr) {
        // Only reads of settings and timers come between these calls.
        const BonusUIController::OverviewScope scope(*bar);
        const float shown = Sum(ladder);
        // With no overview loaded and nobody listening, only the segmented bar takes these values.
        if (bar->TowerSpeedValuesReachOnlyTheBar(shown)) {
            bar->TellTowerSpeedBar(top, shown);
            return;
        }
        bar->UpdateTowerSpeedBonusCombo(top);
        bar->UpdateTowerSpeedBonusBattery(top);
        bar->UpdateTowerSpeedBonusAmount(Top(ladder));
        bar->UpdateTowerSpeedBonusTimer(shown);
        bar->ShowTowerSpeedBonusTimeFill(shown);
        bar->ShowTowerSpeedBonusWarning(shown <= static_cast<float>(settings.lengthDangerTime));
        bar->UpdateTowerSpeedBonusTimerFill(timerBonusTowerSpeed);
    }
}

void GameController::HideWaitAndFinishWatching() {
    HideWaitForAdScreen(true);
    FinishWatchingAd();
}

void GameController::FinishWatchingAd() {
    if (BonusUIController* bar = BonusDisplay()) {
        bar->FinishWatchingAd();
    }
}

// Asks for the extend placement rather than the start one, as the boost is already running.
void GameController::AcceptMoneyBonus() {
    RequestRewardedVideo(AdPlacement::MoneyExtend);
}

void GameController::AcceptTowerSpeedBonus() {
    RequestRewardedVideo(AdPlacement::TowerSpeedExtend);
}

// Adds one more ladder step to the money timer. The step is the current count plus one, held at
// the maximum: a count of 1 with a maximum of 3 gives k = 2 and adds the third entry. The count
// field itself is not changed here.
void GameController::RewardExtendMoneyBonus() {
    HideWaitAndFinishWatching();
    const int top = AdSettings().countMaximumExtensionBonus;
    const int k = std::min(countExtensionBonusMoney + 1, top);
    BonusUIController* bar = BonusDisplay();
    if (bar != nullptr) {
        bar->UpdateMoneyBonusCombo(k);
    }
    const float added = LadderEntry(AdSettings().boostTimersUsed.lengthBonusMoney, k);
    timerBonusMoney += added;
    if (bar != nullptr) {
        bar->ExtendMoneyBonus(added);
    }
    if (k == top) {
        DevLog::Log(this, "{0} > {1}", timerBonusMoney + added, added);
    }
    Analytics::LogRV(RVLogType::Used, AdPlacement::MoneyExtend, k);
    if (bar != nullptr) {
        // The battery counts from one while the ladder counts from zero, so step 2 shows as 3.
        bar->UpdateMoneyBonusBattery(k + 1);
    }
    UnpauseGame();
    RecalculateNextBonusTimers();
}

void GameController::RewardExtendTowerSpeedBonus() {
    if (tutorialController) {
        tutorialController->SetTowerSpeedTutorialCompleted();
    }
    HideWaitAndFinishWatching();
    CalculateToweSpeedBonusExtension();
    Analytics::LogRV(RVLogType::Used, AdPlacement::TowerSpeedExtend, countExtensionBonusTowerSpeed);
}

// Shared by the watched extension and the kickstart tower boost. It therefore leaves the wait
// overlay to its callers, but unpauses the game itself. The step is chosen as for money and the
// count is likewise left as it was.
void GameController::CalculateToweSpeedBonusExtension() {
    const int k = std::min(countExtensionBonusTowerSpeed + 1, AdSettings().countMaximumExtensionBonus);
    BonusUIController* bar = BonusDisplay();
    if (bar != nullptr) {
        bar->UpdateTowerSpeedBonusCombo(k);
    }
    const float added = LadderEntry(AdSettings().boostTimersUsed.lengthBonusTowerSpeed, k);
    timerBonusTowerSpeed += added;
    if (bar != nullptr) {
        bar->ExtendTowerSpeedBonus(added);
    }
    UnpauseGame();
    RecalculateNextBonusTimers();
    if (bar != nullptr) {
        bar->UpdateTowerSpeedBonusBattery(k + 1);
    }
}

// Reported here because IncentivizedReward skips adRewards for the kickstart placement.
void GameController::RewardKickstartTowerBoost() {
    if (adRewards) {
        adRewards->OnReward(AdPlacement::TowerSpeedStart);
    }
    CalculateToweSpeedBonusExtension();
}

void GameController::RewardMoneyBonus() {
    HideWaitAndFinishWatching();
    // Sets the timer to the first ladder entry instead of adding to it, so any time left is
    // replaced.
    timerBonusMoney = LadderEntry(AdSettings().boostTimersUsed.lengthBonusMoney, 0);
    Analytics::LogRV(RVLogType::Used, AdPlacement::MoneyStart, 0);
    if (BonusUIController* bar = BonusDisplay()) {
        bar->StartMoneyBonus(timerBonusMoney);
        bar->UpdateMoneyBonusBattery(1);
    }
    UnpauseGame();
    RecalculateNextBonusTimers();
}

void GameController::RewardTowerSpeedBonus() {
    if (tutorialController) {
        tutorialController->SetTowerSpeedTutorialCompleted();
    }
    HideWaitAndFinishWatching();
    // Saved in the preferences, so the fact that the bonus was opened outlasts the session.
    Preferences().SetInt("OpenedTowerSpeedBonus", 1);
    Analytics::LogRV(RVLogType::Used, AdPlacement::TowerSpeedStart, 0);
    CalculateToweSpeedBonus();
}

// The start of the ladder: the timer is replaced by entry 0 and the battery shows 1, one above the
// step as elsewhere.
void GameController::CalculateToweSpeedBonus() {
    timerBonusTowerSpeed = LadderEntry(AdSettings().boostTimersUsed.lengthBonusTowerSpeed, 0);
    if (BonusUIController* bar = BonusDisplay()) {
        bar->StartTowerSpeedBonus(timerBonusTowerSpeed);
        bar->UpdateTowerSpeedBonusBattery(1);
    }
    UnpauseGame();
    RecalculateNextBonusTimers();
}

// Gives the tower speed boost for free during the tutorial, for the tutorial length instead of a
// ladder entry. Without a tutorial controller, or once the bonus has been used, it does nothing.
void GameController::GrantFTUETowerSpeedBonus(TowerBonusOverview* towerBonusOverview) {
    if (!tutorialController || tutorialController->HasUsedTowerSpeedBonus()) {
        return;
    }
    // The gift is granted once, whatever step the tutorial is at.
    tutorialController->SetTowerSpeedTutorialCompleted();
    HideWaitAndFinishWatching();
    Preferences().SetInt("OpenedTowerSpeedBonus", 1);
    const float gift = AdSettings().boostTimersUsed.tutorialTowerSpeedTime;
    // Counted as step 1, so the battery below shows 2.
    countExtensionBonusTowerSpeed = 1;
    timerBonusTowerSpeed = gift;
    if (BonusUIController* bar = BonusDisplay()) {
        bar->StartTowerSpeedBonus(gift);
        bar->UpdateTowerSpeedBonusBattery(2);
    }
    timerBonusEnemyHealth = gift;
    // Comes before the recalculation, which asks the tutorial whether its boost step is still
    // running.
    tutorialController->EndTowerBoost2(towerBonusOverview);
    UnpauseGame();
    RecalculateNextBonusTimers();
}

// Refreshes only the amounts offered for the next extension; the running timers are not touched.
// Call it after the count has its final value.
void GameController::RecalculateNextBonusTimers() {
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
}

void GameController::RecalculateMoneyBonusTimer() {
    const float next =
        LadderEntry(AdSettings().boostTimersUsed.lengthBonusMoney, std::min(countExtensionBonusMoney + 1, 3));
    DevLog::Log(this, "money: {0}", next);
    if (BonusUIController* bar = BonusDisplay()) {
        bar->UpdateMoneyBonusAmount(next);
    }
}

void GameController::RecalculateTowerBonusTimer() {
    const BoosterSettings& ladders = AdSettings().boostTimersUsed;
    // During the tower boost tutorial the gift length is shown instead of a ladder entry.
    const float next =
        tutorialController && tutorialController->IsTowerBoostTutorial()
            ? ladders.tutorialTowerSpeedTime
            : LadderEntry(ladders.lengthBonusTowerSpeed, std::min(countExtensionBonusTowerSpeed + 1, 3));
    DevLog::Log(this, "tower speed: {0}", next);
    if (BonusUIController* bar = BonusDisplay()) {
        bar->UpdateTowerSpeedBonusAmount(next);
    }
}

// Takes the time spent away off the boosts. A timer of 100 after 130 seconds away drops to -30, so
// it is set to 0, its count goes to 0 and the zero is saved; after 60 seconds, 40 are left and the
// count stays. The time stamp is not moved here, so a second call with the same stamp would take
// time off again.
void GameController::RecalculateBonusTimers() {
    const auto away = static_cast<float>(SecondsSince(lastTimeOnlineTimestamp));
    BonusUIController* bar = BonusDisplay();
    timerBonusMoney -= away;
    if (timerBonusMoney <= 0.0f) {
        timerBonusMoney = 0.0f;
        if (bar != nullptr) {
            bar->EndMoneyBonus();
        }
        countExtensionBonusMoney = 0;
        Preferences().SetInt(SAVE_MoneyBoostCounter, 0);
    }
    // Follows the expiry check, so that the bar gets the count after a possible reset.
    if (bar != nullptr) {
        bar->RecalculateMoneyBonus(countExtensionBonusMoney);
        bar->UpdateMoneyBonusCombo(countExtensionBonusMoney);
        bar->UpdateMoneyBonusBattery(countExtensionBonusMoney);
    }
    timerBonusTowerSpeed -= away;
    // Has no count and no lower limit here, so it may go below zero.
    timerBonusEnemyHealth -= away;
    if (timerBonusTowerSpeed <= 0.0f) {
        timerBonusTowerSpeed = 0.0f;
        if (bar != nullptr) {
            bar->EndTowerSpeedBonus();
        }
        countExtensionBonusTowerSpeed = 0;
        Preferences().SetInt(SAVE_TowerSpeedBoostCounter, 0);
    }
    if (bar != nullptr) {
        bar->RecalculateTowerBonus(countExtensionBonusTowerSpeed);
        bar->UpdateTowerSpeedBonusCombo(countExtensionBonusTowerSpeed);
        bar->UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed);
    }
}

double GameController::SecondsSince(DateTime then) const {
    // The stamp is turned into UTC first, so the local offset does not count as time away. The
    // division is done in double and keeps parts of a second: at ten million ticks a second, 25
    // million ticks give 2.5.
    const std::int64_t ticks = CurrentTime().Ticks() - then.ToUniversalTime().Ticks();
    // A clock set back pays nothing.
    return std::max(0.0, static_cast<double>(ticks) / static_cast<double>(DateTime::TicksPerSecond));
}

// No flag is kept, so each call during an active offer pushes it to the info box again.
void GameController::HandleActiveIapOffers() {
    const vyr::TimelineIAP* timeline = TimelineIAP();
    if (timeline != nullptr && timeline->IsOfferActive() && infoBox) {
        infoBox->PushPackOffer();
    }
}

} // namespace vyr
