/*
 * Shows one card as a tappable tile and decides what a tap opens. Setup serves cards that may be
 * locked and Initialize serves dropped cards; both choose an action and leave the opening to
 * OnClick. Each opening path first asks the tutorial whether the current step permits it, and only
 * then blocks input, plays the sound and pushes a page. The stored card, the added count and the
 * action carry the state between setup and tap.
 */
#include "cards/CardUIScript.h"

#include "cards/CardController.h"
#include "cards/CollectionUIController.h"
#include "cards/SwitchCardUI.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/CardData.h"
#include "game/DropResult.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "tutorial/TutorialController.h"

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
    // Set first because the lock check and the progress below both read Added().
    SetAdded(added);
    SetupBase(std::move(shown), true);
    if (checkLockState && card) {
        HandleLockedState(*card);
    }
    ShowProgression(true);
    const vyr::CardType type = card ? card->Type() : vyr::CardType::NONE;
    // Runs after HandleLockedState because it must replace the OpenComparison chosen there. For
    // other types, action keeps the value it had.
    if (type == vyr::CardType::ROULETTE) {
        action = ClickEventAction::OpenRouletteOverview;
    } else if (type == vyr::CardType::STASH) {
        action = ClickEventAction::OpenStashOverview;
    }
    HideCurrencies();
    // Copies just arriving count as progress: 3 available and 2 added show as 5 out of
    // cardsNeeded.
    SetProgress(Available() + Added(), cardsNeeded);
}

void CardUIScript::Initialize(GameBehaviour& parent, const DropResult& drop, std::uint32_t amount) {
    BaseCardScript::Initialize(parent);
    CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    std::shared_ptr<vyr::CardState> state = cards != nullptr ? cards->GetCardState(drop.id) : nullptr;
    // An unknown drop leaves the view as it was after the base initialisation, with no card
    // content, action or amount set.
    if (!state || state->definition == nullptr) {
        return;
    }
    SetupBase(state, false);
    // IsShowable reads the stored card, so this has to follow SetupBase. Items get no action and
    // their button is turned off.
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
    ShowItemValue(ValueParts(), shown, dropInfo);
}

BaseCardScript::ItemValueParts CardUIScript::ValueParts() {
    return {cardMoneyValue.get(), cardGemValue.get(), mediumCurrencyText.get(), &onChangeMoneyValue,
            &onChangeGemValue};
}

void CardUIScript::HandleLockedState(const vyr::CardState& shown) {
    // Added copies unlock a card before they are in the saved total: total 0 with 2 added is
    // unlocked. Without a saved record the card stays locked whatever was added.
    const bool unlocked = shown.data != nullptr && shown.data->total + Added() != 0;
    if (unlocked) {
        SetShown(lockedOverlay.get(), false);
        Show(newSticker, shown.data->newToDeck);
        action = ClickEventAction::OpenComparison;
    } else {
        SetShown(lockedOverlay.get(), true);
    }
    // Locking changes only the overlay and the button, not the action, so the disabled button is
    // what holds back a tap.
    SetButtonTappable(unlocked);
}

void CardUIScript::SetButtonTappable(bool tappable) {
    if (button) {
        button->SetInteractable(tappable);
    }
}

void CardUIScript::HideCurrencies() {
    HideItemValues(ValueParts());
}

bool CardUIScript::IsShowable() const {
    const vyr::CardType type = card ? card->Type() : vyr::CardType::NONE;
    return type != vyr::CardType::NONE && type != vyr::CardType::ITEM;
}

engine::GameObject* CardUIScript::RarityFrame() const {
    // A view without a card uses the Common frame. The result is null for other rarities or an
    // unassigned frame, so callers must check it.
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
    // Deselecting turns off only selectionActive; the rarity frames are settled at the next
    // selection.
    if (!isSelected) {
        return;
    }
    // All frames are hidden first, since a view reused for a card of another rarity would
    // otherwise show two.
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
    // Only the opacity changes; the object stays active, so its scripts and its place in the page
    // remain.
    if (group) {
        group->alpha = invisible ? 0.0f : 1.0f;
    }
    if (!invisible) {
        UpdateLockedStageIndicator();
    }
    isHidden = invisible;
}

void CardUIScript::OnClick() {
    // A stage lock overrides whatever action was set up.
    if (IsStageLocked) {
        return;
    }
    switch (action) {
    case ClickEventAction::OpenComparison:
        TryOpenComparison();
        return;
    case ClickEventAction::OpenStashOverview:
        TryOpenStashOverview();
        return;
    case ClickEventAction::OpenRouletteOverview:
        TryOpenRouletteOverview();
        return;
    case ClickEventAction::OpenInspection:
        TryOpenInspection();
        return;
    case ClickEventAction::Deactivate:
        Deactivate();
        return;
    case ClickEventAction::None:
        return;
    }
}

namespace {

using S = TutorialStage;

// Without a game or a tutorial controller nothing is blocked, so cards open normally.
bool Blocked(const IGameController* game, std::initializer_list<TutorialStage> steps) {
    return game != nullptr && game->tutorialController && game->tutorialController->IsInTutorial(steps);
}

bool At(const IGameController* game, TutorialStage step) {
    return game != nullptr && game->tutorialController && game->tutorialController->CurrentTutorial() == step;
}

} // namespace

// Called once the tutorial checks have passed, so a refused tap neither plays a sound nor blocks
// input.
void CardUIScript::PrepareOpening() {
    BlockInteractionGenericButton();
    PlayButtonSound();
}

void CardUIScript::HideCollectionEffects() const {
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    if (CollectionUIController* collection = info != nullptr ? info->collectionUI() : nullptr) {
        collection->HideCardEffects();
    }
}

void CardUIScript::OpenOverview() {
    PrepareOpening();
    if (IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr) {
        info->PushCardOverview(card, *this);
    }
    HideCollectionEffects();
}

void CardUIScript::TryOpenStashOverview() {
    if (!Blocked(gameController.context(),
                 {S::ROULETTEUPGRADE2, S::STCUPGRADE3, S::STCUPGRADE6, S::SWITCHTOWER3, S::SWITCHTOWER5,
                  S::ARMORBREAKING_SWITCH6, S::AA_TOWER_SWITCH6})) {
        OpenOverview();
    }
}

void CardUIScript::TryOpenRouletteOverview() {
    if (Blocked(gameController.context(), {S::STCUPGRADE3, S::STCUPGRADE6, S::SWITCHTOWER3, S::SWITCHTOWER5,
                                           S::ARMORBREAKING_SWITCH6, S::AA_TOWER_SWITCH6})) {
        return;
    }
    if (At(gameController.context(), S::ROULETTEUPGRADE2)) {
        // At() returned true, which proves that both controllers exist, so they are used here
        // without another check.
        gameController->tutorialController->EndRouletteUpgrade2();
    }
    OpenOverview();
}

void CardUIScript::TryOpenInspection() {
    if (!Blocked(gameController.context(), {S::ARMORBREAKING_SWITCH6, S::AA_TOWER_SWITCH6})) {
        OpenOverview();
    }
}

void CardUIScript::TryOpenComparison() {
    const IGameController* game = gameController.context();
    // SWITCHTOWER3 and STCUPGRADE3 are not in this list because they let certain cards through;
    // OpenComparisonWithActive sorts those out.
    if (Blocked(game, {S::ROULETTEUPGRADE2, S::STCUPGRADE6, S::SWITCHTOWER5, S::ARMORBREAKING_SWITCH6,
                       S::AA_TOWER_SWITCH6})) {
        return;
    }
    // Only tower cards can be compared; the cast gives null for other types and for a missing
    // card.
    const auto* tapped = dynamic_cast<const TowerCardState*>(card.get());
    if (tapped == nullptr || game == nullptr || !game->cardController || !game->infoBox) {
        return;
    }
    // With no active card of this tower family there is nothing to compare with, so the switch
    // page opens instead.
    if (!game->cardController->HasActiveCard(tapped->towerType)) {
        PrepareOpening();
        game->infoBox->PushCardSwitch(*this);
        return;
    }
    OpenComparisonWithActive(*tapped);
}

// Relies on TryOpenComparison having checked the game, its card controller and its info box. The
// tutorial pointer may be null, but it is used only after At() has matched a step, which requires
// a controller.
void CardUIScript::OpenComparisonWithActive(const TowerCardState& tapped) {
    const IGameController* game = gameController.context();
    TutorialController* tutorial = game->tutorialController.get();
    const std::shared_ptr<TowerCardState> active = game->cardController->GetActiveSlot(tapped.towerType);
    const CardID id = tapped.CardIDeither();
    const bool isSTC = id == CardID::C_TowerSTC;
    // Comparing the active card with itself would be pointless, so it opens its overview.
    // SWITCHTOWER3 refuses it, as that step wants a different card, and STCUPGRADE3 accepts only
    // C_TowerSTC.
    if (active && active->CardIDeither() == id) {
        if (At(game, S::SWITCHTOWER3) || (At(game, S::STCUPGRADE3) && !isSTC)) {
            return;
        }
        if (At(game, S::STCUPGRADE3)) {
            tutorial->EndSTCUpgrade3();
        }
        OpenOverview();
        return;
    }
    if (At(game, S::SWITCHTOWER3)) {
        const CollectionUIController* collection = game->infoBox->collectionUI();
        // During this step only the card the collection has selected for the tutorial may go on; a
        // tap on another one is ignored.
        if (collection == nullptr || collection->SelectedTutorialCard() != id) {
            return;
        }
        tutorial->EndSwitchTower3();
    } else if (At(game, S::STCUPGRADE3)) {
        // When C_TowerSTC is not the active card, this step still leads to its overview rather
        // than to a comparison; other cards do nothing.
        if (isSTC) {
            OpenOverview();
            tutorial->EndSTCUpgrade3();
        }
        return;
    }
    PrepareOpening();
    game->infoBox->PushCardComparison(active, std::dynamic_pointer_cast<TowerCardState>(card), *this);
    HideCollectionEffects();
}

void CardUIScript::Deactivate() {
    PrepareOpening();
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    // The swap happens only if the switch page exists; without it the tap just blocks input and
    // plays the sound.
    if (SwitchCardUI* page = info != nullptr ? info->switchTowers() : nullptr) {
        page->Swapout(*this);
    }
}

} // namespace vyr
