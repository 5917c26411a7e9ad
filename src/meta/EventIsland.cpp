/*
 * Loads the event island from saved records and walks it through unlocking, waiting and opening.
 * LoadState copies the tournament's window into startTime and endTime, on which the countdown, the
 * pop-up choice and the forced start then work. A first visit goes through UnlockIsland, a delayed
 * Unlock and UnlockSequence, which ends in SetUnlocked and SelectIsland; later loads go straight
 * to the countdown or the open state. The island's own record is stored under its name, while a
 * forced start rewrites the shared tournament and player records.
 */
#include "meta/EventIsland.h"

#include "engine/GameObject.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/SetColor.h"
#include "lib/SetTextCore.h"
#include "meta/EventColourPalette.h"
#include "meta/IslandPopUp.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/WorldArtSettings.h"
#include "meta/WorldCamera.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "services/AudioController.h"
#include "services/TimeFormatter.h"

namespace vyr {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

DateTime Now() {
    return IGameController::CurrentTime();
}

// Times are compared as UTC ticks, so a local and a UTC date for the same moment count as equal.
std::int64_t Utc(const DateTime& time) {
    return time.ToUniversalTime().Ticks();
}

// Stands for a start that is not known: it lies ahead of the current time, so OnSelected opens
// nothing, and ForceEventTime tests for it by value.
const DateTime LatestDate(DateTime::MaxTicks, DateTimeKind::Utc);

const TournamentSettings* Settings() {
    const AppContext* app = AppContext::Current();
    const GameSettings* settings = app != nullptr ? app->GameSettings() : nullptr;
    return settings != nullptr ? &settings->Tournaments() : nullptr;
}

} // namespace

void EventIsland::Awake() {
    RegisterInvokable("Unlock", &EventIsland::Unlock);
}

void EventIsland::OnInitialize() {
    WorldArtSettings* art = worldMapController ? worldMapController->worldArtSettings.get() : nullptr;
    if (const EventColourPalette* palette =
            art != nullptr ? art->GetColourPalette(tournamentType) : nullptr) {
        HandlePalette(*palette);
    }
    LoadState();
}

void EventIsland::HandlePalette(const EventColourPalette& palette) {
    if (!road) {
        return;
    }
    road->colorActive = palette.unlockedIslandRoad;
    road->colorInactive = palette.lockedIslandRoad;
    // The island's own record is read after this, so it is the record the object starts with.
    road->SetActive(state.isAvailable);
}

void EventIsland::SetAvailable(bool available) {
    state.isAvailable = available;
    onEventAvailable.Invoke(available);
}

bool EventIsland::IsAbove48Hours(std::int64_t remainingTicks) {
    // Whole days by integer division: 47 hours gives 1 and is below, 48 hours gives 2 and is
    // above.
    return remainingTicks / DateTime::TicksPerDay >= 2;
}

void EventIsland::LoadState() {
    const ISaveController* save = secureSave();
    const std::optional<PlayerController::PlayerState> player =
        save != nullptr ? save->GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID)
                        : std::nullopt;
    // Only a player record whose first event was not forced yet can grant the forced start, and
    // only with no event played; otherwise the flag keeps its value.
    if (player && !player->hasForcedFirstEvent) {
        canForceEventTime = player->eventsPlayed == 0;
    }
    Show(lockedWindow, false);
    const std::optional<IslandState> stored =
        save != nullptr ? save->GetObject<IslandState>(Name()) : std::nullopt;
    state = stored ? *stored : IslandState{};
    tournamentState = save != nullptr
                          ? save->GetObject<TournamentState>(TournamentController::SAVE_Tournaments)
                          : std::nullopt;
    if (!tournamentState || !tournamentState->currentTournament) {
        // Dropped so that later checks of tournamentState alone also rule out a record without a
        // current tournament.
        tournamentState.reset();
        gameObject().SetActive(false);
        return;
    }
    tournamentState->OnStateLoaded();
    const TournamentSettings* settings = Settings();
    const std::string* name =
        settings != nullptr ? settings->GetEventStageName(tournamentState->currentTournament->StageType())
                            : nullptr;
    if (name != nullptr) {
        stageName = *name;
    }
    // The number the world-map button and the announcement show: events completed + 1.
    eventCount = player ? static_cast<int>(player->eventsPlayed) + 1 : 1;
    startTime = tournamentState->timeStart;
    endTime = tournamentState->timeEnd;
    const bool started = Utc(startTime) < Utc(Now());
    GatherTournamentInfo();
    // First visit: SetUnlocked raises the availability and starts the countdown once the sequence
    // is through, so the rest of this method is left to it.
    if (!state.isUnlocked) {
        UnlockIsland();
        return;
    }
    Show(lockSprite, false);
    onEventAvailable.Invoke(true);
    if (started) {
        Show(lockedWindow, false);
    } else {
        StartWaiting();
    }
}

void EventIsland::GatherTournamentInfo() {
    const TournamentSettings* settings = Settings();
    const TournamentSettings::TournamentInfo* info =
        settings != nullptr && tournamentState && tournamentState->currentTournament
            ? settings->GetInfo(tournamentState->currentTournament->type)
            : nullptr;
    if (info == nullptr) {
        // Without its texts the event never counts as started.
        startTime = LatestDate;
        return;
    }
    objective = info->Objective();
    // Without contestants rank keeps its earlier value, which is 1 on a new object.
    if (tournamentState->HasContestants()) {
        rank = tournamentState->CalculatePlayerRank();
    } else {
        DevLog::LogWarning(this, "[Tournament] GatherTournamentInfo called without contestants");
    }
}

void EventIsland::StartWaiting() {
    // A countdown still running is stopped, or two would write the same timer.
    if (waiting_) {
        StopCoroutine(waiting_);
    }
    waiting_ = StartCoroutine(WaitingSequence(startTime));
}

engine::Routine EventIsland::WaitingSequence(DateTime start) {
    // A start already past skips the loop and just hides the locked window, which is why
    // SetUnlocked can start the wait without checking the time.
    while (Utc(Now()) <= Utc(start)) {
        Show(lockedWindow, true);
        const std::int64_t remaining = Utc(start) - Utc(Now());
        if (IsAbove48Hours(remaining)) {
            onEventUnlockAbove48h.Invoke();
        } else {
            onEventUnlockBelow48h.Invoke();
            if (txtTimer) {
                txtTimer->SetText(TimeFormatter::ToCountdown(TimeSpan(remaining), false));
            }
        }
        co_await engine::WaitForSeconds(1.0f);
        onEventAvailable.Invoke(true);
    }
    onEventAvailable.Invoke(true);
    Show(lockedWindow, false);
    waiting_ = {};
}

void EventIsland::StoreState() {
    if (ISaveController* save = secureSave()) {
        save->SetObject(Name(), state);
        save->Save();
    }
}

void EventIsland::UnlockIsland() {
    // Keeps IsUnlocked() false until SetUnlocked, although the record below already says unlocked.
    isUnlocking = true;
    const WorldArtSettings* art = worldMapController ? worldMapController->worldArtSettings.get() : nullptr;
    if (worldMapController) {
        // Released in SetUnlocked, so a path from here has to reach it.
        worldMapController->LockInput();
        if (worldMapController->worldCamera) {
            worldMapController->worldCamera->MoveToPosition(transform(), false);
        }
    }
    Invoke("Unlock", art != nullptr ? art->unlockDelay : 1.0f);
    // Stored before the sequence runs, so leaving the map midway does not replay it: the next
    // LoadState finds the island unlocked.
    state.isUnlocked = true;
    StoreState();
}

void EventIsland::Unlock() {
    StartCoroutine(UnlockSequence());
}

engine::Routine EventIsland::UnlockSequence() {
    onUnlock.Invoke();
    co_await engine::WaitForSeconds(0.4f);
    PlayIslandUnlockSound();
    // Without art settings the waits are 1.0 before Unlock, then 0.4, 1.0 and 0.2 here, so input
    // returns after about 2.4 seconds and the island is selected after about 2.6.
    const WorldArtSettings* art = worldMapController ? worldMapController->worldArtSettings.get() : nullptr;
    co_await engine::WaitForSeconds(art != nullptr ? art->unlockAnimationLength : 1.0f);
    SetUnlocked();
    co_await engine::WaitForSeconds(0.2f);
    SelectIsland();
}

void EventIsland::SetUnlocked() {
    onEventAvailable.Invoke(true);
    state.isUnlocked = true;
    Show(lockSprite, false);
    // Cleared first, so the map keeps its input locked only while another island still unlocks.
    isUnlocking = false;
    if (worldMapController && worldMapController->IsLocked()) {
        worldMapController->UnlockInput();
    }
    StartWaiting();
}

void EventIsland::SelectIsland() {
    if (!worldMapController) {
        return;
    }
    worldMapController->ClosePopups();
    if (worldMapController->worldController) {
        worldMapController->worldController->ChangeSelection(this);
    }
    worldMapController->SelectIsland(*this);
}

void EventIsland::PlayIslandUnlockSound() {
    AudioController::PlayIslandUnlockSound();
}

void EventIsland::OnSelected(WorldController&, WorldUIController& worldUIController) {
    // Comes before the time checks: a forced start equals now, so an upcoming first event passes
    // them and opens the regular pop-up at this same selection.
    if (canForceEventTime && tournamentState) {
        ForceEventTime();
    }
    if (Utc(startTime) > Utc(Now())) {
        return; // no pop-up for an upcoming event
    }
    if (worldMapController) {
        worldMapController->ClosePopups();
    }
    IslandPopUp* popUp = Utc(Now()) > Utc(endTime) ? worldUIController.islandLocked.get()
                                                   : worldUIController.islandPopUp.get();
    if (popUp == nullptr) {
        return;
    }
    popUp->SetEventData(startTime, endTime);
    popUp->Open(&PopUpTarget());
}

void EventIsland::ForceEventTime() {
    // Cleared before the checks, so a refused attempt is not repeated until LoadState grants it
    // again.
    canForceEventTime = false;
    const DateTime now = Now();
    // An ended event is not revived, and one without its information has no window to move.
    if (!tournamentState || Utc(startTime) == Utc(LatestDate) || Utc(endTime) <= Utc(startTime) ||
        Utc(endTime) <= Utc(now)) {
        return;
    }
    // An event set for 3 to 5 days from now has a length of 2 days and becomes now to 2 days from
    // now.
    const std::int64_t length = Utc(endTime) - Utc(startTime);
    startTime = now;
    endTime = now.AddTicksClamped(length);
    tournamentState->timeStart = startTime;
    tournamentState->timeEnd = endTime;
    ISaveController* save = secureSave();
    if (save == nullptr) {
        return;
    }
    save->SetObject(TournamentController::SAVE_Tournaments, *tournamentState);
    std::optional<PlayerController::PlayerState> player =
        save->GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID);
    if (player) {
        // Kept in the player record so LoadState grants no second forced start.
        player->hasForcedFirstEvent = true;
        save->SetObject(PlayerController::SAVE_PlayerID, *player);
    }
    // The map stores its own copy later: without the flag there, it would undo this one.
    if (worldMapController && worldMapController->playerState) {
        worldMapController->playerState->hasForcedFirstEvent = true;
    }
    // One save after both records are set, so the moved window and the flag are written together.
    save->Save();
}

} // namespace vyr
