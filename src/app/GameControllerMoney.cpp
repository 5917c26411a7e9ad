// The game controller's stage money, reward-track prizes and purchased lootboxes.
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "battle/StageScript.h"
#include "economy/GlobalMoneyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Time.h"
#include "game/CurrencyType.h"
#include "game/LootBoxType.h"
#include "game/ResourceItemType.h"
#include "lib/ISaveController.h"
#include "meta/BonusPickupController.h"
#include "meta/PlayerController.h"
#include "services/AudioController.h"

#include <utility>

namespace vyr {

// Books stage money and hands out rewards and bought lootboxes. A gain goes to the active stage if
// it uses money, otherwise to the saved record of the player's current stage, and in both cases to
// the global money; spending needs an active stage. Bought lootboxes wait as actions in
// purchasedLootboxes_, each with a coroutine that hands out the oldest after a delay.
// GiveOwedRewardsNow empties that queue at once along with the other outstanding rewards.
void GameController::GainMoney(const BigValue& amount) {
    if (stageActive && stageActive->UsesMoney()) {
        stageActive->GainMoney(amount);
    } else if (playerController && !playerController->CurrentStage().empty()) {
        ISaveController& saveGame = SaveGame();
        const std::string stage = playerController->CurrentStage();
        // Without a record of that stage only the global money grows: a fresh record would start the
        // stage over.
        if (std::optional<StageScript::StageState> record =
                saveGame.GetObject<StageScript::StageState>(stage)) {
            record->EarnMoney(amount);
            // The record is a copy, so the gain would be lost without writing it back.
            saveGame.SetObject(stage, *record);
        }
    }
    if (globalMoneyController) {
        globalMoneyController->AddStageMoney(amount);
    }
    if (vyr::AudioController* audio = AudioController()) {
        audio->PlayMoneyEarnedSound();
    }
}

bool GameController::SpendMoney(const BigValue& amount) {
    // The stage decides whether the amount can be paid. Global money is reduced only after it
    // agreed, so a refused payment leaves that total unchanged.
    if (!stageActive || !stageActive->SpendMoney(amount, false)) {
        return false;
    }
    if (globalMoneyController) {
        globalMoneyController->SubtractStageMoney(amount);
    }
    return true;
}

// Without an active stage the answer is false, even for an amount of zero.
bool GameController::CanAfford(const BigValue& amount) const {
    return stageActive && stageActive->CanAfford(amount);
}

bool GameController::CanAffordTowers(float multiplier) const {
    return stageActive && stageActive->CanAfford(GetRoulettePrice(multiplier));
}

BigValue GameController::GetRoulettePrice(float multiplier) const {
    if (!stageActive) {
        return BigValue();
    }
    BigValue price = stageActive->GetRoulettePrice();
    // A base price of 200 with a multiplier of 1.5 gives 300. Both paths scale the stage's own
    // price, and without a stage the result is a default BigValue.
    if (multiplier != 1.0f) {
        return price * BigValue(static_cast<double>(multiplier));
    }
    // The roulette button asks every frame at one: multiplying by one only normalises.
    price.MakeSafe();
    return price;
}

void GameController::OverrideMoney(const BigValue& amount) {
    if (stageActive && amount >= BigValue()) {
        stageActive->GainMoney(amount);
    }
}

void GameController::HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement,
                                  const std::string& source) {
    switch (currencyType) {
    case CurrencyType::Hard:
        if (premium) {
            premium->GainPremiumCurrency(BigValue(static_cast<double>(reward)), placement, source, false);
        }
        break;
    case CurrencyType::Soft:
        // Goes through GainMoney, so a soft reward also raises the global money and plays the
        // earning sound.
        GainMoney(BigValue(static_cast<double>(reward)));
        break;
    case CurrencyType::Medium:
        break;
    }
}

float GameController::LootboxPurchaseDelay() const {
    // Without the shop page there is no gem gain to wait for.
    const UI_Shop* shop = infoBox ? infoBox->shopUI() : nullptr;
    // The extra second places the gift after the shop's gem gain: a shop delay of 1.5 gives 2.5
    // seconds, and no shop gives 1.0.
    return (shop != nullptr ? shop->delayPremiumCurrencyGain : 0.0f) + 1.0f;
}

void GameController::OnIapLootboxPurchase(LootBoxType lootbox) {
    QueuePurchasedLootbox([lootbox](PlayerController& player) { player.AddLootbox(lootbox); });
}

void GameController::OnIapLootboxPurchase(const std::string& lootboxName) {
    // The name is captured by value, because the action runs after the delay, when the caller's
    // string may no longer exist.
    QueuePurchasedLootbox([lootboxName](PlayerController& player) { player.AddLootboxName(lootboxName); });
}

void GameController::HoldLootboxOpeningForPurchase() {
    // Uses the same delay as the gift itself, so UpdateLootUnboxing opens nothing before a box
    // bought now is due. At time 10 with a delay of 2.5 the hold lasts until 12.5.
    lootboxOpeningHeldUntil_ = engine::Time::time() + LootboxPurchaseDelay();
}

void GameController::QueuePurchasedLootbox(std::function<void(PlayerController&)> give) {
    purchasedLootboxes_.push_back(std::move(give));
    StartCoroutine(GivePurchasedLootboxLater(LootboxPurchaseDelay()));
}

engine::Routine GameController::GivePurchasedLootboxLater(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Every gift waits the same time, so the oldest one is this routine's.
    if (purchasedLootboxes_.empty()) {
        co_return;
    }
    auto give = std::move(purchasedLootboxes_.front());
    purchasedLootboxes_.pop_front();
    if (playerController) {
        give(*playerController);
    }
}

void GameController::GivePurchasedLootboxesNow() {
    while (!purchasedLootboxes_.empty()) {
        // Each gift leaves the queue before it is carried out, so it cannot be given twice, and
        // one queued meanwhile is picked up by the same loop.
        auto give = std::move(purchasedLootboxes_.front());
        purchasedLootboxes_.pop_front();
        if (playerController) {
            give(*playerController);
        }
    }
}

// Settles everything still waiting on a delay in one call: bought lootboxes first, then the
// kickstart, pending premium currency and the bags' rewards. The last two are passed over when
// their controller is absent.
void GameController::GiveOwedRewardsNow() {
    GivePurchasedLootboxesNow();
    GiveKickstartNow();
    if (premium) {
        premium->GainPendingNow();
    }
    if (BonusPickupController* bags = BonusPickups()) {
        bags->PayOwedRewards();
    }
}

} // namespace vyr
