/*
 * Carries out the developer menu's actions by forwarding them to the controllers reached through
 * the game controller. An action whose controller is absent does nothing, while the test log
 * entries need no controller at all.
 */
#include "app/DebugMenu.h"

#include "app/GameController.h"
#include "app/InfoScript.h"
#include "cards/CardController.h"
#include "engine/GameObject.h"
#include "lib/DevLog.h"
#include "meta/TournamentController.h"
#include "services/RateUsController.h"

#include <stdexcept>

namespace vyr {

void DebugMenu::Awake() {
    gameObject().SetActive(false);
}

void DebugMenu::RateUs() {
    if (gameController && gameController->rateUsController) {
        gameController->rateUsController->DebugForcedRateUs();
    }
}

void DebugMenu::AskUserName() {
    if (gameController && gameController->infoBox) {
        gameController->infoBox->PushAskName();
    }
}

// An active tournament only has its timers reset. Otherwise a new one is started and updated once,
// so that the state read next is current, and testShortTournaments then decides between resetting
// the timers and moving the tournament's time.
void DebugMenu::StartTournament() {
    TournamentController* tournament = gameController ? gameController->tournament.get() : nullptr;
    if (tournament == nullptr) {
        return;
    }
    using State = TournamentController::ActivityState;
    if (tournament->CurrentTournamentState() == State::Active) {
        tournament->ResetTimers();
        return;
    }
    tournament->StartNewTournament();
    tournament->HandleUpdate();
    // The update can end in the claimed state, and then the timers are left alone.
    if (tournament->CurrentTournamentState() == State::Claimed) {
        return;
    }
    if (testShortTournaments) {
        tournament->ResetTimers();
    } else {
        tournament->MoveTournamentTime();
    }
}

// The flag holds the state before the click: from false the first call runs DoubleHaxTime, the
// second StartHaxTime.
void DebugMenu::ToggleSpeed() {
    if (gameController) {
        if (speedUp) {
            gameController.full().StartHaxTime();
        } else {
            gameController.full().DoubleHaxTime();
        }
    }
    speedUp = !speedUp;
}

void DebugMenu::CompleteEvent() {
    if (gameController && gameController->tournament) {
        gameController->tournament.full().EndTournamentQuickly();
    }
}

void DebugMenu::FixTowerTypes() {
    if (gameController && gameController->cardController) {
        gameController->cardController->FixActiveTypes();
    }
}

void DebugMenu::DoSomeErrors() {
    LogTestException();
    LogTestError();
}

void DebugMenu::LogTestException() {
    DevLog::LogException(std::runtime_error("Test Exception"));
    DevLog::TraceHelper();
}

void DebugMenu::LogTestError() {
    DevLog::LogError(this, "Test Error");
    DevLog::TraceHelper();
}

} // namespace vyr
