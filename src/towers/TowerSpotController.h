#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"
#include "lib/SerializableDictionary.h"
#include "towers/TowerBase.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

class BaseStage;
class TowerLocationScript;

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
    // The owning stage, set by Initialize.
    engine::Ref<BaseStage> controller;

    using GameBehaviour::Initialize;
    // Remembers the stage it belongs to, then initialises.
    void Initialize(GameBehaviour& parent) override;

    // Marks the lists of unlocked spots for rebuilding.
    void SetUnlockedDirty() { unlockedDirty_ = true; }
    // Rebuilds the lists of unlocked spots when they are marked or when forced; otherwise nothing.
    void RecalcUnlocked(bool forced);
    void UnlockDefaultSpots();
    void UnlockAllTowerSpots();
    // The first spot of the unlock order that is still locked; none when every one is open.
    TowerLocationScript* GetNextUnlockLocation() const;
    // No unlocked stash spot is free.
    bool IsStashFull() const;
    // The spot of that name; none when the stage has none.
    TowerLocationScript* GetSpot(const std::string& id) const;
    // The money statistics of the towers on unlocked plain board spots, summed and divided by 100; the
    // creeps raise their bounty by it. Premium and stash spots do not count.
    float GetAddedMoneyBonus() const;
    // The towers on any spot whose level is below the roulette level, in spot order.
    std::vector<TowerBase*> GetUpgradableTowers(int rouletteLevel) const;

    // Reads the stage record's tower setup. Towers are set on their spots by the level manager's
    // placing; until then the board holds the setup as read.
    void LoadTowerSetup(bool placeInitialTowers, bool tryToLoadOldData);
    // Names of towers kept in the setup without a spot; a load hands them back to the board.
    static constexpr const char* LostTowerPrefix = "_lost_";
    // Writes the board's setup into the stage record: what it holds, so a setup no spot took yet is
    // never lost, and the towers still waiting for a stash spot as lost ones.
    void SaveTowerSetup(bool shouldReport);
    const std::optional<TowerSetup>& HeldSetup() const { return heldSetup_; }
    // Spawns kept towers onto free spots; the board keeps none apart from its held setup yet.
    void HandleUnplacedTowers(bool isLoaded) { static_cast<void>(isLoaded); }

    static constexpr const char* SAVE_PremiumSpotKickstart = "premiumSpotKickstart";
    // The kickstart's premium-spot reward: stored, and the stage's premium spots open.
    void StartKickstartPremiumSpot();
    bool IsPremiumSpotKickstarted() const { return premiumSpotKickstarted_; }

protected:
    // The stage initialises the board through Initialize; nothing else happens here.
    void OnInitialize() override { unlockedDirty_ = true; }

private:
    std::optional<TowerSetup>* StageSetup() const;
    void KeepQueuedTowers(std::optional<TowerSetup>& setup) const;

    std::optional<TowerSetup> heldSetup_;
    bool unlockedDirty_ = true;
    bool premiumSpotKickstarted_ = false;
};

} // namespace vyr
