/*
 * Takes an island from its saved record to what the map shows and what a tap opens. LoadState()
 * finds the table row, reads the record and either shows the island as it stands or starts the
 * unlocking, which runs through timed calls from UnlockIsland() to Unlock() to SetUnlocked() while
 * the map's input is locked. Colours come from the world's palette, reached through the island
 * controller. Selection fills one of two shared pop-ups, using the stage's own saved state for its
 * numbers.
 */
#include "meta/Island.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IStageController.h"
#include "game/WorldMapSetup.h"
#include "lib/ISaveController.h"
#include "meta/IslandController.h"
#include "meta/IslandPopUp.h"
#include "meta/IslandSpriteRenderer.h"
#include "meta/World.h"
#include "meta/WorldArtSettings.h"
#include "meta/WorldCamera.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "services/AudioController.h"

namespace vyr {

namespace {

// These helpers skip unset references, so a scene may leave out parts of an island.
void Colour(const engine::Ref<IslandSpriteRenderer>& group, const engine::Color& colour) {
    if (group) {
        group->SetColour(colour);
    }
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) {
            object->SetActive(show);
        }
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

} // namespace

void Island::Awake() {
    // Invoke() finds these methods by text, so the names must match the strings used in
    // UnlockIsland() and Unlock().
    RegisterInvokable("Unlock", &Island::Unlock);
    RegisterInvokable("SetUnlocked", &Island::SetUnlocked);
    RegisterInvokable("PlayIslandUnlockSound", &Island::PlayIslandUnlockSound);
}

const WorldMapSetup* Island::Table() const {
    return worldMapController ? worldMapController->worldSetup.get() : nullptr;
}

const WorldColourPalette* Island::Palette() const {
    WorldArtSettings* art = worldMapController ? worldMapController->worldArtSettings.get() : nullptr;
    if (art == nullptr) {
        return nullptr;
    }
    const World* world = islandController ? islandController->controller.get() : nullptr;
    // An island not linked to a world gets the palette for WorldID::None. Null is returned just
    // when the art settings are out of reach.
    return &art->GetColourPalette(world != nullptr ? world->worldID : WorldID::None);
}

int Island::WorldID() const {
    const World* world = islandController ? islandController->controller.get() : nullptr;
    return world != nullptr ? world->id : -1;
}

bool Island::IsBlocked(const WorldMapSetup& table) const {
    // In a table of 10 rows, a completed island at row 8 is blocked (9 < 10) and one at row 9 is
    // not. The test for a negative orderID is needed because -1 converted to size_t plus 1 wraps
    // to 0 and would pass as blocked.
    return state.isCompleted && orderID >= 0 && static_cast<std::size_t>(orderID) + 1 < table.islands.size();
}

std::string Island::GetStageID(const WorldMapSetup& table) const {
    if (orderID < 0 || static_cast<std::size_t>(orderID) >= table.islands.size()) {
        return {};
    }
    return table.islands[static_cast<std::size_t>(orderID)].stageID;
}

std::optional<IStageScript::StageState> Island::LoadStageState() const {
    const WorldMapSetup* table = Table();
    const ISaveController* save = secureSave();
    if (table == nullptr || save == nullptr || orderID < 0 ||
        static_cast<std::size_t>(orderID) >= table->islands.size()) {
        return std::nullopt;
    }
    std::optional<IStageScript::StageState> stage =
        IStageController::LoadStageState(table->islands[static_cast<std::size_t>(orderID)], *save);
    // A row without a record gives a default state, so callers can tell a stage not yet played
    // from an island that has no stage or save to read.
    return stage ? stage : std::optional<IStageScript::StageState>(IStageScript::StageState{});
}

bool Island::ReachedGoal() const {
    const std::optional<IStageScript::StageState> stage = LoadStageState();
    return stage && stage->reachedGoal;
}

bool Island::HasClaimedIslandChest() const {
    // An island off the table has no stage to grant a chest.
    if (orderID < 0) {
        return true;
    }
    const vyr::AppContext* app = vyr::AppContext::Current();
    const vyr::GameSettings* settings = app != nullptr ? app->GameSettings() : nullptr;
    // The chest's catalogue name is the object's name plus "_Box", so renaming the object breaks
    // the link to its chest as well as to its record and table row.
    if (settings == nullptr || settings->lootboxes.FindBox(Name() + "_Box") == nullptr) {
        return true;
    }
    const std::optional<IStageScript::StageState> stage = LoadStageState();
    return !stage || stage->claimedIslandChest > 0;
}

void Island::LoadState() {
    const WorldMapSetup* table = Table();
    // Comes first: the chest and goal checks below read the stage through orderID.
    orderID = table != nullptr ? table->GetOrderIDByIsland(Name()) : -1;
    const ISaveController* save = secureSave();
    std::optional<IslandState> stored = save != nullptr ? save->GetObject<IslandState>(Name()) : std::nullopt;
    state = stored ? *stored : IslandState{};
    // The first island is open whatever the record says. These flags are set in memory and are not
    // stored here.
    if (isFirstIsland) {
        state.isAvailable = true;
        state.isUnlocked = true;
        state.isVisited = true;
    }
    // The locked look is laid down as the base, with lock shown and splatters hidden, so a reload
    // does not keep parts of an earlier state. The branches below then change what differs.
    if (const WorldColourPalette* palette = Palette()) {
        HandlePalette(*palette);
    }
    Show(lockSprite, true);
    ShowVisuals(false);
    Show(splatters, false);
    if (chest) {
        chest->SetActive(!HasClaimedIslandChest());
    }
    if (state.isUnlocked) {
        // Goes straight to the end state, without delay, animation or sound; onUnlocked still
        // fires on such a load.
        SetUnlocked();
        if (state.isVisited) {
            SetVisited();
        }
        if (ReachedGoal()) {
            Show(splatters, true);
        }
    } else if (state.isAvailable) {
        // Available but not yet unlocked means the unlocking is still to be shown, so it starts as
        // part of loading.
        UnlockIsland();
    }
}

void Island::ShowVisuals(bool unlocked) {
    ShowAll(lockedVisuals, !unlocked);
    ShowAll(unlockedVisuals, unlocked);
}

void Island::HandlePalette(const WorldColourPalette& palette) {
    Colour(outline, palette.lockedIslandOutline);
    Colour(floor, palette.lockedIslandFloor);
    Colour(edge, palette.lockedIslandBottom);
    for (const engine::Ref<engine::SpriteRenderer>& road : roads) {
        if (road) {
            road->color = palette.lockedIslandRoad;
        }
    }
}

void Island::StoreState() {
    if (ISaveController* save = secureSave()) {
        save->SetObject(Name(), state);
        save->Save();
    }
}

void Island::UnlockIsland() {
    // Makes IsUnlocked() answer false until SetUnlocked(), although the record below already says
    // unlocked.
    isUnlocking = true;
    if (worldMapController) {
        worldMapController->LockInput();
        if (worldMapController->worldCamera) {
            worldMapController->worldCamera->MoveToPosition(transform(), false);
        }
    }
    const float delay = worldMapController && worldMapController->worldArtSettings
                            ? worldMapController->worldArtSettings->unlockDelay
                            : 1.0f;
    // With the fallback times of 1 second each, Unlock() runs after 1 s, the sound plays at 1.4 s
    // and SetUnlocked() follows at 2 s.
    Invoke("Unlock", delay);
    // Stored before the animation has run, so if the game closes midway the next load shows the
    // island as unlocked and does not repeat the sequence.
    state.isUnlocked = true;
    StoreState();
}

void Island::Unlock() {
    onUnlock.Invoke();
    // The length should match the animation that onUnlock starts, since SetUnlocked() is timed by
    // this number and not by the animation's end.
    const float length = worldMapController && worldMapController->worldArtSettings
                             ? worldMapController->worldArtSettings->unlockAnimationLength
                             : 1.0f;
    Invoke("PlayIslandUnlockSound", 0.4f);
    Invoke("SetUnlocked", length);
}

void Island::SetUnlocked() {
    // Reached both at the end of the animation and directly from LoadState(), so what is done here
    // must suit an island that was unlocked long ago.
    onUnlocked.Invoke();
    SetUnlockedVisual();
    state.isUnlocked = true;
    // Cleared first, so the map keeps its input locked only while another island still unlocks.
    isUnlocking = false;
    if (worldMapController && worldMapController->IsLocked()) {
        worldMapController->UnlockInput();
    }
}

void Island::SetUnlockedVisual() {
    // Starts the select tutorial when no map tutorial stage is set and an island other than the
    // first shows as unlocked, on load too.
    if (worldMapController && worldMapController->CurrentTutorial() == WorldMapTutorialStage::NONE &&
        !isFirstIsland) {
        worldMapController->StartStage2SelectTutorial();
    }
    if (const WorldColourPalette* palette = Palette()) {
        Colour(outline, palette->unlockedIslandOutline);
        Colour(floor, palette->unlockedIslandFloor);
        Colour(edge, palette->unlockedIslandBottom);
        for (const engine::Ref<engine::SpriteRenderer>& road : roads) {
            if (road) {
                road->color = palette->unlockedIslandRoad;
            }
        }
    }
    // Outside the palette check, so the island changes its objects and loses its lock even when no
    // colours are available.
    ShowVisuals(true);
    Show(lockSprite, false);
}

void Island::SetVisited() {
    onVisited.Invoke();
}

void Island::PlayIslandUnlockSound() {
    AudioController::PlayIslandUnlockSound();
}

void Island::SetSelected() {
    onSelected.Invoke();
    if (const WorldColourPalette* palette = Palette()) {
        // Selection recolours the outline alone, so SetDeselected() has just that one colour to
        // put back.
        Colour(outline, palette->selectedIslandOutline);
    }
}

void Island::SetDeselected() {
    onDeselected.Invoke();
    if (const WorldColourPalette* palette = Palette()) {
        Colour(outline, state.isUnlocked ? palette->unlockedIslandOutline : palette->lockedIslandOutline);
    }
}

void Island::OnSelected(WorldController& worldController, WorldUIController& worldUIController) {
    const WorldMapSetup* table = Table();
    if (!state.isUnlocked) {
        // A locked island names the one before it, an unlocked one offers its stage, and a blocked
        // one opens nothing.
        UpdateLockedPopup(worldController, worldUIController);
    } else if (table != nullptr && !IsBlocked(*table)) {
        UpdateUnlockedPopup(worldUIController);
    }
}

void Island::UpdateUnlockedPopup(WorldUIController& worldUIController) {
    IslandPopUp* popUp = worldUIController.islandPopUp.get();
    if (popUp == nullptr) {
        return;
    }
    if (worldUIController.islandLocked) {
        // The locked pop-up is pointed at this island too, so both share a target.
        worldUIController.islandLocked->SetTarget(&PopUpTarget());
    }
    const int waveOneBased = worldMapController ? worldMapController->WaveOneBased() : 1;
    if (state.isVisited) {
        const IStageScript::StageState stage = LoadStageState().value_or(IStageScript::StageState{});
        int round = waveOneBased;
        // With WaveOneBased() 5, two endless invasions and wave 3, the round is 5 + 2 * 4 + 3 - 3
        // = 13. Without endless invasions it stays 5.
        if (stage.endlessInvasions > 0) {
            round = round + stage.endlessInvasions * 4 + stage.wave - 3;
        }
        // orderID counts from 0 and the pop-up shows stages from 1. The data is set before Open()
        // because the pop-up applies its sequences in the order they were started.
        popUp->SetLevelData(orderID + 1, round, stage.money);
    } else {
        // An island not yet visited shows no money, so the overload without it is used.
        popUp->SetLevelData(orderID + 1, waveOneBased);
    }
    popUp->Open(&PopUpTarget());
}

void Island::UpdateLockedPopup(WorldController& worldController, WorldUIController& worldUIController) {
    const Island* previous = worldController.GetPreviousIsland(WorldID(), id);
    IslandPopUp* popUp = worldUIController.islandLocked.get();
    if (previous == nullptr || popUp == nullptr) {
        return;
    }
    popUp->SetTarget(&PopUpTarget());
    // The number shown is the previous island's stage: its orderID 3 reads as 4. Without a
    // previous island there is nothing to name and the pop-up stays closed.
    popUp->SetLevelData(previous->orderID + 1, 0);
    popUp->Open(&PopUpTarget());
}

} // namespace vyr
