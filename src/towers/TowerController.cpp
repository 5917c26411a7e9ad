/*
 * Puts towers on the board, takes them back into the pool, and answers searches and damage sums
 * over the active ones. The searches walk the pool's active list in its own order and skip empty
 * handles, so ties go to the earlier tower. Card changes take two steps that share state:
 * SwapActiveTypes re-binds the towers at once and marks them, and the next UpdateTowerTypes turns
 * the marks into particles and one sound, then clears them. The controllers it asks for cards,
 * boons and settings may be absent, and each use has a fallback.
 */
#include "towers/TowerController.h"

#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/IBoonController.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/ITopUI.h"
#include "services/AudioController.h"
#include "towers/AttacherManager.h"
#include "towers/CardState.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSetup.h"

namespace vyr {

// Spot, position and card are set before Initialize and Setup run, so both find them in place. The
// object is activated only after Setup, and the spot learns of its tower last. If the pool gives
// no tower, the spot is left unchanged.
TowerBase* TowerController::Spawn(TowerLocationScript& spot, std::shared_ptr<TowerCardState> card, int level,
                                  int id, bool isLoaded) {
    TowerBase* tower = Activate();
    if (tower == nullptr) {
        return nullptr;
    }
    tower->parent = spot;
    tower->gameObject().SetLayer(IGameController::layerTowers);
    tower->SetPosition(spot.Position());
    tower->SetCard(std::move(card));
    tower->Initialize(*this);
    TowerBase::TowerData record;
    // The card was moved into the tower above, so it has to be read back from there; the parameter
    // is no longer usable. Without a card or card controller the record keeps its default
    // typeIndex.
    const TowerCardState* bound = tower->card().get();
    if (gameController && gameController->cardController && bound != nullptr) {
        record.typeIndex = gameController->cardController.context()->GetActiveIndexFor(bound->towerType);
    }
    record.level = level;
    record.id = id;
    tower->Setup(record, isLoaded);
    tower->gameObject().SetActive(true);
    spot.CurrentTower = *tower;
    return tower;
}

void TowerController::Despawn(TowerBase& tower) {
    Deactivate(tower, false);
    tower.gameObject().SetActive(false);
}

// Returns the first active tower that passes the test, or null when none does. The FindTower
// overloads differ only in the test they pass in.
template <class Match>
TowerBase* TowerController::FindFirst(Match match) const {
    for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
        if (tower && match(*tower)) {
            return tower.get();
        }
    }
    return nullptr;
}

// Works in two passes: the first finds the lowest level, the second returns the first tower of
// that level. With levels 4, 2 and 2 the first pass gives 2 and the earlier of the two is
// returned. With stashOnly a tower without a spot is not counted.
TowerBase* TowerController::GetLowestLevelTower(bool stashOnly) const {
    bool found = false;
    int lowest = 0;
    for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
        if (!tower || (stashOnly && !(tower->parent && tower->parent->isStash))) {
            continue;
        }
        lowest = found ? std::min(lowest, tower->Level()) : tower->Level();
        found = true;
    }
    return found ? FindTower(lowest) : nullptr;
}

TowerBase* TowerController::GetHighestLevelTower() const {
    TowerBase* highest = nullptr;
    for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
        // The strict comparison keeps the earlier tower on a tie: with levels 3, 5 and 5 the first
        // 5 is returned.
        if (tower && (highest == nullptr || tower->Level() > highest->Level())) {
            highest = tower.get();
        }
    }
    return highest;
}

TowerBase* TowerController::FindTower(int level) const {
    return FindFirst([level](const TowerBase& t) { return t.Level() == level; });
}

// Leaving out otherId lets a tower look for a partner of its own level without finding itself.
TowerBase* TowerController::FindTower(int level, int otherId) const {
    return FindFirst(
        [level, otherId](const TowerBase& t) { return t.Level() == level && t.ID() != otherId; });
}

TowerBase* TowerController::FindTower(int level, TowerType type) const {
    return FindFirst([level, type](const TowerBase& t) { return t.Level() == level && t.Type() == type; });
}

// Both outputs are cleared first. When only one tower matches, a is set and b stays null although
// the result is false, so callers must go by the result and not by a.
bool TowerController::FindTwoTowers(int level, TowerBase*& a, TowerBase*& b) const {
    a = nullptr;
    b = nullptr;
    for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
        if (!tower || tower->Level() != level) {
            continue;
        }
        if (a == nullptr) {
            a = tower.get();
        } else {
            b = tower.get();
            return true;
        }
    }
    return false;
}

// The latest tower is the last one in the pool's active order. The list is checked for being empty
// first, because back() needs an element.
TowerBase* TowerController::GetLatestTower() const {
    const auto towers = ActiveItems();
    return towers.empty() ? nullptr : towers.back().get();
}

AttacherManager* TowerController::Attachers() const {
    return gameController && gameController->levelManager ? gameController->levelManager->attachers.get()
                                                          : nullptr;
}

// Starts from towerSwapped, so a swap made earlier still brings the sound even if no card differs
// any more.
void TowerController::UpdateTowerTypes() {
    bool changed = towerSwapped;
    const ICardController* cards = gameController ? gameController->cardController.context() : nullptr;
    for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
        if (!tower) {
            continue;
        }
        std::shared_ptr<TowerCardState> slot =
            cards != nullptr ? cards->GetActiveSlot(tower->data.typeIndex, tower->data.typeOld) : nullptr;
        // Read before the slot is moved into the tower below. A slot without a card counts as -1.
        const int slotCard = slot && slot->towerSetup ? slot->towerSetup->ID() : -1;
        // SwapActiveTypes has already given this tower its new card, so comparing ids would show
        // no change; the mark is what brings up its particles, and it is used up here.
        if (tower->wasTypeSwapped) {
            tower->wasTypeSwapped = false;
            tower->FireSwitchActiveParticles();
        } else if (tower->CardID() != slotCard) {
            tower->FireSwitchActiveParticles();
            changed = true;
        }
        // Every tower is re-bound, even when the card id is unchanged, so that it holds the state
        // object now in its slot. An empty slot leaves the tower without a card.
        tower->SetCard(std::move(slot));
        tower->OnTypeChange();
    }
    if (AttacherManager* attachers = Attachers()) {
        attachers->CleanUp();
    }
    // One sound stands for the whole pass, however many towers changed.
    if (changed) {
        if (const AudioController* audio = audioController()) {
            audio->PlayTowerSwitchSound();
        }
    }
    towerSwapped = false;
    RefreshFightBossButton();
}

// Moves each tower whose setup has the old card's id, on the board or in the stash, to the new
// card and its slot index. Particles and sound are left to the next UpdateTowerTypes, which finds
// the marks set here. With no old setup or no new card only the boss button is refreshed.
void TowerController::SwapActiveTypes(const TowerCardState& oldCard,
                                      const std::shared_ptr<TowerCardState>& newCard) {
    const TowerSetup* oldSetup = oldCard.towerSetup;
    if (oldSetup != nullptr && newCard) {
        const int index =
            gameController && gameController->cardController
                ? gameController->cardController.context()->GetActiveIndexFor(newCard->towerType)
                : -1;
        for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
            const TowerSetup* setup = tower ? tower->Setup() : nullptr;
            if (setup == nullptr || setup->cardID != oldSetup->cardID) {
                continue;
            }
            towerSwapped = true;
            tower->wasTypeSwapped = true;
            tower->data.typeIndex = index;
            tower->SetCard(newCard);
            tower->OnTypeChange();
        }
    }
    RefreshFightBossButton();
}

void TowerController::RefreshFightBossButton() const {
    if (ITopUI* top = gameController ? gameController->TopBar() : nullptr) {
        top->UpdateFightBossButtonVisibility();
    }
}

BigValue TowerController::GetTowerDPS(const TowerCardState* card, int level) const {
    if (card == nullptr || card->towerSetup == nullptr) {
        return BigValue();
    }
    const double boon =
        gameController && gameController->boonController
            ? gameController->boonController.context()->GetTowerDamageMultiplier(card->towerType)
            : 1.0;
    const BigValue growth =
        TowerBase::DamageGrowth(gameController ? GameSettings().multiplierDamageTower() : 1.0f, level);
    const double speed = card->Speed();
    double perSecond = 0.0;
    if (card->Damage() > 0.0f) {
        perSecond += card->Damage() * boon * (1.0 / speed);
    }
    // The interval only decides whether the lingering part counts; its length does not enter the
    // sum. Each shot is credited with all of its steps.
    if (card->DotDamage() > 0.0f && card->DotSteps() > 0 && card->DotInterval() > 0.0f) {
        perSecond += card->DotDamage() * boon * (card->DotSteps() / speed);
    }
    return BigValue(perSecond) * growth;
}

// Towers in the stash or without a spot add nothing. AIR towers are tested against the Air flag
// and all other types against Ground, so a mask of 3 counts both kinds and 0 gives an empty sum.
BigValue TowerController::GetActiveTowersDPS(int typesToCheck) const {
    BigValue sum;
    for (const engine::Ref<TowerBase>& tower : ActiveItems()) {
        if (!tower || !tower->parent || tower->parent->isStash) {
            continue;
        }
        const bool air = tower->Type() == TowerType::AIR;
        const bool passes = air ? (typesToCheck & static_cast<int>(TowerDamageType::Air)) != 0
                                : (typesToCheck & static_cast<int>(TowerDamageType::Ground)) != 0;
        if (passes) {
            sum = sum + GetTowerDPS(tower->card().get(), tower->Level());
        }
    }
    return sum;
}

} // namespace vyr
