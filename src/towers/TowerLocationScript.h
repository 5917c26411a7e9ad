#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "towers/TowerSpotType.h"

#include <cstdint>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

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
    // Premium spots open when they initialise and stay open.
    bool isPremium = false;
    engine::Ref<TowerSpotController> spots;
    // Both may be missing. The animator's flags: "IsStash", "IsPremium", "IsLoaded", "IsUnlocked" and
    // "IsInUse".
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> visual;

    // A drop placed a tower here; the spot opened in front of the player.
    engine::DesignerEvent<> onPlacedTower;
    engine::DesignerEvent<> onUnlocked;

    // Opens the spot for towers; `isLoaded` opens it quietly (a restored state), otherwise it plays its
    // unlock and fires onUnlocked. Returns whether it is a stash spot.
    bool Unlock(bool isLoaded);
    // The drop rule: merge onto an equal tower, else swap, else move. A merging tower, or a drop on a
    // locked spot, changes nothing, so the tower goes back to where it came from.
    virtual void PlaceTower(TowerBase* tower);
    // Takes the tower and sends it travelling here.
    void ReplaceTower(TowerBase* tower);
    // Both present, same kind and level.
    bool CanMerge(const TowerBase* tower) const;
    void LoseTower() { CurrentTower = nullptr; }
    virtual TowerSpotType GetSpotType() const;
    // Shown or hidden by its visual: a spot is hidden from creation until the board initialises it.
    bool IsShown() const { return shown_; }

protected:
    // Hides the spot until the board initialises it.
    void Awake() override;
    void OnEnable() override;
    // Shows the spot; a premium spot opens, a plain one takes the dark theme's colour.
    void OnInitialize() override;
    // While the game runs: a premium spot stays open, a tower returned to its pool is forgotten, a
    // resting tower stands on the spot, and the animator follows.
    void Update() override;
    void SetShown(bool shown);
    // The art settings are there to read (a bare game in tools and tests has none).
    bool HasArt() const;
    void UpdateAnimator() const;
    // The tower setup into the stage record, and the boss button follows the board.
    void SaveSetup() const;
    void RefreshBossButton() const;

private:
    void KeepPremiumOpen();
    void KeepTowerInPlace();

    bool shown_ = true;
    // The tower last stood on the spot and the world versions of both transforms just after: while
    // neither changed, standing it here again would compute the very bits it already has.
    engine::Ref<TowerBase> placedTower_;
    std::uint64_t placedTowerVersion_ = 0;
    std::uint64_t placedSpotVersion_ = 0;
};

} // namespace vyr
