/*
 * Turns a card state into what a card view shows, partly by setting sprites and partly by raising
 * hooks. SetupBase comes first: it stores the card and works out the stage lock and cardsNeeded,
 * on which the later calls rely. For a lootbox, LootCardSetup then adds the arriving copies and
 * either sets the bar at once or animates it. The animated path runs from SetProgressAnimated
 * through a delayed AnimateFillBar and a coroutine to SetFillbarFinalState. Particle sets are
 * attached separately, and Update shows or hides them.
 */
#include "cards/BaseCardScript.h"

#include "cards/CardController.h"
#include "cards/CardParticle.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/ArtSettings.h"
#include "game/CardData.h"
#include "game/CardLevelUpRequirement.h"
#include "game/DropResult.h"
#include "game/IGameController.h"
#include "game/IStageController.h"
#include "lib/SetTextCore.h"
#include "lib/TextFormat.h"
#include "services/CardSetup.h"
#include "towers/CardState.h"
#include "towers/TowerSetup.h"

#include <utility>

namespace vyr {

namespace {

// Requirements that never fill the bar: cards without a row (items, allies) never show an upgrade.
constexpr std::uint64_t NoRequirementOwned = 9999999999ULL;
constexpr std::uint64_t NoRequirementLocked = 123123123123ULL;

// The whole must not be zero, or the fill hooks would receive infinity or NaN. The result may
// exceed 1: 12 of 10 gives 1.2.
float Fraction(std::uint64_t part, std::uint64_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

BaseCardScript::BaseCardScript() {
    // SetProgressAnimated starts the method by this string, so both must stay the same.
    RegisterInvokable("AnimateFillBar", &BaseCardScript::AnimateFillBar);
}

void BaseCardScript::SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

void BaseCardScript::HideItemValues(const ItemValueParts& parts) {
    if (parts.money != nullptr) {
        parts.money->SetActive(false);
    }
    if (parts.gems != nullptr) {
        parts.gems->SetActive(false);
    }
    SetShown(parts.mediumCurrency, false);
}

void BaseCardScript::ShowItemValue(const ItemValueParts& parts, const CardState& shown,
                                   const DropResult& dropInfo) {
    // Labels of the other item kinds are left as they are, so a reused view needs HideItemValues
    // first.
    ShowProgression(false);
    const std::string value = dropInfo.value.ToString();
    switch (shown.GetItemType()) {
    case ItemType::MediumCurrency:
        if (parts.mediumCurrency != nullptr) {
            parts.mediumCurrency->gameObject().SetActive(true);
            parts.mediumCurrency->SetText(value);
        }
        break;
    case ItemType::Gems:
        if (parts.gems != nullptr) {
            parts.gems->SetActive(true);
        }
        // The view must supply onGems for a gem card and onMoney for a money card, while the
        // labels themselves may be null.
        parts.onGems->Invoke(value);
        break;
    case ItemType::Money:
        if (parts.money != nullptr) {
            parts.money->SetActive(true);
        }
        parts.onMoney->Invoke(value);
        break;
    case ItemType::None:
        break;
    }
}

bool BaseCardScript::HasRecord() const {
    return card && card->data != nullptr;
}

std::uint64_t BaseCardScript::Available() const {
    return HasRecord() ? card->data->available : 0;
}

bool BaseCardScript::IsMaxLevel() const {
    return card && card->IsMaxLevel();
}

// The order matters: the lock indicator reads IsStageLocked, set one step earlier, and the
// complete fill compares against the cardsNeeded computed here. A null card is accepted and ends
// up with the placeholder texts.
void BaseCardScript::SetupBase(std::shared_ptr<CardState> shown, bool nonLootcard) {
    card = std::move(shown);
    ApplyStageLock(nonLootcard);
    UpdateLockedStageIndicator();
    UpdateCardsNeeded();
    newAmount = Added() + Available();
    if (upgradeIndicator) {
        upgradeIndicator->sprite = ArtSettings().cardUpgradeIndicator;
    }
    const CardVisual* visual = card ? ArtSettings().GetCardVisual(card->GetRarity()) : nullptr;
    ApplyRarityVisual(visual);
    ApplyTexts();
    if (nonLootcard) {
        NonLootCardSetup(false);
    }
    if (towerProgressFillComplete) {
        towerProgressFillComplete->sprite = ArtSettings().cardProgressCompleteSprite;
    }
    // With 20 copies needed, 19 spare ones hide the complete fill and the upgrade marker and 20
    // show them, unless the card is at its top level.
    ShowCompleteFill(HasRecord() && Available() >= cardsNeeded && !IsMaxLevel());
    ApplyMaxLevelParts(visual);
}

void BaseCardScript::ApplyStageLock(bool nonLootcard) {
    const int level = card ? card->Level() : 0;
    // Only a card with neither a level nor arriving copies can be locked. A tower unlocked at
    // stage 5 is locked after 3 visited stages and open after 5. Cards other than towers have
    // unlock stage 0 and never lock, since no visited count is below it unless negative.
    if (nonLootcard && level + static_cast<int>(Added()) <= 0) {
        const IStageController* stages = gameController ? gameController->stageController.context() : nullptr;
        // Without a stage controller nothing counts as visited, so towers with an unlock stage
        // above 0 stay locked.
        const int visited = stages != nullptr ? stages->StagesVisited : 0;
        IsStageLocked = visited < GetStageUnlocked();
        return;
    }
    IsStageLocked = false;
    // Clears an overlay left from an earlier card. The locked branch does not touch the overlay;
    // its status goes out through setLockedStatus.
    SetShown(lockedOverlay.get(), false);
}

void BaseCardScript::ApplyRarityVisual(const CardVisual* visual) {
    // Without a visual for the rarity, the view keeps the sprites and colour it had.
    if (visual == nullptr) {
        return;
    }
    const auto take = [](const engine::Ref<engine::Image>& image, const std::string& sprite) {
        if (image) {
            image->sprite = sprite;
        }
    };
    take(cardBase, visual->background);
    take(cardBanner, visual->banner);
    take(bannerOutline, visual->bannerOutline);
    take(cardLevelIndicator, visual->levelBanner);
    take(towerProgressFill, visual->progressIndicator);
    take(towerProgressFillNew, visual->progressIndicator);
    onChangeRarityColor.Invoke(visual->colour);
}

void BaseCardScript::ApplyTexts() {
    // The record counts levels from 0, so a stored 0 is shown as 1. A card without a record also
    // shows 1.
    onChangeLevel.Invoke(HasRecord() ? card->data->level + 1 : 1);
    const CardSetup* setup = card ? card->definition : nullptr;
    if (setup == nullptr) {
        onChangeTitle.Invoke("Broken Card");
        onChangeRarity.Invoke("None");
        return;
    }
    onChangeTitle.Invoke(setup->LocalizedName());
    onChangeRarity.Invoke(CardController::GetRarityString(setup->Rarity()));
    if (towerVisual) {
        towerVisual->sprite = setup->cardVisual;
    }
}

void BaseCardScript::ApplyMaxLevelParts(const CardVisual* visual) {
    const bool maxed = IsMaxLevel();
    if (towerProgressFillMaxLevel) {
        towerProgressFillMaxLevel->sprite = ArtSettings().cardProgressMaxLevelSprite;
        SetShown(towerProgressFillMaxLevel.get(), maxed);
    }
    if (maxedMask) {
        if (visual != nullptr) {
            maxedMask->sprite = visual->backgroundMask;
        }
        // Only cards that level up reach a top level worth a badge: the others always count as there.
        const bool levels = card && (card->cardType == CardType::TOWER || card->cardType == CardType::STASH);
        SetShown(maxedMask.get(), maxed && levels);
    }
    if (maxedFlair) {
        if (!useRarityColourForFlair) {
            maxedFlair->SetColor(ArtSettings().fallbackFlairColour);
        } else if (visual != nullptr) {
            // The rarity colour is kept, and the flair's strength goes in as the fourth component,
            // alpha.
            maxedFlair->SetColor(
                engine::Color(visual->colour.r, visual->colour.g, visual->colour.b, visual->flairIntensity));
        }
    }
}

void BaseCardScript::ShowCompleteFill(bool shown) {
    SetShown(towerProgressFillComplete.get(), shown);
    SetShown(upgradeIndicator.get(), shown);
}

void BaseCardScript::LootCardSetup(std::uint32_t amount, int counted) {
    added_ = amount;
    if (card && card->data == nullptr) {
        // The record must exist before MarkAsNew, which reports a card without one as not new.
        card->AttachNewRecord();
        newAmount = amount;
    } else {
        newAmount = Available() + amount;
    }
    MarkAsNew(true);
    if (towerProgressBar && towerProgressBar->gameObject().activeSelf()) {
        onChangeDuplicatesTotal.Invoke(static_cast<int>(newAmount));
        const std::uint64_t available = Available();
        if (shouldAnimateFillbar) {
            // The copies already shown move from the added part to the starting part. With 5
            // spare, 8 arriving and 3 counted, the bar starts at 8 and adds 5, still ending at 13.
            // The count must lie between 0 and the amount, because the unsigned subtraction would
            // otherwise wrap to a huge number.
            const auto already = static_cast<std::uint64_t>(counted);
            SetProgressAnimated(available + already, amount - already, cardsNeeded);
        } else {
            SetProgress(available + amount, cardsNeeded);
        }
    }
    onChangeDuplicates.Invoke(static_cast<int>(amount));
    onHasDuplicates.Invoke(amount > 1);
}

void BaseCardScript::ShowProgression(bool show) {
    // The level badge needs a record, while the bar also shows for an unowned card that is not
    // stage locked.
    SetShown(cardLevelIndicator.get(), show && !IsStageLocked && HasRecord());
    if (towerProgressBar) {
        towerProgressBar->gameObject().SetActive(show && !IsStageLocked);
    }
}

void BaseCardScript::RaiseProgress(const std::string& format, std::uint64_t begin, std::uint64_t required,
                                   std::uint64_t add, std::uint64_t after) {
    onChangeProgress.Invoke(TextFormat::Format(format, begin, required, add, after));
}

void BaseCardScript::SetProgress(std::uint64_t begin, std::uint64_t required) {
    RaiseProgress(formatAvailable, begin, required, 0, begin);
    onChangeCurrentFill.Invoke(Fraction(begin, required));
    // Both overlay fills go back to zero, or a previous animation would remain visible over the
    // plain bar.
    onChangeCurrentFillNew.Invoke(0.0f);
    onCurrentFillAnimated.Invoke(0.0f);
    if (towerProgressFillComplete) {
        towerProgressFillComplete->sprite = ArtSettings().cardProgressCompleteSprite;
        ShowCompleteFill(HasRecord() && begin >= cardsNeeded && !IsMaxLevel());
    }
}

// Starting at 4 of 10 with 8 added, the base fill is 0.4 and the new fill 1.2. With the default
// formats the text reads 4/10 until the animation ends and 12/10 afterwards.
void BaseCardScript::SetProgressAnimated(std::uint64_t begin, std::uint64_t add, std::uint64_t required) {
    // Kept in a member because the delayed call takes no argument.
    newProgress = Fraction(begin + add, required);
    onChangeCurrentFill.Invoke(Fraction(begin, required));
    onChangeCurrentFillNew.Invoke(newProgress);
    onCurrentFillAnimated.Invoke(0.0f);
    if (begin < required) {
        RaiseProgress(formatOldDuplicates, begin, required, add, begin + add);
        Invoke("AnimateFillBar", currentFillDelay);
        return;
    }
    // The bar was already full before the addition, so there is nothing to animate and the final
    // text and markers appear at once.
    RaiseProgress(formatNewDuplicates, begin, required, add, begin + add);
    onCurrentFillDoneAndFull.Invoke();
    SetShown(upgradeIndicator.get(), true);
}

void BaseCardScript::AnimateFillBar() {
    // A view hidden during the delay starts no fill, and its final state is not applied either.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_FillSequence(newProgress));
    }
}

engine::Routine BaseCardScript::_FillSequence(float fill) {
    // The default 0.2 seconds gives a rate of 5 per second, so a frame of 0.02 seconds advances t
    // by 0.1.
    const float rate = 1.0f / currentFillTime;
    float t = 0.0f;
    co_await engine::NextFrame{};
    while (t <= 1.0f) {
        t += engine::Time::deltaTime() * rate;
        onCurrentFillAnimated.Invoke(engine::Mathf::Lerp(0.0f, fill, engine::Mathf::Clamp01(t)));
        // The step that takes t past 1 also ends the loop, so the final state is applied exactly
        // once, after the last clamped fill value.
        if (t > 1.0f) {
            SetFillbarFinalState(fill);
        }
        co_await engine::NextFrame{};
    }
}

void BaseCardScript::SetFillbarFinalState(float fill) {
    // Reads the members again instead of the animated numbers, so newAmount must already hold the
    // total that LootCardSetup or SetupBase stored.
    RaiseProgress(formatNewDuplicates, Available(), cardsNeeded, Added(), newAmount);
    if (fill >= 1.0f) {
        onCurrentFillDoneAndFull.Invoke();
        SetShown(upgradeIndicator.get(), true);
    } else {
        onCurrentFillAnimated.Invoke(fill);
        SetShown(upgradeIndicator.get(), false);
    }
}

void BaseCardScript::MarkAsNew(bool markNew) {
    const CardType type = markNew && HasRecord() ? card->data->type : CardType::NONE;
    switch (type) {
    case CardType::STASH:
    case CardType::ROULETTE:
    case CardType::TOWER:
        // A card is new only while its record's total is still 0.
        onNewCard.Invoke(card->data->total == 0);
        return;
    case CardType::UNLOCKABLE:
    case CardType::ALLY:
        // These kinds raise nothing, so the marker keeps whatever state it had.
        return;
    default:
        onNewCard.Invoke(false);
        return;
    }
}

void BaseCardScript::NonLootCardSetup(bool markNewAsNew) {
    onHasDuplicates.Invoke(false);
    MarkAsNew(markNewAsNew);
}

void BaseCardScript::SetMultiplier(int amount, bool alwaysShow) {
    onHasDuplicates.Invoke(alwaysShow || amount > 1);
    onChangeDuplicates.Invoke(amount);
}

void BaseCardScript::SetCardParticles(CardParticle* particle) {
    SetCardParticles(particle, engine::Vector3::one());
}

void BaseCardScript::SetCardParticles(CardParticle* particle, engine::Vector3 scale) {
    // The old set is switched off before the swap. Passing null therefore just detaches it, and
    // passing the same set turns it off and on again.
    if (CardParticle* held = towerParticles.get()) {
        held->gameObject().SetActive(false);
    }
    towerParticles = particle;
    if (particle == nullptr) {
        return;
    }
    engine::Transform& set = particle->transform();
    if (towerVisual) {
        set.SetParent(&towerVisual->transform(), false);
    }
    // Position and scale are local, so they are set after the parent has changed.
    set.SetLocalPosition(engine::Vector3());
    set.SetLocalScale(scale);
    particle->gameObject().SetActive(true);
}

void BaseCardScript::SetCardParticleScale(engine::Vector3 scale) {
    if (CardParticle* held = towerParticles.get()) {
        held->SetParticleScale(scale);
    }
}

int BaseCardScript::GetStageUnlocked() const {
    const auto* tower = dynamic_cast<const TowerCardState*>(card.get());
    return tower != nullptr && tower->towerSetup != nullptr ? tower->towerSetup->stageUnlock : 0;
}

void BaseCardScript::UpdateLockedStageIndicator() {
    const int stage = GetStageUnlocked();
    // For stages 0 and 1 the stage number is not raised and the label keeps its old text, but the
    // lock status goes out regardless.
    if (stage > 1) {
        setLockedStageID.Invoke(stage);
    }
    setLockedStatus.Invoke(IsStageLocked);
}

// An owned card uses its own requirement and an unowned one the locked-card requirement. When
// there is none, the fallback is so large that the bar stays practically empty.
std::uint64_t BaseCardScript::UpdateCardsNeeded() {
    const CardLevelUpRequirement* requirement = nullptr;
    std::uint64_t fallback = NoRequirementLocked;
    if (HasRecord()) {
        requirement = card->GetLevelUpRequirement();
        fallback = NoRequirementOwned;
    } else if (card) {
        requirement = card->GetLockedCardLevelUpRequirement();
    }
    cardsNeeded = requirement != nullptr ? requirement->duplicatesNeeded : fallback;
    return cardsNeeded;
}

void BaseCardScript::Update() {
    CardParticle* held = towerParticles.get();
    if (held == nullptr) {
        return;
    }
    // Acts only when the request changes, not on every frame. Without a set the method returns
    // before touching wasHidden, so an early hide request still applies once a set is attached.
    if (isHidden && !wasHidden) {
        held->gameObject().SetActive(false);
        wasHidden = true;
    } else if (!isHidden && wasHidden) {
        held->gameObject().SetActive(true);
        wasHidden = false;
    }
}

} // namespace vyr
