// What the floor's components ask of the game controller (GameContext).
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoScript.h"
#include "app/UIController.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "game/UI_Particles.h"
#include "services/AudioController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

// Answers lookups and passes on requests from other components by forwarding them to the
// controllers that GameController holds, with almost no logic of its own. The art settings, the
// tutorial component and most card calls dereference their pointer directly, so these must be set
// before the call. The pointer-returning lookups instead give null when a link in their chain is
// missing, and callers have to test the result. The two currency particle lookups build on
// ScreenParticles, which in turn goes through uiController.
ArtSettings& GameController::ArtSettingsAsset() const {
    return *artSettings;
}

TutorialController& GameController::TutorialComponent() const {
    return *tutorialController;
}

void GameController::PlayButtonSound() const {
    if (vyr::AudioController* audio = AudioController()) {
        audio->PlayButtonSound();
    }
}

void GameController::BlockGenericButtonPress(float seconds) {
    interactionBlocker.Block(InteractionBlockReason::GenericButtonPress, seconds);
}

bool GameController::InTutorial() const {
    return tutorialController && tutorialController->IsTutorial();
}

bool GameController::TutorialBlocksBackButton() const {
    return tutorialController && tutorialController->BlockUIBackButton();
}

// An empty optional means that no stage is active, which callers can tell apart from an active
// stage reporting 0 waves.
std::optional<int> GameController::ActiveStageInvasionWaveCount() const {
    const StageScript* stage = stageActive.get();
    return stage != nullptr ? std::optional<int>(stage->InvasionWaveCount()) : std::nullopt;
}

void GameController::SetCardFallbacks(CardID random, CardID newCard, CardID duplicate) {
    cardController->SetFallbackCards(random, newCard, duplicate);
}

BigValue GameController::CardValue(CardID id) const {
    return cardController->GetCardValue(*this, id);
}

CardID GameController::RandomCard(CardRarity rarity, const LootDropTable* dropTable,
                                  std::span<const CardID> ignoreIDs) {
    return cardController->GetRandomCard(rarity, dropTable, ignoreIDs);
}

CardID GameController::ReplaceIfMaxLevel(CardID card, const LootDropTable* dropTable,
                                         std::span<const CardID> ignoreIDs, int recursionProtection) {
    return cardController->ReplaceIfMaxLevel(card, dropTable, ignoreIDs, recursionProtection);
}

// Uses a static lookup, so unlike the other card calls here it does not need cardController to be
// set.
CardRarity GameController::RarityOf(CardID id) const {
    return CardController::GetRarity(id);
}

IInfoScript* GameController::InfoView() const {
    return infoBox.get();
}

// Hands out the same object as InfoView, seen through its page stack interface, and is null in the
// same cases.
PageStack* GameController::Pages() const {
    return infoBox.get();
}

UIResourced* GameController::InfoViewResources() const {
    return infoBox ? infoBox->ResourcedUI() : nullptr;
}

InfoPagesScript* GameController::InfoPages() const {
    const InGameMenu* menu = Menu();
    return menu != nullptr ? menu->infoPages.get() : nullptr;
}

UI_Tutorial* GameController::TutorialFocus() const {
    return uiController ? uiController->tutorial.get() : nullptr;
}

UI_Particles* GameController::ScreenParticles() const {
    return uiController ? uiController->screenParticles.get() : nullptr;
}

// A missing UI controller, missing screen particles and an unset mediumCurrency all end in the
// same null.
UI_TargetedParticles* GameController::MediumCurrencyParticles() const {
    const UI_Particles* particles = ScreenParticles();
    return particles != nullptr ? particles->mediumCurrency.get() : nullptr;
}

UI_TargetedParticles* GameController::HardCurrencyParticles() const {
    const UI_Particles* particles = ScreenParticles();
    return particles != nullptr ? particles->gemsParticle.get() : nullptr;
}

} // namespace vyr
