/*
 * Reveals a single drop and lets animation events decide when it may be dismissed. Setup fills the
 * view by card type and fires the reveal trigger for the rarity; the animations then call the two
 * registered hooks by name, which move isSpawning forward. OnClick reads isSpawning to tell
 * whether a tap speeds up the reveal or starts the close. The sound, particle, shake and haptic
 * methods look at the card that Setup stored, so run earlier they would see the previous card or
 * none.
 */
#include "cards/CardLootboxScript.h"

#include "cards/LootboxOpeningScript.h"
#include "cards/ParticleRarity.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/DropResult.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/AnimatorExtension.h"
#include "services/AudioController.h"
#include "services/CardSetup.h"
#include "services/HapticController.h"
#include "towers/CardState.h"

#include <utility>

namespace vyr {

// Each string is the name an animation calls. If the first is not found, isSpawning stays 0 here
// and a tap can only speed up the reveal; if the second is not found, IsSpawning() keeps returning
// true.
CardLootboxScript::CardLootboxScript() {
    // Called by name from its reveal and close animations.
    RegisterInvokable("RevealAnimationDone", &CardLootboxScript::RevealAnimationDone);
    RegisterInvokable("OnCloseCardDone", &CardLootboxScript::OnCloseCardDone);
}

void CardLootboxScript::OnInitialize() {
    BaseCardScript::OnInitialize();
    isSpawning = 0;
    parent.reset();
    // Undoes the hurryUpSpeed that an earlier tap may have set. Setup resets neither this speed
    // nor isSpawning, so a reused card depends on this method for both.
    AnimatorExtension::SetFloat(animator.get(), animHurryUpSpeed, 1.0f);
    // A trigger still pending from an earlier use could start the wrong animation, so the reveal
    // and close triggers are cleared before Setup fires one.
    for (const AnimatorParameter* trigger : {&animCardShowCommon, &animCardShowRare, &animCardShowEpic,
                                             &animCardShowLegendary, &animCardClose}) {
        AnimatorExtension::ResetTrigger(animator.get(), *trigger);
    }
}

void CardLootboxScript::Setup(std::shared_ptr<CardState> shown, const DropResult& dropInfo,
                              std::uint32_t amount) {
    SetupBase(std::move(shown), false);
    if (card && card->definition != nullptr) {
        if (towerVisual) {
            towerVisual->sprite = card->definition->cardVisual;
        }
        // Hidden first so that a reused card does not keep the value of an earlier item; only the
        // ITEM branch shows a value again.
        HideAllCurrencyValues();
        if (card->Type() == CardType::ALLY) {
            SetupAlly(*card);
        } else if (card->Type() == CardType::ITEM) {
            SetupItem(*card, dropInfo);
        } else {
            ShowProgression(true);
        }
    }
    // Common is the starting choice, so it also serves a missing card and a rarity outside the
    // three cases below.
    const AnimatorParameter* reveal = &animCardShowCommon;
    switch (Rarity()) {
    case CardRarity::Rare:
        reveal = &animCardShowRare;
        break;
    case CardRarity::Epic:
        reveal = &animCardShowEpic;
        break;
    case CardRarity::Legendary:
        reveal = &animCardShowLegendary;
        break;
    default:
        break;
    }
    AnimatorExtension::SetTrigger(animator.get(), *reveal);
    // An amount of 3 passes 3 and 2; an amount of 0 passes 0 and -1.
    LootCardSetup(amount, static_cast<int>(amount) - 1);
}

void CardLootboxScript::SetupItem(const CardState& shown, const DropResult& dropInfo) {
    ShowItemValue({cardMoneyValue.get(), cardGemValue.get(), mediumCurrencyText.get(), &onChangeMoneyValue,
                   &onChangeGemValue},
                  shown, dropInfo);
}

void CardLootboxScript::SetupAlly(const CardState& shown) {
    static_cast<void>(shown);
    ShowProgression(false);
}

void CardLootboxScript::HideAllCurrencyValues() {
    HideItemValues({cardMoneyValue.get(), cardGemValue.get(), mediumCurrencyText.get(), nullptr, nullptr});
}

void CardLootboxScript::OnClick() {
    if (isSpawning == 0) {
        // A Legendary reveal cannot be hurried: the tap is swallowed and the animation keeps its
        // speed.
        if (Rarity() != CardRarity::Legendary) {
            AnimatorExtension::SetFloat(animator.get(), animHurryUpSpeed, hurryUpSpeed);
        }
    } else if (isSpawning == 1) {
        AnimatorExtension::SetTrigger(animator.get(), animCardClose);
    }
}

CardRarity CardLootboxScript::Rarity() const {
    return card ? card->GetRarity() : CardRarity::Common;
}

void CardLootboxScript::PlayRevealSound() const {
    AudioController::PlayCardRevealSound(Rarity());
}

void CardLootboxScript::PlayRarityParticles() const {
    // An item's sound plays even when its particle set is not assigned. The rarity burst after
    // this block does not depend on the item type, so it also plays for None and for a card
    // without a definition.
    if (card && card->definition != nullptr) {
        const CardRarity rarity = card->GetRarity();
        switch (card->GetItemType()) {
        case ItemType::MediumCurrency:
            if (cardParticlesMediumCurrency) {
                cardParticlesMediumCurrency->Play(rarity);
            }
            AudioController::PlayMediumCurrencyEarnedSound();
            break;
        case ItemType::Gems:
            if (cardParticlesGems) {
                cardParticlesGems->Play(rarity);
            }
            AudioController::PlayGemsEarnedSound();
            break;
        case ItemType::Money:
            if (cardParticlesMoney) {
                cardParticlesMoney->Play(rarity);
            }
            if (const AudioController* audio = audioController()) {
                audio->PlayMoneyEarnedSound();
            }
            break;
        case ItemType::None:
            break;
        }
    }
    if (particlesRarity) {
        particlesRarity->Play(Rarity());
    }
}

void CardLootboxScript::DoShakeScreen() const {
    // OnInitialize clears parent, so the screen has to be assigned after initialisation for the
    // shake to happen.
    if (parent) {
        parent->StartScreenShake(Rarity());
    }
}

void CardLootboxScript::FireHapticFeedback() const {
    if (!gameController || !gameController->hapticController) {
        return;
    }
    const auto& haptics = GameSettings().hapticSettings;
    switch (Rarity()) {
    case CardRarity::Rare:
        gameController->hapticController->Feedback(haptics.cardRevealRare);
        break;
    case CardRarity::Epic:
        gameController->hapticController->Feedback(haptics.cardRevealEpic);
        break;
    case CardRarity::Legendary:
        gameController->hapticController->Feedback(haptics.cardRevealLegendary);
        break;
    default:
        gameController->hapticController->Feedback(haptics.cardRevealCommon);
        break;
    }
}

} // namespace vyr
