// What the stage earns while the player is away: computed at start and at every resume, offered in the
// offline-earnings popup, collected once or doubled after a video.
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "economy/UI_Shop.h"
#include "game/AdSettings.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/LazyScreens.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/OfflineEarningsUIScript.h"
#include "services/Analytics.h"
#include "towers/StashUIController.h"

#include <algorithm>
#include <cmath>

namespace vyr {

namespace {

// Small amounts are paid in whole coins.
BigValue WholeWhenSmall(BigValue value) {
    // Exponent 0 marks the small amounts: 12.7 becomes 12 and 0.8 becomes 0. Anything with another
    // exponent keeps its fraction.
    if (value.CoreExponent() == 0) {
        value.Floor();
    }
    return value;
}

} // namespace

// Estimates the income from the money per enemy times the enemies in a wave at the current
// invasion. With a base of 10, an exponent of 1.5 and invasion 2, an enemy is worth 10 + 22.5 =
// 32.5, cut to 32 if that counts as small; 20 enemies then make 640. Without a stage balance the
// result is zero, and so are the offline earnings built on it.
BigValue GameController::GetTotalCurrencyPerMinute() const {
    if (!stageActive || !stageActive->currentBalance) {
        return BigValue();
    }
    const StageBalance& balance = *stageActive->currentBalance;
    const int invasion = invasionCurrent();
    const auto base = static_cast<float>(balance.rewardMoneyEnemyBase);
    BigValue rate(static_cast<double>(base));
    // At invasion 0 the power would be 1 and the base would be counted twice, so the grown part is
    // left out.
    if (invasion > 0) {
        const float grown = std::pow(balance.exponentMoneyEnemy, static_cast<float>(invasion)) * base;
        rate = rate + BigValue(static_cast<double>(grown));
    }
    rate = WholeWhenSmall(rate);
    return rate * BigValue(static_cast<double>(balance.GetEnemyWaveCount(invasion)));
}

BigValue GameController::CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost,
                                                         bool useTowerBoost) const {
    const vyr::GameSettings& settings = GameSettings();
    // Only whole minutes count: 119 seconds pay for one minute, and less than 60 pay nothing.
    const float minutes = std::floor(timePassed / 60.0f);
    // At least one minute, so that the ratio below never divides by zero.
    const float maxMinutes =
        std::max(1.0f, std::floor(static_cast<float>(settings.secondsMaximumOffline()) / 60.0f));
    const float ratio = minutes / maxMinutes;
    const float f = std::clamp(1.0f - ratio, 0.0f, 1.0f);
    // The share falls evenly from the full percentage at no time away to half of it at the
    // maximum. With 60 of 120 minutes, f is 0.5 and the factor is 0.75 times the chance, so a
    // chance of 0.4 gives 0.3.
    const float factor = (f + 1.0f) * 0.5f * settings.percentageOfflineEarnings().chance;
    BigValue amount = GetTotalCurrencyPerMinute() * BigValue(static_cast<double>(factor)) *
                      BigValue(static_cast<double>(std::clamp(minutes, 0.0f, maxMinutes)));
    if (useTowerBoost) {
        amount = amount * BigValue(2.0);
    }
    if (useMoneyBoost) {
        amount = amount * BigValue(static_cast<double>(AdSettings().multiplierBonusMoney));
    }
    amount = WholeWhenSmall(amount);
    // The minutes above were held to the maximum, so time beyond it is paid here as a share of the
    // amount: a ratio of 1.5 turns 1000 into 1500. CalculateOfflineEarnings can get here because
    // its bonus time is added after the limit on the time away.
    if (ratio > 1.0f) {
        const BigValue extra = amount * BigValue(static_cast<double>(ratio - 1.0f));
        DevLog::Log(this, "[Offline Earnings] with an additional: {0} x {1} = {2}", amount.ToString(), factor,
                    extra.ToString());
        amount = amount + extra;
    }
    return amount;
}

// Gives null without an info box or its screens, and also when the screen is of another class.
OfflineEarningsUIScript* GameController::OfflineEarningsPopup() const {
    UIResourced* screens = infoBox ? infoBox->ResourcedUI() : nullptr;
    return screens != nullptr ? dynamic_cast<OfflineEarningsUIScript*>(
                                    screens->GetInstance(LazyScreens::OfflineEarningsUI, true, true))
                              : nullptr;
}

// Adds the earnings of the time away to what is still uncollected, limits the sum, stores it and
// offers it in the popup. Nothing is paid here; the money comes when the player collects. A popup
// already requested or visible ends the call, so the amount on offer does not change under the
// player.
void GameController::CalculateOfflineEarnings(DateTime lastTimeOnline) {
    OfflineEarningsUIScript* popup = OfflineEarningsPopup();
    if (popup == nullptr || popup->IsRequestedOrVisible()) {
        return;
    }
    DevLog::Log(this, "[Offline Earnings] Starting Offline Earnings calculation");
    // Loads the uncollected amount into offlineEarnings; the result decides below whether new
    // earnings are added to it or replace it.
    const bool hadWaiting = LoadOfflineEarnings();
    const vyr::GameSettings& settings = GameSettings();
    // The device clock: a clock set back gives 0, one set forward no more than the maximum time.
    auto away = static_cast<float>(
        std::min(SecondsSince(lastTimeOnline), static_cast<double>(settings.secondsMaximumOffline())));
    DevLog::Log(this, "[Offline Earnings] diff in seconds: {0}", away);
    // Too short an absence ends here unless an amount is waiting, which is then offered again.
    if (away < static_cast<float>(settings.secondsMinimumOffline()) && !hadWaiting) {
        return;
    }
    // The remaining money boost counts as extra time, at most doubling the time away: 3600 seconds
    // with 600 of boost give 4200, with 9000 of boost 7200.
    if (timerBonusMoney >= 0.0f) {
        away += std::min(timerBonusMoney, away);
        DevLog::Log(this, "[Offline Earnings] bonus time:{0}", away);
    }
    // Both boost flags stay off; the money boost has already come in as added time.
    BigValue earned = CalculateBoostedOfflineEarnings(away, false, false);
    if (!hadWaiting) {
        earned = earned * BigValue(static_cast<double>(settings.multiplierOfflineEarnings));
    }
    DevLog::Log(this, "[Offline Earnings] total new earnings:{0}", earned.ToString());
    offlineEarnings = hadWaiting ? offlineEarnings + earned : earned;
    const BigValue cap =
        GetRoulettePrice(static_cast<float>(settings.gameBalanceUsed->offlineEarningTowerCap));
    // The limit applies to the sum, so absences that are never collected cannot pile up past it.
    if (offlineEarnings > cap) {
        offlineEarnings = cap;
    }
    // Stored before the popup opens, so the amount is not held in memory alone while the player
    // decides.
    SaveOfflineEarnings();
    if (offlineEarnings > BigValue()) {
        if (UI_Shop* shop = infoBox ? infoBox->shopUI() : nullptr) {
            shop->ForceClose();
        }
        Analytics::LogRV(RVLogType::Shown, AdPlacement::OfflineEarnings, -1);
        popup->SetData(offlineEarnings);
        popup->RequestPage();
    }
}

void GameController::SaveOfflineEarnings() {
    // Zero is kept as a missing key, which LoadOfflineEarnings reports as nothing waiting.
    if (offlineEarnings > BigValue()) {
        DevLog::Log(this, "[Offline Earnings] Saving offline earnings: {0}", offlineEarnings.ToString());
        SaveGame().SetObject(SAVE_OfflineEarning, offlineEarnings);
    } else {
        DevLog::Log(this, "[Offline Earnings] Deleting offline earnings");
        SaveGame().DeleteKey(SAVE_OfflineEarning);
    }
}

bool GameController::LoadOfflineEarnings() {
    std::optional<BigValue> stored = SaveGame().GetObject<BigValue>(SAVE_OfflineEarning);
    if (!stored) {
        return false;
    }
    offlineEarnings = *stored;
    DevLog::Log(this, "[Offline Earnings] Loaded offline earnings: {0}", offlineEarnings.ToString());
    return true;
}

void GameController::ConsumedOfflineEarnings() {
    offlineEarnings = BigValue();
    SaveGame().DeleteKey(SAVE_OfflineEarning);
}

void GameController::ReceiveOfflineEarnings() {
    CollectOfflineEarnings(offlineEarnings);
    HideOfflineEarnings();
}

// Only asks for the video; the stored amount stays as it is until the doubled payout.
void GameController::ReceiveOfflineEarningsDouble() {
    RequestRewardedVideo(AdPlacement::OfflineEarnings);
}

void GameController::RewardOfflineEarningsDouble() {
    HideWaitForAdScreen(true);
    // The popup goes first and the doubled money follows a quarter of a second later, so
    // offlineEarnings must keep its value until then. The methods are called by name, so renaming
    // one means changing its string here.
    Invoke("HideOfflineEarnings", 0.75f);
    Invoke("HideOfflineEarningsDouble", 1.0f);
    if (infoBox) {
        infoBox->RewardOfflineEarningsDouble();
    }
    FinishWatchingAd();
    Analytics::LogRV(RVLogType::Used, AdPlacement::OfflineEarnings, -1);
}

void GameController::HideOfflineEarnings() {
    if (infoBox) {
        infoBox->HideOfflineEarningsInfo();
    }
    if (levelManager && levelManager->stashUI) {
        levelManager->stashUI->RewardOfflineEarnings();
    }
}

void GameController::HideOfflineEarningsDouble() {
    // This is where the doubled amount is paid, despite the method's name.
    CollectOfflineEarnings(offlineEarnings * BigValue(2.0));
}

// ReceiveOfflineEarnings passes offlineEarnings itself by reference, so the payout works on a copy
// and comes before ConsumedOfflineEarnings resets that member.
void GameController::CollectOfflineEarnings(const BigValue& amount) {
    // The money and the removal of the stored amount reach the disk in one save, so a crash in
    // between neither loses nor repeats them.
    const BigValue paid = amount;
    GainMoney(paid);
    ConsumedOfflineEarnings();
    Save();
}

} // namespace vyr
