#pragma once

#include "app/GameBehaviour.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "towers/TowerSpotType.h"

namespace vyr {

class TowerBase;
class TowerSpotController;

// One tower spot of a stage's board, named by its object; the name keys its tower in the stage record.
class TowerLocationScript : public GameBehaviour {
public:
    engine::Ref<TowerBase> CurrentTower;
    // Towers on stash spots do not shoot.
    bool isStash = false;
    // Set with the spot; a tower on a spot that may not shoot still locks creeps.
    bool allowedToShoot = true;
    bool isUnlocked = false;
    bool isPremium = false;
    engine::Ref<TowerSpotController> spots;

    engine::DesignerEvent<> onPlacedTower;

    // Opens the spot for towers; the animation comes with the board's own code.
    void Unlock(bool noAnimation);
    // The drop rule: merge onto an equal tower, else swap, else move. A merging tower, or a drop on a
    // locked spot, changes nothing, so the tower goes back to where it came from.
    virtual void PlaceTower(TowerBase* tower);
    // Takes the tower and sends it travelling here.
    void ReplaceTower(TowerBase* tower);
    // Both present, same kind and level.
    bool CanMerge(const TowerBase* tower) const;
    void LoseTower() { CurrentTower = nullptr; }
    virtual TowerSpotType GetSpotType() const;

protected:
    void OnInitialize() override {}
    // The tower setup into the stage record, and the boss button follows the board.
    void SaveSetup() const;
    void RefreshBossButton() const;
};

} // namespace vyr
