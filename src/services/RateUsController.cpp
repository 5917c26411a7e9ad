/*
 * Counts calls of HandleRateUs down from a stored number and, at zero, shows the rate-us screen
 * and waits for its answer before running the caller's finish. The countdown, the enabled flag and
 * the number of tries are kept in the preferences: OnInitialize loads them and the setters write
 * them back. RateUsRoutine and OnRequestAnswer meet in answeredRateUs: the routine clears it and
 * waits, the answer sets it and lets the routine go on.
 */
#include "services/RateUsController.h"

#include "engine/Application.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IUIResourced.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "services/UIRateUs.h"

#include <utility>

namespace vyr {

void RateUsController::Awake() {
    Register();
}

// The game's start-up can run while the scene still wakes, before this was registered: then the first
// frame's start initialises it; a later restart initialises it again as usual.
void RateUsController::Start() {
    Register();
    if (!gameController) {
        if (vyr::IGameController* controller = IGameController::gameController.context()) {
            Initialize(*controller);
        }
    }
}

// Runs from both Awake and Start; the check against this keeps the second call from adding the
// restart listener twice.
void RateUsController::Register() {
    vyr::IGameController* controller = IGameController::gameController.context();
    if (controller != nullptr && controller->rateUsController.get() != this) {
        controller->rateUsController = this;
        controller->AddRestartListener(*this);
    }
}

void RateUsController::OnInitialize() {
    data = GameSettings().rateUs;
    const ISaveController& preferences = Preferences();
    // Without a stored countdown the first question waits for minimumRuns: at 3, with requests
    // enabled, the calls give 2, 1, 0 and the third one asks.
    _requestCountdown = preferences.GetInt(SAVE_RequestCount, data.minimumRuns);
    _requestEnabled = preferences.GetInt(SAVE_Enabled, 1) != 0;
    _rateUsTries = preferences.GetInt(SAVE_Tries, 0);
}

// Null until a game controller is set; the setters then change only the field in memory.
ISaveController* RateUsController::saveGame() const {
    return gameController ? &Preferences() : nullptr;
}

void RateUsController::nextRequestCountdown(int value) {
    _requestCountdown = value;
    if (ISaveController* store = saveGame()) {
        store->SetInt(SAVE_RequestCount, value);
    }
}

void RateUsController::requestEnabled(bool value) {
    _requestEnabled = value;
    if (ISaveController* store = saveGame()) {
        store->SetInt(SAVE_Enabled, value ? 1 : 0);
    }
}

void RateUsController::rateUsTries(int value) {
    _rateUsTries = value;
    if (ISaveController* store = saveGame()) {
        store->SetInt(SAVE_Tries, value);
    }
}

std::string RateUsController::StorePage() {
    return "market://details?id=" + engine::Application::identifier();
}

void RateUsController::HandleRateUs(std::function<void()> finish) {
    StartCoroutine(RateUsRoutine(std::move(finish)));
}

engine::Routine RateUsController::RateUsRoutine(std::function<void()> finish) {
    if (requestEnabled()) {
        nextRequestCountdown(nextRequestCountdown() - 1);
    }
    if (nextRequestCountdown() <= 0) {
        // The next interval is stored before the question is shown, so the countdown has already
        // restarted if the session ends while the screen is open.
        nextRequestCountdown(IntervalRuns());
        // Cleared before Show, so an earlier answer cannot end the wait below.
        answeredRateUs = false;
        if (gameController) {
            gameController->CancelDragging();
        }
        IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
        IUIResourced* screens = info != nullptr ? info->ResourcedUIView() : nullptr;
        uiRateUS = screens != nullptr
                       ? dynamic_cast<UIRateUs*>(screens->GetInstance(LazyScreens::RateUs, true, true))
                       : nullptr;
        if (!uiRateUS) {
            // Waiting for an answer that cannot come would spend the tries: read it as "later".
            DevLog::LogError(this, "[RateUs] The rate-us screen did not load; asking again later");
            requestEnabled(true);
        } else if (MaxTries() <= 0 || rateUsTries() < MaxTries()) {
            // A try counts when the screen is shown, not when it is answered; a maxTries of 0 or
            // less means no limit.
            rateUsTries(rateUsTries() + 1);
            uiRateUS->Show([this](int answer) { OnRequestAnswer(answer); });
            co_await engine::WaitUntil([this] { return answeredRateUs; });
            if (uiRateUS && uiRateUS->IsRequestedOrVisible()) {
                uiRateUS->Close();
            }
        } else {
            requestEnabled(false);
        }
    }
    if (finish) {
        finish();
    }
}

void RateUsController::OnRequestAnswer(int answer) {
    if (answer == UIRateUs::LaterAnswer) {
        requestEnabled(true);
    } else if (answer == UIRateUs::NoAnswer) {
        requestEnabled(false);
    } else if (answer == UIRateUs::YesAnswer) {
        requestEnabled(false);
        engine::Application::OpenURL(StorePage());
    }
    answeredRateUs = true;
    if (uiRateUS && uiRateUS->IsRequestedOrVisible()) {
        uiRateUS->Close();
    }
}

void RateUsController::DebugForcedRateUs() {
    requestEnabled(true);
    // The routine counts this 0 down to -1, which is due at once.
    nextRequestCountdown(0);
    HandleRateUs();
}

} // namespace vyr
