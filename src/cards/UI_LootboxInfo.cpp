#include "cards/UI_LootboxInfo.h"

#include "app/GameController.h"
#include "cards/BaseLootboxDefinition.h"
#include "cards/LootboxShopSection.h"
#include "engine/GameObject.h"
#include "lib/SetTextCore.h"
#include "services/LocalizationChange.h"

#include <stdexcept>

namespace vyr {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Write(const engine::Ref<SetTextCore>& text, const std::string& value) {
    if (text) {
        text->SetTextNoFormat(value);
    }
}

} // namespace

const char* UI_LootboxInfo::TitleTerm(LootBoxType type) {
    switch (type) {
    case LootBoxType::Beginner:
        return "basicBoxTitle";
    case LootBoxType::Intermediate:
        return "powerBoxTitle";
    case LootBoxType::Master:
        return "ultraBoxTitle";
    case LootBoxType::Gift:
        return "free";
    default:
        return "";
    }
}

void UI_LootboxInfo::Initialize(GameBehaviour& parent, const BaseLootboxDefinition* lootbox) {
    if (lootbox == nullptr) {
        throw std::invalid_argument("Lootbox definition must not be null");
    }
    InfoPopup::Initialize(parent);
    definition = lootbox;
    ShowContents();
}

void UI_LootboxInfo::ShowContents() {
    const LootBoxType type = definition->BoxType();
    const std::string title = LocalizationChange::Translate(TitleTerm(type));
    Write(titleText, title);
    Write(titleTextPremium, title);
    Show(boxBasic, type == LootBoxType::Beginner);
    Show(boxPower, type == LootBoxType::Intermediate);
    Show(boxFree, type == LootBoxType::Gift);
    Show(boxUltra, type == LootBoxType::Master);

    const MinMaxInt range = definition->GetPotentialMediumCurrencyDrop(*gameController);
    const bool brushes = range.min != 0 || range.max != 0;
    Show(brushAmountContainer, brushes);
    if (brushes) {
        Write(brushAmountText, std::to_string(range.min) + "-" + std::to_string(range.max));
    }
    Write(cardAmountText, std::to_string(definition->BaseCount()));
    premiumCardCount = definition->PremiumCount();
    Write(cardAmountExtraText, std::to_string(premiumCardCount));

    // The gift box has its own styling; its extra-card count shows only when it has extra cards.
    const bool gift = type == LootBoxType::Gift;
    Show(bannerPremium, gift);
    Show(borderPremium, gift);
    Show(bannerNormal, !gift);
    Show(borderNormal, !gift);
    if (cardAmountExtraText) {
        cardAmountExtraText->gameObject().SetActive(gift && premiumCardCount > 0);
    }

    Show(guaranteedCardsContainer, type == LootBoxType::Intermediate || type == LootBoxType::Master);
    Show(guaranteedRareContainer, type == LootBoxType::Intermediate);
    Write(guaranteedRareText, std::to_string(LootboxShopSection::GuaranteedRareCards));
    Show(guaranteedEpicContainer, type == LootBoxType::Master);
    Write(guaranteedEpicText, std::to_string(LootboxShopSection::GuaranteedEpicCards));
}

} // namespace vyr
