#include "cards/CardUIScript.h"

#include "app/GameController.h"
#include "cards/CardController.h"
#include "cards/CardData.h"
#include "cards/DropResult.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "lib/SetTextCore.h"

#include <utility>

namespace vyr {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void CardUIScript::OnInitialize() {
    BaseCardScript::OnInitialize();
    SetSoldState(false);
}

void CardUIScript::Setup(std::shared_ptr<vyr::CardState> shown, bool checkLockState, std::uint32_t added) {
    SetAdded(added);
    SetupBase(std::move(shown), true);
    if (checkLockState && card) {
        HandleLockedState(*card);
    }
    ShowProgression(true);
    const vyr::CardType type = card ? card->Type() : vyr::CardType::NONE;
    if (type == vyr::CardType::ROULETTE) {
        action = ClickEventAction::OpenRouletteOverview;
    } else if (type == vyr::CardType::STASH) {
        action = ClickEventAction::OpenStashOverview;
    }
    HideCurrencies();
    SetProgress(Available() + Added(), cardsNeeded);
}

void CardUIScript::Initialize(GameBehaviour& parent, const DropResult& drop, std::uint32_t amount) {
    BaseCardScript::Initialize(parent);
    CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    std::shared_ptr<vyr::CardState> state = cards != nullptr ? cards->GetCardState(drop.id) : nullptr;
    if (!state || state->definition == nullptr) {
        return;
    }
    SetupBase(state, false);
    action = IsShowable() ? ClickEventAction::OpenInspection : ClickEventAction::None;
    SetButtonTappable(action != ClickEventAction::None);
    HideCurrencies();
    if (state->Type() == vyr::CardType::ITEM) {
        SetupItem(*state, drop);
    } else {
        ShowProgression(true);
    }
    LootCardSetup(amount, 0);
}

void CardUIScript::SetupItem(const vyr::CardState& shown, const DropResult& dropInfo) {
    ShowProgression(false);
    const std::string value = dropInfo.value.ToString();
    switch (shown.GetItemType()) {
    case ItemType::MediumCurrency:
        if (mediumCurrencyText) {
            mediumCurrencyText->gameObject().SetActive(true);
            mediumCurrencyText->SetText(value);
        }
        break;
    case ItemType::Gems:
        Show(cardGemValue, true);
        onChangeGemValue.Invoke(value);
        break;
    case ItemType::Money:
        Show(cardMoneyValue, true);
        onChangeMoneyValue.Invoke(value);
        break;
    case ItemType::None:
        break;
    }
}

void CardUIScript::HandleLockedState(const vyr::CardState& shown) {
    const bool unlocked = shown.data != nullptr && shown.data->total + Added() != 0;
    if (unlocked) {
        SetShown(lockedOverlay.get(), false);
        Show(newSticker, shown.data->newToDeck);
        action = ClickEventAction::OpenComparison;
    } else {
        SetShown(lockedOverlay.get(), true);
    }
    SetButtonTappable(unlocked);
}

void CardUIScript::SetButtonTappable(bool tappable) {
    if (button) {
        button->SetInteractable(tappable);
    }
}

void CardUIScript::HideCurrencies() {
    Show(cardMoneyValue, false);
    Show(cardGemValue, false);
    if (mediumCurrencyText) {
        mediumCurrencyText->gameObject().SetActive(false);
    }
}

bool CardUIScript::IsShowable() const {
    const vyr::CardType type = card ? card->Type() : vyr::CardType::NONE;
    return type != vyr::CardType::NONE && type != vyr::CardType::ITEM;
}

engine::GameObject* CardUIScript::RarityFrame() const {
    switch (card ? card->GetRarity() : CardRarity::Common) {
    case CardRarity::Common:
        return selectionCommon.get();
    case CardRarity::Rare:
        return selectionRare.get();
    case CardRarity::Epic:
        return selectionEpic.get();
    case CardRarity::Legendary:
        return selectionLegendary.get();
    default:
        return nullptr;
    }
}

void CardUIScript::SetSelected(bool isSelected) {
    Show(selectionActive, isSelected);
    if (!isSelected) {
        return;
    }
    for (const auto* frame : {&selectionCommon, &selectionRare, &selectionEpic, &selectionLegendary}) {
        Show(*frame, false);
    }
    if (engine::GameObject* frame = RarityFrame()) {
        frame->SetActive(true);
    }
}

void CardUIScript::SetNewStickerVisibility(bool visible) {
    Show(newSticker, visible);
}

void CardUIScript::SetSoldState(bool sold) {
    Show(soldSticker, sold);
    onHasDuplicates.Invoke(!sold);
}

void CardUIScript::SetInvisible(bool invisible) {
    if (group) {
        group->alpha = invisible ? 0.0f : 1.0f;
    }
    if (!invisible) {
        UpdateLockedStageIndicator();
    }
    isHidden = invisible;
}

} // namespace vyr
