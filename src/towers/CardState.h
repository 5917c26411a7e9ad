#pragma once

#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CardType.h"
#include "game/CohortType.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"
#include "services/ItemType.h"
#include "towers/AttackType.h"

#include <cstdint>
#include <memory>

namespace vyr {

class ICardController;
class CardSetup;
class TowerSetup;
class TowerStatistics;
struct CardData;
struct CardLevelUpRequirement;

// The view through which the game asks about one card: its definition, its saved record (none when
// not owned) and its highest level. States hold references; the collection owns what they point at,
// so a level-up through a state changes the saved record itself.
class CardState {
public:
    CardState() = default;
    CardState(CardType type, CardData* cardData, const CardSetup* setup, int maxLevelOfCard);
    CardState(const CardState&) = default;
    CardState& operator=(const CardState&) = default;
    virtual ~CardState() = default;

    int maxLevel = 10;
    CardData* data = nullptr;
    const CardSetup* definition = nullptr;
    vyr::CardType cardType = vyr::CardType::NONE;
    // The collection that made the state: its settings, medium currency and dirty flag. Without it
    // every card has the never-reached requirement.
    ICardController* collection = nullptr;

    // The saved level (from 0 for tower, stash and roulette cards); 0 when not owned.
    int Level() const;
    // The definition's identity, else the saved record's, else INVALID.
    CardID CardIDeither() const;
    // Throw std::logic_error without a definition / without saved data.
    CardID CardIDdefinition() const;
    CardID CardIDdata() const;
    vyr::CardType Type() const { return cardType; }
    // The definition's rarity; Common without one.
    CardRarity GetRarity() const;
    vyr::ItemType GetItemType() const;
    // The saved level over maxLevel (0 when not owned).
    float CurrentStep() const;

    // The row of the level the card would reach next (saved level + 2, as the player counts);
    // ERROR without a definition or saved data, none for cards without a table.
    const CardLevelUpRequirement* GetLevelUpRequirement() const;
    // The first level-up of a card not owned yet; ERROR without a definition.
    const CardLevelUpRequirement* GetLockedCardLevelUpRequirement() const;
    bool GetHasEnoughDuplicates(std::uint32_t added) const;
    // False for a card without a requirement (asking it there is a caller error).
    bool CanAffordLevelUp() const;
    bool CanLevelUp(std::uint32_t added) const;
    bool IsMaxLevel() const;
    bool IsMaxedOut() const;
    // The player's confirmed upgrade: spends the copies and the medium currency of one row, or
    // changes nothing when anything is missing.
    void LevelUp();
    // Spends the copies of the current row and raises the level by one.
    void GainLevel();
    // A card shown arriving before it is owned gets a record of zero counts, which the state keeps
    // (the collection's records are untouched).
    void AttachNewRecord();

    virtual BigValue DPS() const { return BigValue(); }

protected:
    CohortType Cohort() const;

private:
    std::shared_ptr<CardData> attachedData_;
    const CardLevelUpRequirement* RequirementAt(int shownLevel) const;
    void ReportUpgrade(const CardLevelUpRequirement& row) const;
};

// A tower card: the family and the statistics at the card's level (without ally boons or merge
// levels, which the tower applies itself). The statistics need a tower definition. A state made from
// a shared definition keeps it alive: towers release their looks through it even when they are torn
// down after the collection.
class TowerCardState : public CardState {
public:
    TowerCardState() { cardType = vyr::CardType::TOWER; }
    TowerCardState(TowerType type, CardData* cardData, const TowerSetup* setup, int maxLevelOfCard);
    TowerCardState(TowerType type, CardData* cardData, std::shared_ptr<const TowerSetup> setup,
                   int maxLevelOfCard);

    TowerType towerType = TowerType::NONE;
    vyr::AttackType attackType = vyr::AttackType::Normal;
    const TowerSetup* towerSetup = nullptr;

    // Throws std::logic_error without a tower definition.
    const TowerStatistics& Stats() const;
    float Damage() const;
    float DotDamage() const;
    // Seconds between two attacks.
    float Speed() const;
    float Range() const;
    float Splash() const;
    float Stun() const;
    float Slow() const;
    float Money() const;
    int DotSteps() const;
    float DotInterval() const;
    int Bounce() const;
    BigValue DPS() const override;

private:
    std::shared_ptr<const TowerSetup> keptSetup_;
};

} // namespace vyr
