/*
 * Holds the map's worlds and its event island, and tracks which island is selected. OnInitialize
 * hands the map link down to them, and ChangeSelection moves the selection. The searches, the
 * bounds and the unlocking check walk the worlds' island lists, skipping empty references.
 */
#include "meta/WorldController.h"

#include "game/AppContext.h"
#include "game/WorldMapSetup.h"
#include "meta/EventIsland.h"
#include "meta/Island.h"
#include "meta/IslandController.h"
#include "meta/World.h"
#include "meta/WorldMapController.h"
#include "services/AudioController.h"

namespace vyr {

void WorldController::Awake() {
    // Loads the application controller if the map starts without one.
    if (!AppContext::HasInstance()) {
        AppContext::LoadAppController();
    }
}

void WorldController::OnInitialize() {
    for (const engine::Ref<World>& world : worlds) {
        if (world) {
            world->Initialize(*this);
            // Set after Initialize has returned, so a world's OnInitialize must not count on this
            // link.
            world->worldController = *this;
        }
    }
    if (eventIsland) {
        eventIsland->Initialize(*this);
    }
}

bool WorldController::ChangeSelection(BaseIsland* island) {
    const WorldMapSetup* table = worldMapController ? worldMapController->worldSetup.get() : nullptr;
    // A refused island leaves the current selection and the open popups untouched.
    if (island == nullptr || table == nullptr || island->IsBlocked(*table)) {
        return false;
    }
    if (currentIsland) {
        currentIsland->SetDeselected();
    }
    worldMapController->ClosePopups();
    if (AudioController* audio = audioController()) {
        audio->PlayButtonSound();
    }
    // An island that is locked but not blocked is accepted, yet it leaves nothing selected.
    currentIsland = island->state.isUnlocked ? island : nullptr;
    if (currentIsland) {
        currentIsland->SetSelected();
    }
    return true;
}

// The result keeps the order of the worlds and of their islands; the pointers are not owning.
std::vector<Island*> WorldController::AllIslands() const {
    std::vector<Island*> all;
    for (const engine::Ref<World>& world : worlds) {
        if (!world || !world->islandController) {
            continue;
        }
        for (const engine::Ref<Island>& island : world->islandController->islands) {
            if (island) {
                all.push_back(island.get());
            }
        }
    }
    return all;
}

Island* WorldController::GetIsland(const std::string& islandID) const {
    for (Island* island : AllIslands()) {
        if (island->Name() == islandID) {
            return island;
        }
    }
    return nullptr;
}

// Neighbours go by list position, not by id. If the first world lists islands 1 and 2 and the
// second starts with 5, the one before 5 is 2, and 1 has none. The result can also be null when
// the neighbouring slot is empty.
Island* WorldController::GetPreviousIsland(int worldID, int islandID) const {
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        if (!worlds[w] || worlds[w]->id != worldID || !worlds[w]->islandController) {
            continue;
        }
        const auto& islands = worlds[w]->islandController->islands;
        for (std::size_t i = 0; i < islands.size(); ++i) {
            if (!islands[i] || islands[i]->id != islandID) {
                continue;
            }
            if (i > 0) {
                return islands[i - 1].get();
            }
            // The first island of a world follows the last one of the world before it.
            if (w == 0 || !worlds[w - 1] || !worlds[w - 1]->islandController ||
                worlds[w - 1]->islandController->islands.empty()) {
                return nullptr;
            }
            return worlds[w - 1]->islandController->islands.back().get();
        }
        // The world was found but not the island; later worlds are not searched.
        return nullptr;
    }
    return nullptr;
}

void WorldController::CalculateWorldBounds() {
    WorldMapBounds bounds;
    for (const Island* island : AllIslands()) {
        bounds.Grow(island->position().x, island->position().y);
    }
    if (eventIsland) {
        bounds.Grow(eventIsland->position().x, eventIsland->position().y);
    }
    // The bounds are built from scratch and replaced whole, so earlier positions do not linger.
    worldMapBounds = bounds;
}

// Ordinary islands are judged by their isUnlocking flag, the event island by comparing its record
// with what it reports.
bool WorldController::AnyIslandUnlocking() const {
    for (const Island* island : AllIslands()) {
        if (island->isUnlocking) {
            return true;
        }
    }
    // An island whose record says unlocked but that does not yet report it is still unlocking.
    return eventIsland && eventIsland->state.isUnlocked && !eventIsland->IsUnlocked();
}

} // namespace vyr
