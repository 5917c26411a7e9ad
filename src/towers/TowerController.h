#pragma once

#include "game/PrefabPool.h"
#include "lib/BigValue.h"
#include "towers/TowerBase.h"

#include <cstdint>
#include <memory>
#include <span>

namespace vyr {

class AttacherManager;
class TowerCardState;
class TowerLocationScript;

// The kinds of enemy a tower can hit, as flags.
enum class TowerDamageType : std::int32_t { None = 0, Ground = 1, Air = 2 };

// The level manager's pool of towers on the board, with the questions the stage, the tutorial, the enemy
// health and the card screens ask of them; copies are made at the scene root.
class TowerController : public RootSpawnPool<TowerBase> {
public:
    // A card swap happened since the towers were last re-bound.
    bool towerSwapped = false;

    // A tower of the card on the spot at that level; it becomes the spot's tower. Null when the pool can
    // make none.
    TowerBase* Spawn(TowerLocationScript& spot, std::shared_ptr<TowerCardState> card, int level, int id,
                     bool isLoaded);
    // Back to the pool, hidden.
    void Despawn(TowerBase& tower);
    std::span<const engine::Ref<TowerBase>> ActiveTowers() const { return ActiveItems(); }
    int Count() const { return ActiveCount(); }

    // The first tower of the lowest level (among stash towers with stashOnly; the answer may then stand
    // on a board spot of that level); null without towers.
    TowerBase* GetLowestLevelTower(bool stashOnly) const;
    TowerBase* GetHighestLevelTower() const;
    TowerBase* FindTower(int level) const;
    TowerBase* FindTower(int level, int otherId) const;
    TowerBase* FindTower(int level, TowerType type) const;
    // The first two towers of that level; true only when both exist.
    bool FindTwoTowers(int level, TowerBase*& a, TowerBase*& b) const;
    TowerBase* GetLatestTower() const;

    // Re-binds every tower to its slot's card after the collection changed.
    void UpdateTowerTypes();
    // Moves the towers of one card over to the card that replaced it in its slot.
    void SwapActiveTypes(const TowerCardState& oldCard, const std::shared_ptr<TowerCardState>& newCard);

    // The card's damage per second at a merge level, on its own speed (no balance factor, no hyper mode).
    BigValue GetTowerDPS(const TowerCardState* card, int level) const;
    // Summed over the towers on board spots whose kind passes the flags.
    virtual BigValue GetActiveTowersDPS(int typesToCheck) const;

private:
    template <class Match>
    TowerBase* FindFirst(Match match) const;
    void RefreshFightBossButton() const;
    AttacherManager* Attachers() const;
};

} // namespace vyr
