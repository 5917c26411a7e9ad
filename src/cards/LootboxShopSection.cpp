#include "cards/LootboxShopSection.h"

#include "app/GameController.h"
#include "app/GameSettings.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/ResourceItemType.h"
#include "economy/UI_Shop.h"
#include "lib/DevLog.h"
#include "lib/SetTextCore.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "tutorial/TutorialController.h"

#include <stdexcept>

namespace vyr {

namespace {

bool InStep(const GameController* game, std::initializer_list<TutorialStage> steps) {
    const TutorialController* tutorial = game != nullptr ? game->tutorialController.get() : nullptr;
    if (tutorial == nullptr) {
        return false;
    }
    for (const TutorialStage step : steps) {
        if (tutorial->CurrentTutorial() == step) {
            return true;
        }
    }
    return false;
}

} // namespace

void LootboxShopSection::Initialize(GameBehaviour& parent, UI_Shop* shopPage) {
    if (shopPage == nullptr) {
        throw std::invalid_argument("Shop is null");
    }
    shop = shopPage;
    GameBehaviour::Initialize(parent);
}

void LootboxShopSection::OnInitialize() {
    for (const auto& [text, type] : {std::pair{costTextBeginner.get(), LootBoxType::Beginner},
                                     std::pair{costTextIntermediate.get(), LootBoxType::Intermediate},
                                     std::pair{costTextMaster.get(), LootBoxType::Master}}) {
        const LootboxCost* cost = GameSettings().GetLootboxCost(type);
        if (text != nullptr && cost != nullptr) {
            text->SetTextNoFormat(cost->cost.ToString());
        }
    }
    if (specialCardsTextIntermediate) {
        specialCardsTextIntermediate->SetTextNoFormat(std::to_string(GuaranteedRareCards));
    }
    if (specialCardsTextMaster) {
        specialCardsTextMaster->SetTextNoFormat(std::to_string(GuaranteedEpicCards));
    }
}

void LootboxShopSection::OpenLootboxBeginner() {
    if (InStep(gameController.get(), {TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    PlayButtonSound();
    BuyLootbox(LootBoxType::Beginner);
}

void LootboxShopSection::OpenLootboxIntermediate() {
    if (InStep(gameController.get(), {TutorialStage::BUYLOOTBOX2, TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    PlayButtonSound();
    BuyLootbox(LootBoxType::Intermediate);
}

void LootboxShopSection::OpenLootboxMaster() {
    if (InStep(gameController.get(), {TutorialStage::BUYLOOTBOX2, TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    PlayButtonSound();
    BuyLootbox(LootBoxType::Master);
}

void LootboxShopSection::StartGiftLootboxRV() {
    PlayButtonSound();
    gameController->AcceptLootboxRV();
}

bool LootboxShopSection::BuyLootbox(LootBoxType boxtype) {
    const LootboxCost* cost = GameSettings().GetLootboxCost(boxtype);
    if (cost == nullptr) {
        DevLog::LogError(this, "No gem price for lootbox type {0}", EnumNameOrNumber(boxtype));
        return false;
    }
    PremiumCurrencyController* premium = gameController->premium.get();
    if (premium != nullptr &&
        premium->SpendPremiumCurrency(cost->cost, ResourceItemType::Lootbox, EnumNameOrNumber(boxtype))) {
        gameController->playerController->AddLootbox(boxtype);
        Analytics::LogLootbox(boxtype, true);
        return true;
    }
    if (shop) {
        shop->CantAfford(CurrencyType::Hard);
    }
    return false;
}

} // namespace vyr
