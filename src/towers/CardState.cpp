/*
 * Answers questions about one card from its definition, its saved record and the requirement rows
 * reached through its collection, and carries out the level-up. LevelUp checks copies and
 * currency, changes the record, reports the purchase, then marks the collection dirty and has it
 * spend the currency. Missing parts mostly give neutral answers such as level 0 or the ERROR row,
 * while the strict identity getters and the tower statistics throw. The tower state scales its
 * statistics to the same saved level.
 */
#include "towers/CardState.h"

#include "game/CardData.h"
#include "game/CardLevelUpRequirement.h"
#include "game/GameSettings.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "services/Analytics.h"
#include "services/CardSetup.h"
#include "towers/TowerSetup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vyr {

CardState::CardState(vyr::CardType type, CardData* cardData, const CardSetup* setup, int maxLevelOfCard)
    : maxLevel(maxLevelOfCard), data(cardData), definition(setup), cardType(type) {}

int CardState::Level() const {
    return data != nullptr ? data->level : 0;
}

// Points data at a record held through attachedData_, so copies of this state share that record
// and keep it alive. A record that data pointed at before is left unchanged.
void CardState::AttachNewRecord() {
    attachedData_ = std::make_shared<CardData>();
    attachedData_->cardID = definition != nullptr ? definition->cardID : CardID::INVALID;
    attachedData_->type = cardType;
    data = attachedData_.get();
}

CardID CardState::CardIDeither() const {
    if (definition != nullptr) {
        return definition->cardID;
    }
    return data != nullptr ? data->cardID : CardID::INVALID;
}

CardID CardState::CardIDdefinition() const {
    if (definition == nullptr) {
        throw std::logic_error("[CardState] The card has no definition.");
    }
    return definition->cardID;
}

CardID CardState::CardIDdata() const {
    if (data == nullptr) {
        throw std::logic_error("[CardState] The card is not owned.");
    }
    return data->cardID;
}

CardRarity CardState::GetRarity() const {
    return definition != nullptr ? definition->Rarity() : CardRarity::Common;
}

vyr::ItemType CardState::GetItemType() const {
    return definition != nullptr ? definition->GetItemType() : vyr::ItemType::None;
}

float CardState::CurrentStep() const {
    // Converted before dividing, or the fraction would be lost: level 3 of 10 gives 0.3. The
    // result is not clamped, so a level above maxLevel gives more than 1.
    return static_cast<float>(Level()) / static_cast<float>(maxLevel);
}

CohortType CardState::Cohort() const {
    return collection != nullptr && collection->gameController ? collection->gameController->Cohort()
                                                               : CohortType::Control;
}

// Dereferences definition without a test, so both callers rule out a null one first.
const CardLevelUpRequirement* CardState::RequirementAt(int shownLevel) const {
    if (collection == nullptr || !collection->gameController) {
        return &CardLevelUpRequirement::ERROR;
    }
    return collection->GameSettings().GetCardLevelUpRequirement(*definition, shownLevel);
}

const CardLevelUpRequirement* CardState::GetLevelUpRequirement() const {
    if (definition == nullptr || data == nullptr) {
        return &CardLevelUpRequirement::ERROR;
    }
    // Saved levels count from 0 and rows by the level the player sees: a saved 3 is shown as 4, so
    // the next row is 5.
    return RequirementAt(data->level + 2);
}

const CardLevelUpRequirement* CardState::GetLockedCardLevelUpRequirement() const {
    if (definition == nullptr) {
        return &CardLevelUpRequirement::ERROR;
    }
    // The same row that an owned card at saved level 0 gets, since 0 + 2 is 2.
    return RequirementAt(2);
}

bool CardState::GetHasEnoughDuplicates(std::uint32_t added) const {
    const CardLevelUpRequirement* row = GetLevelUpRequirement();
    if (data == nullptr || row == nullptr) {
        return false;
    }
    // Unsigned on purpose: the count wraps as the saved 32-bit counter does.
    return static_cast<std::uint32_t>(data->available + added) >= row->duplicatesNeeded;
}

bool CardState::CanAffordLevelUp() const {
    const CardLevelUpRequirement* row = GetLevelUpRequirement();
    if (row == nullptr || collection == nullptr) {
        return false;
    }
    return collection->CanAffordUpgrade(row->mediumCurrencyNeeded);
}

bool CardState::CanLevelUp(std::uint32_t added) const {
    // Both checks on one look-up of the row.
    const CardLevelUpRequirement* row = data != nullptr ? GetLevelUpRequirement() : nullptr;
    // A row is looked up only when data is set, so a non-null row also proves that data may be
    // read here. With 8 copies saved, 2 added and 10 needed, the test passes.
    if (row == nullptr || static_cast<std::uint32_t>(data->available + added) < row->duplicatesNeeded) {
        return false;
    }
    return collection != nullptr && collection->CanAffordUpgrade(row->mediumCurrencyNeeded);
}

// Tower and stash cards are capped by maxLevel and must be owned to reach it. A roulette card has
// no cap, and the remaining types count as already at theirs.
bool CardState::IsMaxLevel() const {
    switch (cardType) {
    case vyr::CardType::STASH:
    case vyr::CardType::TOWER:
        return data != nullptr && data->level >= maxLevel;
    case vyr::CardType::ROULETTE:
        return false;
    default:
        return true;
    }
}

bool CardState::IsMaxedOut() const {
    switch (cardType) {
    case vyr::CardType::STASH:
    case vyr::CardType::TOWER: {
        if (data == nullptr || data->level < maxLevel) {
            return false;
        }
        const CardLevelUpRequirement* row = GetLevelUpRequirement();
        // Reaching maxLevel is not enough: while the copies left still cover the next row, the
        // card is not maxed out. With 50 copies and a row asking for 40 the answer is false; with
        // 30 it is true. No row at all counts as maxed out.
        return row == nullptr || data->available < row->duplicatesNeeded;
    }
    case vyr::CardType::ROULETTE:
        return false;
    default:
        return true;
    }
}

void CardState::GainLevel() {
    const CardLevelUpRequirement* row = GetLevelUpRequirement();
    if (data == nullptr || row == nullptr) {
        return;
    }
    // Takes at most what is there, because the unsigned count would wrap below zero: 3 copies
    // against a row of 5 leave 0. Nothing here checks the price or maxLevel, so that is up to the
    // caller.
    data->available -= std::min(data->available, row->duplicatesNeeded);
    ++data->level;
}

// Has to run after GainLevel, because it reads the new level and the copies left over. A card
// raised from saved level 3 to 4 is reported as 5, the level the player sees.
void CardState::ReportUpgrade(const CardLevelUpRequirement& row) const {
    const bool another = data->available >= row.duplicatesNeeded;
    const int shown = data->level + 1;
    switch (cardType) {
    case vyr::CardType::STASH:
        Analytics::LogStashUpgradeBought(shown);
        if (another) {
            Analytics::LogStashUpgradeAvailable(shown + 1);
        }
        break;
    case vyr::CardType::ROULETTE:
        Analytics::LogRouletteUpgradeBought(shown);
        if (another) {
            Analytics::LogRouletteUpgradeAvailable(shown + 1);
        }
        break;
    default:
        Analytics::LogTowerUpgradeBought(EnumNameOrNumber(CardIDeither()), shown);
        if (another) {
            Analytics::LogTowerUpgradeAvailable(EnumNameOrNumber(CardIDeither()), shown + 1);
        }
        break;
    }
}

void CardState::LevelUp() {
    // Passing this test also proves that data, collection and the row are not null, which the
    // dereferences below rely on.
    if (!CanLevelUp(0)) {
        return;
    }
    // A copy: the row must stay what was paid for whatever the level becomes.
    const CardLevelUpRequirement row = *GetLevelUpRequirement();
    if (!collection->CanAffordUpgrade(row.mediumCurrencyNeeded)) {
        return;
    }
    // Only tower and stash cards are held to maxLevel. The types under default leave before the
    // record or the currency is touched.
    switch (cardType) {
    case vyr::CardType::STASH:
    case vyr::CardType::TOWER:
        if (data->level >= maxLevel) {
            return;
        }
        GainLevel();
        ReportUpgrade(row);
        data->level = std::min(data->level, maxLevel);
        break;
    case vyr::CardType::ROULETTE:
        GainLevel();
        ReportUpgrade(row);
        break;
    default:
        return;
    }
    // Reached only after a level was gained, so a refused upgrade neither marks the collection
    // dirty nor costs currency.
    collection->SetCollectionDirty();
    collection->SpendOnUpgrade(row.mediumCurrencyNeeded, EnumNameOrNumber(GetRarity()));
}

TowerCardState::TowerCardState(TowerType type, CardData* cardData, const TowerSetup* setup,
                               int maxLevelOfCard)
    : CardState(vyr::CardType::TOWER, cardData, setup, maxLevelOfCard), towerType(type),
      attackType(setup != nullptr ? setup->attackType : vyr::AttackType::Normal), towerSetup(setup) {}

TowerCardState::TowerCardState(TowerType type, CardData* cardData, std::shared_ptr<const TowerSetup> setup,
                               int maxLevelOfCard)
    : TowerCardState(type, cardData, setup.get(), maxLevelOfCard) {
    // Moved only after the delegated constructor has taken the raw pointer. Moving the shared
    // pointer keeps the object at its address, so definition and towerSetup stay valid for as long
    // as keptSetup_ holds it.
    keptSetup_ = std::move(setup);
}

namespace {

// Out of line, so that the statistics read every frame keep no room for putting the message together.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowMissingTowerDefinition(CardID card) {
    throw std::logic_error("[CardState] The tower card has no definition: " + EnumNameOrNumber(card));
}

} // namespace

// Each statistic below is read through here, so a state without a tower definition throws instead
// of reading through null.
const TowerStatistics& TowerCardState::Stats() const {
    if (towerSetup == nullptr) {
        ThrowMissingTowerDefinition(CardIDeither());
    }
    return towerSetup->stats;
}

float TowerCardState::Damage() const {
    // Passes the level itself and not CurrentStep, since some damage formulas multiply by it or
    // use it as an exponent. The cohort selects which damage statistic is asked.
    return Stats().Damage(Cohort()).GetDamage(Level(), maxLevel);
}

float TowerCardState::DotDamage() const {
    return Stats().DOTDamage(Cohort()).GetDamage(Level(), maxLevel);
}

float TowerCardState::Speed() const {
    return Stats().speed.Lerp(CurrentStep());
}

float TowerCardState::Range() const {
    // Interpolated by the level fraction: a range running from 2 to 4 gives 3 at level 5 of 10.
    return Stats().range.Lerp(CurrentStep());
}

float TowerCardState::Splash() const {
    return Stats().splash.Lerp(CurrentStep());
}

float TowerCardState::Stun() const {
    return Stats().stun.Lerp(CurrentStep());
}

float TowerCardState::Slow() const {
    return Stats().slow.Lerp(CurrentStep());
}

float TowerCardState::Money() const {
    return Stats().moneyBoost.Lerp(CurrentStep());
}

int TowerCardState::DotSteps() const {
    return Stats().dotSteps;
}

float TowerCardState::DotInterval() const {
    return Stats().dotInterval;
}

int TowerCardState::Bounce() const {
    return Stats().bounce;
}

BigValue TowerCardState::DPS() const {
    return BigValue(static_cast<double>(Stats().GetDPS(Level(), maxLevel, Cohort())));
}

} // namespace vyr
