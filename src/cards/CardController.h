#pragma once

#include "economy/AddCardCurrencyResult.h"
#include "game/CardData.h"
#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CardType.h"
#include "game/CohortType.h"
#include "game/GameBehaviour.h"
#include "game/ICardController.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"
#include "lib/SerializableDictionary.h"
#include "services/CardSetup.h"
#include "towers/CardState.h"
#include "towers/TowerMaxStats.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vyr {

class AllySetup;
struct CardCatalogue;
class IGameController;
class TowerSetup;
struct DropResult;
struct LootDropTable;

// The card collection of the game scene: the owned cards, the four active tower slots, the card sets
// random cards are drawn from, and the adding of won cards and the currencies they carry.
class CardController : public ICardController {
public:
    // The identities of one group of cards in stage-unlock order, with how many of them are available
    // after a number of stages visited.
    struct CardSet {
        static constexpr const char* RecordName = "CardSet";

        CardSet() = default;
        // Orders the definitions by stage unlock (stable) and builds the unlock table from them.
        explicit CardSet(std::vector<const CardSetup*> group);

        // The first GetStageCountLimit(stagesVisited) identities.
        std::span<const CardID> GetUnlocked(int stagesVisited) const;
        int GetStageCountLimit(int stagesVisited) const;
        // The second ordering is not used by any cohort: it is emptied.
        void SetCohort(CohortType cohort);

        template <class V>
        void Visit(V& v) {
            v("cards", cards);
            v("cardsB", cardsB);
            v("unlockedByStageCount", unlockedByStageCount);
            v("unlockedByStageCountB", unlockedByStageCountB);
        }

        std::vector<CardID> cards;
        std::vector<CardID> cardsB;
        // Entry s: how many leading cards are available after s stages visited.
        std::vector<int> unlockedByStageCount;
        std::vector<int> unlockedByStageCountB;

    private:
        static std::vector<int> UpdateUnlockIndex(const std::vector<int>& stageUnlocks);
    };

    using Collection = SerializableDictionary<CardID, CardData>;

    static constexpr const char* SAVE_Collection = "CardCollection";
    static constexpr const char* SAVE_ActiveSlots = "CardActiveSlots";
    // Stage-unlock values from here on stay out of a set's unlock table.
    static constexpr int stageUnlockCuttOff = 999;
    // One analytics recount per process.
    static inline bool analyticsRecountRequested = true;

    // Designer data set up with the scene.
    std::vector<std::shared_ptr<const CardSetup>> availableCards;
    std::vector<std::shared_ptr<const TowerSetup>> availableTowerCards;
    std::vector<std::shared_ptr<const AllySetup>> availableAllies;
    CardSet commonCards;
    CardSet rareCards;
    CardSet epicCards;
    CardSet legendaryCards;
    CardSet stcCards;
    CardSet poisonCards;
    CardSet freezeCards;
    CardSet splashCards;
    CardSet abCards;
    CardSet antiAirCards;
    // The allies in display order.
    CardSet allyCards;
    TowerMaxStats towerMaxStats;

    CardID fallbackCardRandom = CardID::INVALID;
    CardID fallbackCardNew = CardID::INVALID;
    CardID fallbackCardDuplicate = CardID::INVALID;
    bool save_dirtyCollection = false;
    bool save_dirtyActive = false;
    Collection collection;
    CardID testCard = CardID::INVALID;

    CardController();

    // Takes the designer data over; throws SettingsLoadError when a set names a card without a
    // definition or a definition is there twice.
    void ApplyCatalogue(const CardCatalogue& catalogue);

    // Decoding identities (the others are the view's).
    static std::string GetRarityString(CardRarity rarity);

    // Start-up and saving.
    void Save();
    void SaveCollection();
    void SaveActiveSlots();
    void SetCollectionDirty() override { save_dirtyCollection = true; }

    // Owned cards and states; states are made fresh on every query.
    bool HasCard(CardID id) const override { return collection.contains(id); }
    CardData* GetCard(CardID id);
    // Always a state for an identity that is not a tower card (without a saved record when not owned).
    std::shared_ptr<CardState> GetCardState(CardID id) override;
    // The same state by value, for an identity that is not a tower card (a per-frame check needs no
    // allocation).
    CardState GetOtherCardState(CardID id);
    // None when the identity names no tower family.
    TowerCardStatePtr GetTowerCardSetup(CardID id);
    // Only for an owned tower card that has a definition.
    TowerCardStatePtr GetAvailableTowerCardSetup(CardID id);
    // The same state by value, without keeping the definition alive (a per-frame check needs no
    // allocation); false where that gives none.
    bool GetAvailableTowerCardState(CardID id, TowerCardState& state);
    // The same for an owned card whose record (in the collection under id), family and rarity the caller
    // already has at hand, as a walk over the collection does: the record is not looked up again.
    bool GetAvailableTowerCardState(CardID id, CardData& owned, TowerType family, CardRarity rarity,
                                    TowerCardState& state);
    // The card at its first level with a record of its own that is not put into the collection.
    TowerCardStatePtr GetPlaceholderTowerCardSetup(CardID id);
    bool IsCardVisible(CardID id) const;
    bool IsCardValid(CardID id) const { return FindDefinition(id) != nullptr; }
    // The shown level: 1 without the roulette card.
    int GetRouletteLevel() const override;
    int GetStashLevel() const;
    BigValue GetCardValue(const IGameController& gameController, CardID id) const;
    const CardSet* GetTypeSet(TowerType type) const;
    const MaxStats& GetMaxStats(TowerType type) const override;
    float multiplierStatisticCard() const override { return towerMaxStats.multiplierStatisticCard; }
    bool CanAffordUpgrade(const BigValue& amount) const override;
    void SpendOnUpgrade(const BigValue& amount, const std::string& rarity) override;
    int CalculateRarityCount(CardRarity rarity) const;
    std::int64_t CalculateTotalCount(CardRarity rarity) const;
    static std::int64_t GetCardsNeeded(const CardState& state);
    BigValue GetHighestTowerDPS() const;
    bool HasLevelUpAvailable() const { return hasLevelUpAvailable_; }
    bool CheckForLevelUpAvailability();
    // Kept for the developer menu's tower-type repair: nothing is left to fix.
    void AddFirstCard(CardID /*id*/) {}
    void FixActiveTypes() {}

    // Active slots.
    std::vector<TowerCardStatePtr> filledSlots() const;
    int GetActiveIndexFor(TowerType type) const override;
    TowerCardStatePtr GetActiveSlot(TowerType type) const override;
    // A placed tower's card: the slot at its index when it has one, else the slot of its legacy family,
    // else slot 0.
    TowerCardStatePtr GetActiveSlot(int typeIndex, TowerType typeOld) const override;
    void SetActiveCard(const TowerCardStatePtr& state);
    void SwitchActiveTypes(const CardState* swap, const std::shared_ptr<CardState>& newCard);

    // Random cards.
    void SetFallbackCards(CardID random, CardID newCard, CardID duplicate) override;
    CardID GetRandomCard(CardRarity rarity, const LootDropTable* dropTable,
                         std::span<const CardID> ignoreIDs);
    CardID ReplaceIfMaxLevel(CardID card, const LootDropTable* dropTable, std::span<const CardID> ignoreIDs,
                             int recursionProtection);
    CardID GetRandomAllyID() const;
    // A set of the allies of that rarity; only for UNLOCKABLE and ALLY (throws for a rarity above 4).
    std::unique_ptr<CardSet> GetCardSet(CardType type, CardRarity rarity) const;
    int StagesVisited() const;

    // Adding cards.
    void AddCard(CardID id) override;
    AddCardCurrencyResult AddCards(std::span<const DropResult> drops) override;

    // Developer commands.
    void AddTestCard() { AddCard(testCard); }
    void AddRandomCard();
    void TestGetTowerTypes() const;
    void TestCards() {}

protected:
    void OnInitialize() override;

private:
    const CardSetup* FindDefinition(CardID id) const;
    std::shared_ptr<const TowerSetup> FindTowerDefinition(CardID id) const;
    const TowerSetup* FindTowerSetup(CardID id) const;
    int MaxLevelFor(CardType type, CardID id) const;
    static int MaxLevelOfRarity(const vyr::GameSettings& settings, CardRarity rarity);
    void LoadCollection();
    void LoadActiveSlots();
    void RequestAnalyticsRecount();
    void RetryAnalyticsRecount();
    void ReportCardCounts() const;
    void ReportNewCard(CardID id) const;
    void AddCopy(CardData& card);
    void AddNewCard(CardID id);
    void AddDrop(const DropResult& drop, AddCardCurrencyResult& result);
    CardID PlainRandomCard(CardRarity rarity, const LootDropTable* dropTable,
                           std::span<const CardID> ignoreIDs);
    // Tower cards of exactly that rarity (0 Common .. 3 Legendary) a box may give: new ones (not owned
    // or never had, unlocked by the stages visited) or duplicates (owned and not maxed out).
    std::vector<CardID> TowerCandidates(int rarityIndex, bool duplicates);
    // A candidate of that rarity, else of the next lower one, else the fallback.
    CardID TowerCard(int rarityIndex, bool duplicates, CardID fallback);
    const CardSet& RaritySet(CardRarity rarity) const;

    bool hasLevelUpAvailable_ = false;
};

} // namespace vyr
