/*
 * Runs a pop-up that sits over an island on screen and shows either stage or event data. Requests
 * to open, move or refill it start sequences that wait until it is hidden, while the two
 * animations report back through SetVisible() and SetInvisible() and so release that wait. For
 * events a countdown ticks once a second, and when its moment comes it passes the event and the
 * target island from one of the world's two pop-ups to the other.
 */
#include "meta/IslandPopUp.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/AppContext.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/SetTextCore.h"
#include "meta/EventIsland.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "services/AudioController.h"
#include "services/TimeFormatter.h"

#include <stdexcept>

namespace vyr {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

void Write(const engine::Ref<SetTextCore>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

bool Before(const DateTime& a, const DateTime& b) {
    // Compared in universal time, so a local time and a UTC time can be mixed.
    return a.ToUniversalTime().Ticks() < b.ToUniversalTime().Ticks();
}

DateTime Now() {
    return IGameController::CurrentTime();
}

TimeSpan Between(const DateTime& from, const DateTime& to) {
    return TimeSpan(to.ToUniversalTime().Ticks() - from.ToUniversalTime().Ticks());
}

} // namespace

void IslandPopUp::Awake() {
    // Registered by name, so the text must stay equal to the method names.
    RegisterInvokable("SetVisible", &IslandPopUp::SetVisible);
    RegisterInvokable("SetInvisible", &IslandPopUp::SetInvisible);
}

void IslandPopUp::Open(engine::Transform* target) {
    // Parked until the pop-up is hidden, so it does not jump to another island while still on
    // screen. A later request made before then replaces this target.
    nextTarget = target;
    StartCoroutine(OpenSequence());
}

void IslandPopUp::SetTarget(engine::Transform* target) {
    nextTarget = target;
    StartCoroutine(MoveSequence());
}

void IslandPopUp::Close() {
    if (!isVisible) {
        return;
    }
    // isVisible stays true until the hide animation reaches SetInvisible(), which keeps the
    // waiting sequences back until the pop-up is gone.
    isAnimating = true;
    if (animator) {
        animator->SetTrigger("Hide");
    }
    if (countdown_) {
        // A countdown left running could hand the event over from a pop-up the player has already
        // closed.
        StopCoroutine(countdown_);
        countdown_ = {};
    }
}

void IslandPopUp::SetVisible() {
    isAnimating = false;
    isVisible = true;
}

void IslandPopUp::SetInvisible() {
    isAnimating = false;
    // This flag is what the waiting sequences watch; clearing it lets them go on.
    isVisible = false;
    Show(panel, false);
}

engine::Routine IslandPopUp::OpenSequence() {
    co_await engine::WaitUntil([this] { return Hidden(); });
    isAnimating = true;
    // A null target, or one already taken by an earlier sequence, leaves the pop-up at its current
    // island.
    if (nextTarget) {
        currentTarget = nextTarget;
        nextTarget = nullptr;
    }
    Show(panel, true);
    if (animator) {
        animator->SetTrigger("Show");
    }
}

engine::Routine IslandPopUp::MoveSequence() {
    co_await engine::WaitUntil([this] { return Hidden(); });
    if (nextTarget) {
        currentTarget = nextTarget;
        nextTarget = nullptr;
    }
}

void IslandPopUp::SetLevelData(int stage, int round) {
    StartCoroutine(StageSequence(stage, round, std::nullopt));
}

void IslandPopUp::SetLevelData(int stage, int round, BigValue money) {
    StartCoroutine(StageSequence(stage, round, money));
}

// The arguments are taken by value because the sequence can outlive the call that started it.
engine::Routine IslandPopUp::StageSequence(int stage, int round, std::optional<BigValue> money) {
    co_await engine::WaitUntil([this] { return Hidden(); });
    Show(stageInfo, true);
    Show(eventInfo, false);
    Show(timer, false);
    if (moneyText) {
        // No value hides the money text, which is different from a value of zero, shown as a
        // number.
        moneyText->gameObject().SetActive(money.has_value());
    }
    Write(levelText, std::to_string(stage));
    Write(roundText, std::to_string(round));
    if (money) {
        Write(moneyText, money->ToString());
    }
}

void IslandPopUp::SetEventData(DateTime start, DateTime end) {
    StartCoroutine(EventSequence(start, end));
}

engine::Routine IslandPopUp::EventSequence(DateTime start, DateTime end) {
    co_await engine::WaitUntil([this] { return Hidden(); });
    ShowEventData(start, end);
}

void IslandPopUp::ShowEventData(DateTime start, DateTime end) {
    // An event ending exactly now does not count as ended here; its countdown then finds no time
    // left and hands over at once.
    const bool ended = Before(end, Now());
    Show(stageInfo, false);
    Show(eventInfo, true);
    Show(timer, !ended);
    if (eventObjectiveText) {
        eventObjectiveText->gameObject().SetActive(!ended);
    }
    Show(eventEndedText, ended);
    if (!ended) {
        // Stopped before the new one starts, so two countdowns do not write the same timer text.
        if (countdown_) {
            StopCoroutine(countdown_);
        }
        countdown_ = StartCoroutine(EventCountdown(start, end));
    }
    const WorldController* world = worldMapController ? worldMapController->worldController.get() : nullptr;
    const EventIsland* island = world != nullptr ? world->eventIsland.get() : nullptr;
    // Without an event island the pop-up falls back to event number 1 and an empty objective.
    Write(levelTextEvent, std::to_string(island != nullptr ? island->EventCount() : 1));
    Write(eventObjectiveText, island != nullptr ? island->Objective() : std::string());
}

engine::Routine IslandPopUp::EventCountdown(DateTime start, DateTime end) {
    WorldUIController* ui = worldMapController ? worldMapController->worldUIController.get() : nullptr;
    // Both pop-ups are needed, as the countdown may have to hand over in either direction.
    if (ui == nullptr || !ui->islandPopUp || !ui->islandLocked) {
        co_return;
    }
    IslandPopUp& regular = *ui->islandPopUp;
    IslandPopUp& locked = *ui->islandLocked;
    // Fixed for the whole run: a countdown started before the event counts to its start, one
    // started later counts to its end.
    const bool upcoming = Before(Now(), start);
    bool counting = upcoming ? Before(Now(), start) : Before(Now(), end);
    if (!upcoming && !counting) {
        HandOver(regular, locked, start, end);
        co_return;
    }
    while (counting) {
        if (upcoming) {
            counting = Before(Now(), start);
            if (eventObjectiveText) {
                // Each tick before the start switches off the objective, which ShowEventData()
                // shows for events that have not ended.
                eventObjectiveText->gameObject().SetActive(false);
            }
        } else {
            counting = Before(Now(), end);
        }
        if (counting) {
            // 90 seconds before the start this writes a span of 90 seconds. The clock is read
            // afresh on each tick, so late wake-ups do not add up, and the hand-over comes up to
            // about a second after the moment itself.
            Write(timerText, TimeFormatter::Format(Between(Now(), upcoming ? start : end), true));
            co_await engine::WaitForSeconds(1.0f);
        }
    }
    if (upcoming) {
        // At the start the event moves from the locked pop-up to the regular one with the play
        // button; at the end it moves back.
        HandOver(locked, regular, start, end);
    } else {
        HandOver(regular, locked, start, end);
    }
}

void IslandPopUp::HandOver(IslandPopUp& from, IslandPopUp& to, DateTime start, DateTime end) {
    engine::Transform* island = from.currentTarget.get();
    from.Close();
    // Data before opening: the receiving pop-up runs its sequences in start order, so its event
    // contents are set when its panel appears.
    to.SetEventData(start, end);
    to.Open(island);
}

void IslandPopUp::OpenLevel() {
    engine::Debug::Log("Opening level");
    try {
        if (vyr::AppContext* app = vyr::AppContext::Current()) {
            // A missing app or audio controller costs just the click sound; the stage is still
            // opened.
            if (app->audioController) {
                app->audioController->PlayButtonSound();
            }
        }
        if (worldMapController) {
            worldMapController->GoSelectedStage();
        }
    } catch (const std::exception& e) {
        // The map stays usable: a failed choice must not leave it behind the loading screen.
        DevLog::LogError(this, std::string("[WorldMap] The stage could not be opened: ") + e.what());
        if (worldMapController) {
            worldMapController->RecoverFromFailedStageLoad();
        }
    }
}

void IslandPopUp::ShowTutorialHand() {
    Show(tutorialHand, true);
}

void IslandPopUp::HideTutorialHand() {
    Show(tutorialHand, false);
}

void IslandPopUp::LateUpdate() {
    if (!currentTarget) {
        return;
    }
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The island's world position is projected again on each call, so the pop-up stays over it
        // while the camera moves. Without a main camera it keeps its last place.
        transform().SetPosition(camera->WorldToScreenPoint(currentTarget->position()));
    }
}

} // namespace vyr
