/*
 * Runs the shop's box section: it sets up the options and price texts, drives the gift option each
 * frame and turns button taps into purchases. The gem buttons check the tutorial step, play the
 * click sound and end in the static BuyLootbox, which takes payment before the box is queued. A
 * purchase reports success as a bool, which the Beginner button uses to keep the tutorial moving.
 * The gift buttons bypass that path and go to the premium currency or game controller instead.
 */
#include "cards/LootboxShopSection.h"

#include "cards/LootboxShopOptionGiftBox.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Button.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/ResourceItemType.h"
#include "lib/DevLog.h"
#include "lib/SetTextCore.h"
#include "services/Analytics.h"
#include "tutorial/TutorialController.h"

#include <stdexcept>

namespace vyr {

void LootboxShopSection::Initialize(GameBehaviour& parent, UI_Shop* shopPage) {
    if (shopPage == nullptr) {
        throw std::invalid_argument("Shop is null");
    }
    // Stored before the base call, so anything that call sets off already finds the shop.
    shop = shopPage;
    GameBehaviour::Initialize(parent);
}

void LootboxShopSection::OnInitialize() {
    // The cast to the base type gives all four entries one type, as the braced list needs. Options
    // that aren't linked are skipped below.
    for (LootboxShopOption* option :
         {static_cast<LootboxShopOption*>(lootboxFree.get()), lootboxBeginner.get(),
          lootboxIntermediate.get(), lootboxMaster.get()}) {
        if (option != nullptr) {
            option->Initialize(*this);
        }
    }
    for (const auto& [text, type] : {std::pair{costTextBeginner.get(), LootBoxType::Beginner},
                                     std::pair{costTextIntermediate.get(), LootBoxType::Intermediate},
                                     std::pair{costTextMaster.get(), LootBoxType::Master}}) {
        // A type without a configured cost leaves its text untouched; BuyLootbox refuses the same
        // type later.
        const LootboxCost* cost = GameSettings().GetLootboxCost(type);
        if (text != nullptr && cost != nullptr) {
            text->SetText(cost->cost.ToString());
        }
    }
    if (specialCardsTextIntermediate) {
        specialCardsTextIntermediate->SetText(std::to_string(GuaranteedRareCards));
    }
    if (specialCardsTextMaster) {
        specialCardsTextMaster->SetText(std::to_string(GuaranteedEpicCards));
    }
}

void LootboxShopSection::HandleUpdate() {
    GameBehaviour::HandleUpdate();
    // Only the gift option changes with time, so the gem options get no per-frame call from here.
    if (lootboxFree) {
        lootboxFree->HandleUpdate();
    }
}

// Null when either the option or its buy button isn't linked, so the caller has to expect no
// target.
engine::Transform* LootboxShopSection::TargetBeginnerBoxBuy() const {
    return lootboxBeginner && lootboxBeginner->buyButton ? &lootboxBeginner->buyButton->transform() : nullptr;
}

void LootboxShopSection::OpenLootboxBeginner() {
    if (InTutorialStep(gameController.context(), {TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    // Read before EndBuyLootbox2, since that call may move the tutorial on and the answer is
    // needed again after the purchase.
    const bool firstBox = InTutorialStep(gameController.context(), {TutorialStage::BUYLOOTBOX2});
    if (firstBox) {
        gameController->tutorialController->EndBuyLootbox2();
    }
    PlayButtonSound();
    // Gems spent before the tutorial's box leave no box to open: the opening step would wait for good, so
    // the chain moves on as after a claim.
    if (!BuyLootbox(LootBoxType::Beginner) && firstBox) {
        gameController->tutorialController->StartBuyLootbox3();
    }
}

void LootboxShopSection::OpenLootboxIntermediate() {
    // Both steps are reserved for the Beginner box, so buying another one here would spend gems
    // the tutorial counts on.
    if (InTutorialStep(gameController.context(), {TutorialStage::BUYLOOTBOX2, TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    PlayButtonSound();
    BuyLootbox(LootBoxType::Intermediate);
}

void LootboxShopSection::OpenLootboxMaster() {
    if (InTutorialStep(gameController.context(), {TutorialStage::BUYLOOTBOX2, TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    PlayButtonSound();
    BuyLootbox(LootBoxType::Master);
}

void LootboxShopSection::OpenFreeGiftLootbox() {
    // Unlike the gem boxes, the gift is held back in BUYLOOTBOX2 only and can be taken in
    // BUYLOOTBOX3.
    if (InTutorialStep(gameController.context(), {TutorialStage::BUYLOOTBOX2})) {
        return;
    }
    PlayButtonSound();
    if (gameController->premium) {
        gameController->premium->ReceiveGiftLootbox();
    }
    // Refreshes the shop whether or not a gift was received.
    if (shop) {
        shop->UpdateShopData();
    }
}

void LootboxShopSection::StartGiftLootboxRV() {
    PlayButtonSound();
    gameController->AcceptLootboxRV();
}

bool LootboxShopSection::BuyLootbox(LootBoxType boxtype) {
    return BuyLootbox(*gameController, shop.get(), boxtype);
}

// Returns true only once the gems are spent and the box is queued. A missing price is logged and
// returns false without sending the player to the gem packs, since more gems wouldn't help.
bool LootboxShopSection::BuyLootbox(IGameController& game, UI_Shop* shopPage, LootBoxType boxtype) {
    const LootboxCost* cost = game.GameSettings().GetLootboxCost(boxtype);
    if (cost == nullptr) {
        DevLog::LogError(&game, "No gem price for lootbox type {0}", EnumNameOrNumber(boxtype));
        return false;
    }
    PremiumCurrencyController* premium = game.premium.get();
    // The spend has to succeed before AddLootbox runs, otherwise a refused payment would still
    // give a box. A missing currency controller ends in the same place as a refusal: CantAfford,
    // if there is a shop, and false.
    if (premium != nullptr &&
        premium->SpendPremiumCurrency(cost->cost, ResourceItemType::Lootbox, EnumNameOrNumber(boxtype))) {
        game.playerController->AddLootbox(boxtype);
        Analytics::LogLootbox(boxtype, true);
        return true;
    }
    if (shopPage != nullptr) {
        shopPage->CantAfford(CurrencyType::Hard);
    }
    return false;
}

} // namespace vyr
