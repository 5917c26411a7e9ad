/*
 * Drives one card detail panel from a shared CardState. SetData only stores its inputs and
 * ApplyData pushes them into the widgets, so SetData has to come first. A level-up starts in
 * UpgradeCard and lands in PerformCardUpgrade, either directly or as the callback of the instant
 * purchase. Stash and roulette cards then refresh at once, while a tower opens the upgrade screen,
 * refreshes after a short wait and counts its damage per second up when that screen closes. Widget
 * references are tested before use, so a panel may leave some of them unset.
 */
#include "cards/UI_CardDetails.h"

#include "cards/CardEffectsController.h"
#include "cards/CardParticle.h"
#include "cards/CardUIScript.h"
#include "cards/CardUpgradeScreen.h"
#include "economy/MediumCurrencyController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/ArtSettings.h"
#include "game/CardData.h"
#include "game/CardLevelUpRequirement.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "lib/TextFormat.h"
#include "services/AudioController.h"
#include "services/CardSetup.h"
#include "towers/CardState.h"
#include "towers/TowerSetup.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vyr {

namespace {

using S = TutorialStage;

// What a card without a requirement row shows and asks for.
constexpr std::uint32_t NoRowCopies = 888;

// Switches the whole game object that carries the component, not just the component. A null part
// is skipped.
void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

} // namespace

void UI_CardDetails::OnInitialize() {
    if (cardUI) {
        cardUI->Initialize(*this);
    }
}

void UI_CardDetails::SetData(std::shared_ptr<CardState> inState, std::uint32_t inCardsAddedByLootbox,
                             OnSelected onSelect) {
    cardState = std::move(inState);
    cardsAddedByLootbox = inCardsAddedByLootbox;
    onCardSelected = std::move(onSelect);
}

// The type value alone is not enough: the statistics need TowerCardState members, so the object
// must also be of that class. No card gives false.
bool UI_CardDetails::IsTower() const {
    return cardState && cardState->Type() == CardType::TOWER &&
           dynamic_cast<TowerCardState*>(cardState.get());
}

void UI_CardDetails::ApplyData() {
    // An empty std::function converts to false, so the select button appears only when SetData
    // received a callback.
    Show(selectButton.get(), static_cast<bool>(onCardSelected));
    UpdateCardUI();
    UpdateUpgradeButtons();
    if (stats) {
        stats->SetActive(IsTower());
    }
    if (cardUI && cardState) {
        const CardEffectsController* effects = gameController ? gameController->CardEffects() : nullptr;
        CardParticle* set =
            effects != nullptr ? effects->GetParticleSet(cardState->CardIDeither(), false) : nullptr;
        // The set can be null here, for instance without a controller. It is handed over all the
        // same, and what the view then holds is read back from towerParticles.
        cardUI->SetCardParticles(set, particleScale);
        if (CardParticle* held = cardUI->towerParticles.get()) {
            engine::Transform& placed = held->transform();
            if (particleSocket) {
                placed.SetParent(particleSocket.get(), false);
            }
            // Position and scale are local values, so they are set after the parent has changed
            // and count relative to the socket.
            placed.SetLocalPosition(engine::Vector3());
            placed.SetLocalScale(particleScale);
            // The particles start hidden. Only the tower branch below starts the routine that
            // switches them on, after delayParticle seconds (0.5 by default).
            held->gameObject().SetActive(false);
        }
    }
    if (IsTower()) {
        UpdateStatistics();
        UpdateDPS();
        // The routine is started only on an active panel; otherwise this call leaves the particles
        // hidden.
        if (gameObject().activeInHierarchy()) {
            StartCoroutine(_ShowParticlesAfter(delayParticle));
        }
    }
    if (infoText && cardState && cardState->definition != nullptr) {
        infoText->SetText(cardState->definition->LocalizedInfo());
    }
}

engine::Routine UI_CardDetails::_ShowParticlesAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The view and its particle set are looked up again after the wait, because either may have
    // been replaced or gone in the meantime.
    if (CardParticle* held = cardUI ? cardUI->towerParticles.get() : nullptr) {
        held->gameObject().SetActive(true);
    }
}

void UI_CardDetails::UpdateCardUI() {
    if (cardUI) {
        cardUI->Setup(cardState, false, cardsAddedByLootbox);
    }
}

// The maxed badge and the upgrade button exclude each other, and a card shown with lootbox copies
// gets neither. With cardsAddedByLootbox at 3, even a card at its top level shows no badge.
void UI_CardDetails::UpdateUpgradeButtons() {
    const bool maxed = cardState && cardState->IsMaxLevel();
    const bool fromLootbox = cardsAddedByLootbox != 0;
    if (upgradeMaxed) {
        upgradeMaxed->SetActive(maxed && !fromLootbox);
    }
    const bool offered = cardState && !maxed && !fromLootbox;
    Show(upgradeButton.get(), offered);
    if (!offered) {
        return;
    }
    const CardLevelUpRequirement* row = cardState->GetLevelUpRequirement();
    const std::uint32_t available = cardState->data != nullptr ? cardState->data->available : 0;
    if (upgradeCostText) {
        upgradeCostText->SetText(row != nullptr ? row->mediumCurrencyNeeded.ToString() : std::string("888"));
    }
    if (upgradeCardsText) {
        // A card without data counts as owning 0 copies. With 12 copies and a row asking for 20
        // this reads "12/20"; without a row it reads "12/888".
        upgradeCardsText->SetText(
            TextFormat::Format("{0}/{1}", available, row != nullptr ? row->duplicatesNeeded : NoRowCopies));
    }
    UpdateUpgradeButtonCardRequirement();
}

// Without a controller or art settings there are no colours to choose from, so the text keeps the
// one it has.
void UI_CardDetails::SetCostColour(SetTextCore* text, bool enough) const {
    if (text == nullptr || !gameController || !gameController->artSettings) {
        return;
    }
    const ArtSettingsData::CardOverviewSettings& colours = ArtSettings().cardOverview;
    text->SetColor(enough ? colours.colorNormal : colours.colorInsufficientCurrency);
}

void UI_CardDetails::UpdateUpgradeButtonCardRequirement() {
    // No card counts as not enough and gives the insufficient colour.
    SetCostColour(upgradeCardsText.get(), cardState && cardState->GetHasEnoughDuplicates(0));
}

void UI_CardDetails::UpdateUpgradeButtonAffordability() {
    SetCostColour(upgradeCostText.get(), cardState && cardState->CanAffordLevelUp());
}

void UI_CardDetails::UpdateStatistics() {
    const auto* tower = dynamic_cast<const TowerCardState*>(cardState.get());
    if (tower == nullptr || tower->towerSetup == nullptr || !gameController) {
        return;
    }
    const CohortType cohort = gameController->Cohort();
    const TowerStatistics& statistics = tower->towerSetup->stats;
    const DamageStatistic& damage = statistics.Damage(cohort).IsMultiplierSet()
                                        ? statistics.Damage(cohort)
                                        : statistics.DOTDamage(cohort);
    const int level = tower->Level();
    // A tower whose damage grows by no multiplier has no factor to show: "Next x0" would read as no damage.
    const bool multiplied = damage.IsMultiplierSet();
    // A tower at level 4 shows the multiplier of level 4 here and that of level 5 in the next
    // text. When there is no multiplier the text object is hidden and its old string stays
    // unchanged.
    if (multiplierTextCurrent) {
        if (multiplied) {
            multiplierTextCurrent->SetText(damage.GetMultiplier(level));
        }
        multiplierTextCurrent->gameObject().SetActive(multiplied);
    }
    if (multiplierTextNext) {
        if (multiplied) {
            multiplierTextNext->SetText(damage.GetMultiplier(level + 1));
        }
        multiplierTextNext->gameObject().SetActive(multiplied);
    }
}

void UI_CardDetails::UpdateDPS() {
    if (dpsText && cardState) {
        dpsText->SetText(cardState->DPS().ToString());
    }
}

void UI_CardDetails::UpgradeCard() {
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // Tested before the interaction block and the sound, so a tap during these stages has no
    // effect at all.
    if (tutorial != nullptr &&
        tutorial->IsInTutorial({S::ROULETTEUPGRADE4, S::STCUPGRADE5, S::SWITCHTOWER4, S::SWITCHTOWER5,
                                S::ARMORBREAKING_SWITCH4, S::AA_TOWER_SWITCH4})) {
        return;
    }
    if (!cardState) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    // Both conditions must hold for a direct upgrade. If either fails, the shortfall of each is
    // worked out below and offered as one purchase.
    if (cardState->CanAffordLevelUp() && cardState->GetHasEnoughDuplicates(0)) {
        PerformCardUpgrade();
        return;
    }
    const CardLevelUpRequirement* row = cardState->GetLevelUpRequirement();
    const std::uint32_t available = cardState->data != nullptr ? cardState->data->available : 0;
    const std::uint32_t needed = row != nullptr ? row->duplicatesNeeded : NoRowCopies;
    // The comparison comes before the subtraction because both values are unsigned and would wrap
    // around. Needing 20 with 14 owned gives 6; needing 20 with 25 owned gives 0.
    const int missingCopies = static_cast<int>(needed > available ? needed - available : 0);
    // Stays 0 without a requirement row or a currency controller. A price of 500 with 380 held
    // gives 120, while a surplus makes the difference negative and also ends at 0.
    int missingCurrency = 0;
    if (row != nullptr && gameController && gameController->mediumCurrency) {
        const double missing =
            (row->mediumCurrencyNeeded - gameController->mediumCurrency->MediumCurrency()).ToDouble();
        missingCurrency = missing > 0.0 ? static_cast<int>(std::trunc(missing)) : 0;
    }
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    if (info == nullptr || cardState->definition == nullptr) {
        return;
    }
    // The purchase may complete after this panel is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<UI_CardDetails> self = *this;
    info->PushInstantBuy(cardState->definition->cardID, missingCopies, missingCurrency, [self] {
        if (self) {
            self->PerformCardUpgrade();
        }
    });
}

void UI_CardDetails::PerformCardUpgrade() {
    if (!cardState || cardState->data == nullptr) {
        return;
    }
    // The level before and after the call is the only sign of success used here, so it must be
    // read before LevelUp.
    const int before = cardState->data->level;
    cardState->LevelUp();
    if (cardState->data->level == before) {
        // Nothing was paid and nothing rose: no screen, no marks, no sound.
        return;
    }
    switch (cardState->Type()) {
    case CardType::STASH:
        // Stash and roulette each set their own dirty flag, in addition to the calculations flag
        // that is set below for any gained level.
        gameController->SetStashDirty(true);
        UpdateCardUI();
        UpdateUpgradeButtons();
        VisualizeCardUpgrade();
        break;
    case CardType::ROULETTE:
        gameController->SetRouletteDirty(true);
        UpdateCardUI();
        UpdateUpgradeButtons();
        if (gameController->tutorialController) {
            gameController->tutorialController->EndRouletteUpgrade3();
        }
        VisualizeCardUpgrade();
        break;
    case CardType::TOWER:
        // Towers get the upgrade screen in place of VisualizeCardUpgrade, so this path does not
        // raise onCardUpgraded.
        AfterTowerUpgrade();
        break;
    default:
        break;
    }
    gameController->SetCalculationsDirty(true);
    if (const AudioController* audio = audioController()) {
        audio->PlayCardUpgradeSound();
    }
}

void UI_CardDetails::AfterTowerUpgrade() {
    IInfoScript* info = gameController->infoBox.context();
    if (CardUpgradeScreen* screen = info != nullptr ? info->cardUpgrade() : nullptr) {
        // An id of 0 means not registered. A further upgrade before the screen closes finds the id
        // set and adds no second listener, so one closing starts one count.
        if (upgradeClosedListener_ == 0) {
            upgradeClosedListener_ = screen->onClosed.AddListener([this] { OnCardUpgradeScreenClosed(); });
        }
        info->PushCardUpgrade(cardState);
    }
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_RefreshAfterUpgrade());
    }
    gameController->AddGachaUpgradedTower(cardState->CardIDeither());
    if (gameController->tutorialController) {
        gameController->tutorialController->EndSTCUpgrade4();
    }
}

engine::Routine UI_CardDetails::_RefreshAfterUpgrade() {
    // The damage per second is left out of this refresh on purpose of order: its text changes in
    // _CountDPS, once the upgrade screen has closed.
    co_await engine::WaitForSeconds(0.2f);
    UpdateCardUI();
    UpdateUpgradeButtons();
    UpdateStatistics();
}

void UI_CardDetails::VisualizeCardUpgrade() {
    if (upgradeParticles) {
        upgradeParticles->Play();
    }
    onCardUpgraded.Invoke();
}

void UI_CardDetails::OnCardUpgradeScreenClosed() {
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    if (CardUpgradeScreen* screen = info != nullptr ? info->cardUpgrade() : nullptr) {
        // The listener serves one closing only. Resetting the id to 0 afterwards lets the next
        // tower upgrade register again.
        screen->onClosed.RemoveListener(upgradeClosedListener_);
    }
    upgradeClosedListener_ = 0;
    const auto* tower = dynamic_cast<const TowerCardState*>(cardState.get());
    if (tower == nullptr || tower->towerSetup == nullptr) {
        return;
    }
    const CohortType cohort = gameController->Cohort();
    const int level = tower->Level();
    // The card already has its new level here, so the old value is recomputed from the level
    // below. After a rise from 4 to 5, the count runs from the value at 4 to the value at 5.
    const int from = tower->towerSetup->stats.GetDPS(level - 1, tower->maxLevel, cohort);
    const int to = tower->towerSetup->stats.GetDPS(level, tower->maxLevel, cohort);
    if (from == to || !gameObject().activeInHierarchy()) {
        return;
    }
    // Without art settings the duration is 0: the frame loop is then never entered and the final
    // value appears directly.
    StartCoroutine(_CountDPS(from, to,
                             gameController->artSettings
                                 ? ArtSettings().CardArtSettingsObject.settings.DPSAnimationDuration
                                 : 0.0f));
}

engine::Routine UI_CardDetails::_CountDPS(int from, int to, float duration) {
    if (dpsAnimator) {
        dpsAnimator->SetTrigger(dpsUpgradeTrigger);
    }
    if (dpsText) {
        dpsText->SetText(from);
    }
    // A step of 1 has no whole number in between, so the old value simply stands for the duration.
    // A falling value takes this branch too.
    if (to - from < 2) {
        co_await engine::WaitForSeconds(duration);
    } else {
        for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
            if (dpsText) {
                // The count aims at to - 1 and rounds up, which keeps the final value for the end.
                // From 100 to 110, halfway gives 104.5 and shows 105; 109 is the highest value
                // before the closing 110.
                const float shown =
                    engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to - 1), t / duration);
                dpsText->SetText(static_cast<int>(std::ceil(shown)));
            }
            co_await engine::NextFrame{};
        }
    }
    if (dpsText) {
        dpsText->SetText(to);
    }
}

void UI_CardDetails::OnSelectPressed() {
    // Calling an empty std::function would throw, so the callback is tested here as well as in
    // ApplyData.
    if (!onCardSelected) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    onCardSelected(cardState);
}

void UI_CardDetails::OnStatDetailsPressed() {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // Blocks spans of stages, where UpgradeCard lists single ones.
    if (tutorial != nullptr &&
        (tutorial->IsBetweenTutorial(S::AA_TOWER_SWITCH1, S::AA_TOWER_SWITCH6) ||
         tutorial->IsBetweenTutorial(S::ARMORBREAKING_SWITCH1, S::ARMORBREAKING_SWITCH6) ||
         tutorial->IsBetweenTutorial(S::ROULETTEUPGRADE1, S::ROULETTEUPGRADE4) ||
         tutorial->IsBetweenTutorial(S::STCUPGRADE1, S::STCUPGRADE6) ||
         tutorial->IsBetweenTutorial(S::SWITCHTOWER1, S::SWITCHTOWER5))) {
        return;
    }
    // The cast keeps shared ownership, so the details page receives a shared pointer to the same
    // card state. Other card types give null and leave before the sound.
    std::shared_ptr<TowerCardState> tower = std::dynamic_pointer_cast<TowerCardState>(cardState);
    if (!tower) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    if (IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr) {
        info->PushStatDetails(std::move(tower));
    }
}

engine::Transform* UI_CardDetails::TutorialSelectButtonTarget() const {
    return selectButton ? &selectButton->transform() : nullptr;
}

} // namespace vyr
