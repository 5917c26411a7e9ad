#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/TournamentSettings.h"
#include "lib/DateTime.h"
#include "meta/BaseIsland.h"
#include "meta/TournamentState.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class SetColor;
class SetTextCore;
struct EventColourPalette;

// The world map's way into the current tournament's event stage, read from the saved "tournaments"
// record: hidden without a current tournament; locked → unlocking (once) → unlocked; while the event is
// upcoming it counts down under its locked window, while it runs it opens the regular pop-up and once it
// ended the locked one. A player who never completed an event has the first event start at the first
// look at it.
class EventIsland : public BaseIsland {
public:
    std::string stageName = "EventStage_1";
    engine::DesignerEvent<> onUnlock;
    engine::DesignerEvent<bool> onEventAvailable;
    engine::DesignerEvent<> onEventUnlockBelow48h;
    engine::DesignerEvent<> onEventUnlockAbove48h;
    TournamentType tournamentType = TournamentType::BossAutoSpawn;
    engine::Ref<SetColor> road;
    engine::Ref<engine::GameObject> lockSprite;
    bool isUnlocking = false;
    std::optional<TournamentState> tournamentState;
    int eventCount = 1;
    DateTime startTime;
    DateTime endTime;
    int rank = 1;
    std::string objective;
    bool canForceEventTime = false;
    engine::Ref<engine::GameObject> lockedWindow;
    engine::Ref<SetTextCore> txtTimer;

    bool IsUnlocked() const override { return state.isUnlocked && !isUnlocking; }
    int EventCount() const { return eventCount; }
    int Rank() const { return rank; }
    const std::string& Objective() const { return objective; }
    bool IsAvailable() const { return state.isAvailable; }
    void SetAvailable(bool available);
    bool IsEventStage() const override { return true; }
    bool IsBlocked(const WorldMapSetup&) const override { return false; }
    void OnSelected(WorldController& worldController, WorldUIController& worldUIController) override;
    void SetDeselected() override {}
    void SetSelected() override {}
    std::string GetStageID(const WorldMapSetup&) const override { return stageName; }

    void LoadState();
    void HandlePalette(const EventColourPalette& palette);
    void GatherTournamentInfo();
    void UnlockIsland();
    void Unlock();
    void SetUnlocked();
    void SelectIsland();
    // Moves a running or upcoming first event to start now, keeping its length; an ended one, or one
    // without tournament information, stays as it is.
    void ForceEventTime();
    void PlayIslandUnlockSound();
    // Two whole days or more before the start count as above the 48 hours.
    static bool IsAbove48Hours(std::int64_t remainingTicks);

protected:
    void Awake() override;
    // The palette of the tournament kind, then the saved records.
    void OnInitialize() override;

private:
    engine::Routine WaitingSequence(DateTime start);
    engine::Routine UnlockSequence();
    void StartWaiting();
    void StoreState();

    engine::Coroutine waiting_;
};

} // namespace vyr
