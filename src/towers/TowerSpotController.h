#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/TowerType.h"
#include "lib/SerializableDictionary.h"
#include "towers/TowerBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyr {

class IStageScript;
class TowerLocationScript;
class TrashScript;
enum class CardID : std::int32_t;

// The tower board of a stage: its tower spots, premium spots and stash spots (scene data, in the order
// the stage's layout gives), the caches of unlocked spots, and the stage's tower setup.
class TowerSpotController : public GameBehaviour {
public:
    using Spots = std::vector<engine::Ref<TowerLocationScript>>;
    using TowerSetup = SerializableDictionary<std::string, TowerBase::TowerData>;

    Spots spotsStash;
    Spots spotsTower;
    Spots spotsTowerPremium;
    // Every spot of the stage: initialisation, lookup by name and saving.
    Spots spotsTowerAll;
    // The order UnlockNextLocation opens spots, the stash order by the stash card's level, and the spots
    // open at every start.
    Spots spotsUnlock;
    Spots stashUnlock;
    Spots spotsDefaultUnlock;
    // Rebuilt by RecalcUnlocked: unlocked stash spots, then unlocked board and premium spots.
    Spots unlockedSpotsStash;
    Spots unlockedSpotsTowers;
    Spots unlockedSpotsAll;
    // The premium spots as they were when the board initialised.
    Spots spotsPremiumAll;
    // The stash bar's trash.
    engine::Ref<TrashScript> spotTrash;
    engine::Event<> onStashFull;
    // The owning stage, set by Initialize.
    ContextRef<GameBehaviour, IStageScript> controller;

    using GameBehaviour::Initialize;
    // Remembers the stage it belongs to, binds and initialises every spot and the stash bar's trash,
    // and builds the lists of unlocked spots.
    void Initialize(GameBehaviour& parent) override;

    // Marks the lists of unlocked spots for rebuilding.
    void SetUnlockedDirty() { unlockedDirty_ = true; }
    // Rebuilds the lists of unlocked spots when they are marked or when forced; otherwise nothing.
    void RecalcUnlocked(bool forced);
    // Rebuilds the list of every unlocked spot from the stash and board lists as they are.
    void UpdateUnlockedSpotsArray();
    void UnlockDefaultSpots();
    void UnlockAllTowerSpots();
    void UnlockAllStashSpots();
    // Every stash and board spot, in front of the player.
    void UnlockAll();
    // The first spot of the unlock order that is still locked; none when every one is open.
    TowerLocationScript* GetNextUnlockLocation() const;
    // Opens that spot (quietly with `noAnimation`); false, and nothing changes, when every one is open.
    bool UnlockNextLocation(bool noAnimation);
    // No unlocked stash spot is free; no unlocked board spot; no unlocked spot at all.
    bool IsStashFull() const;
    bool IsTowersSpotsFull() const;
    bool IsFull() const;
    // A tower on an unlocked stash spot, each equally likely; none when the stash is empty.
    TowerBase* GetRandomStashTower() const;
    // A tower stands on an unlocked stash spot; unlike GetRandomStashTower it draws nothing.
    bool HasStashTower() const;
    // The unlocked stash spots without a tower, in stash order.
    std::vector<TowerLocationScript*> GetAvailableStashSpots() const;
    // A buy found the stash full: the board's event, then the trash's highlight.
    void VisualizeStashFull();
    // Merges the first pair of equal kind and level among the stash towers free to merge, in stash
    // order: the second drops onto the first. False when there is no pair.
    bool HandleAutoMerge();
    // The towers on any spot whose card is one of the ids (a tower without a card has INVALID).
    std::vector<TowerBase*> GetTowersOfCardIDs(const std::vector<CardID>& cardIDs) const;
    // The spot of that name; none when the stage has none.
    TowerLocationScript* GetSpot(const std::string& id) const;
    // The money statistics of the towers on unlocked plain board spots, summed and divided by 100; the
    // creeps raise their bounty by it. Premium and stash spots do not count.
    float GetAddedMoneyBonus() const;
    // The towers on any spot whose level is below the roulette level, in spot order.
    std::vector<TowerBase*> GetUpgradableTowers(int rouletteLevel) const;

    // Puts the stage record's towers back on their spots; those without a usable spot wait unplaced.
    // Without a setup, `tryToLoadOldData` converts the oldest saves' text; else a fresh stage gets one
    // stash tower per open board spot (`placeInitialTowers`).
    void LoadTowerSetup(bool placeInitialTowers, bool tryToLoadOldData);
    // The oldest saves' tower setup, a preference text: "position,TYPE,level[,spawn number]" entries
    // joined by ';'.
    static constexpr const char* SAVE_OldTowerSetup = "TowerSetup";
    struct OldTowerEntry {
        int position = 0;
        TowerType type = TowerType::NONE;
        int level = 0;
        int id = -1;
    };
    // The entries of the old text that read; empty entries, and those with fewer than three fields or
    // fields that do not read, are skipped.
    static std::vector<OldTowerEntry> ParseOldTowerSetup(const std::string& text);
    // The first card of a kind that old saves had without cards; none for the later kinds.
    static std::optional<CardID> FirstCardOf(TowerType type);
    // Key prefix of towers kept in the setup without a spot; a load hands them back to the board.
    static constexpr const char* LostTowerPrefix = "_lost_";
    // Towers still waiting for a stash spot follow the prefix with this tag and their place in the
    // queue; a load queues them again in that order.
    static constexpr const char* QueuedTowerTag = "queued_";
    // Writes the towers on the spots, then the unplaced ones, then the towers still waiting for a stash
    // spot, into the stage record.
    void SaveTowerSetup(bool shouldReport);
    void AddUnplaceableTower(const TowerBase::TowerData& tower) { unplacedTowers.push_back(tower); }
    bool HasUnplacedTowers() const { return !unplacedTowers.empty(); }
    // Spawns unplaced towers onto free unlocked spots, stash spots first, at their saved level.
    void HandleUnplacedTowers(bool isLoaded);
    // A fresh stage's first stash towers, one per open board spot.
    void SpawnInitialTowers();
    // Saved towers that found no usable spot, in the order they were kept.
    std::vector<TowerBase::TowerData> unplacedTowers;

    static constexpr const char* SAVE_PremiumSpotKickstart = "premiumSpotKickstart";
    // The kickstart's premium-spot reward: stored, and the stage's premium spots open.
    void StartKickstartPremiumSpot();
    bool IsPremiumSpotKickstarted() const { return premiumSpotKickstarted_; }

protected:
    // The stage initialises the board through Initialize; nothing else happens here.
    void OnInitialize() override { unlockedDirty_ = true; }

private:
    std::optional<TowerSetup>* StageSetup() const;
    // Converts the old preference text; false when there is none.
    bool LoadOldTowerSetup();
    void InitializeSpots();
    void KeepQueuedTowers(std::optional<TowerSetup>& setup) const;
    // The queue place of a queued tower's key; none for any other key.
    static std::optional<int> QueuedPlace(std::string_view key);
    void RequeueTowers(std::vector<std::pair<int, TowerBase::TowerData>>& queued);

    bool unlockedDirty_ = true;
    bool premiumSpotKickstarted_ = false;
};

} // namespace vyr
