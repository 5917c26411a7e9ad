/*
 * Prepares a scene for filming from the values set on the component. Initialisation hides debug
 * objects, applies the overrides that are switched on, fills in a missing balance, skips tutorials
 * if asked and saves. The stage override works by rewriting the first stage's saved state, and the
 * list of disabled objects is enforced again on every update.
 */
#include "app/VideoSettingsScript.h"

#include "app/DebugMenu.h"
#include "battle/StageScript.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/DebugOnly.h"
#include "lib/ISaveController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>

namespace vyr {

namespace {

// Waves of one invasion under the balance in force.
int WavesOfInvasion(const vyr::GameSettings& settings, int invasion) {
    // The increase is rounded down before the cap applies: a count of 10 and an increase of 0.5
    // give invasion 3 10 + floor(1.5) = 11 waves, or the maximum if that is lower.
    const int n =
        settings.invasionWaveCount() +
        static_cast<int>(std::floor(settings.invasionWaveIncrease() * static_cast<float>(invasion)));
    return std::min(n, settings.invasionWaveMaximum());
}

} // namespace

void VideoSettingsScript::Awake() {
    if (IGameController* controller = IGameController::gameController.context()) {
        controller->AddRestartListener(*this);
    }
}

void VideoSettingsScript::OnInitialize() {
    HideDebug();
    if (overrideStage) {
        SetupRound();
    }
    if (overrideCamera) {
        SetupCamera();
    }
    if (disableObjects) {
        DisableObjects();
    }
    SetupPlayer();
    SetupTutorials();
    SaveGame().Save();
}

void VideoSettingsScript::Update() {
    // Repeated each frame, so a listed object that something else switches on goes off again.
    if (disableObjects) {
        DisableObjects();
    }
}

void VideoSettingsScript::HideDebug() {
    for (engine::GameObject* root : gameObject().scene().GetRootGameObjects()) {
        // The true argument includes inactive children in the search.
        for (DebugOnly* debug : root->GetComponentsInChildren<DebugOnly>(true)) {
            debug->gameObject().SetActive(false);
        }
        for (DebugMenu* menu : root->GetComponentsInChildren<DebugMenu>(true)) {
            menu->gameObject().SetActive(false);
        }
    }
}

void VideoSettingsScript::SetupRound() {
    // Round and wave count from 1 here but from 0 in the saved state, hence the lower limit of 1
    // and the subtractions below.
    round = std::max(round, 1);
    wave = std::max(wave, 1);
    const vyr::GameSettings& settings = GameSettings();
    const int n = WavesOfInvasion(settings, round - 1);
    if (wave - 1 > n) {
        wave = n;
    }
    int sum = 0;
    // Adds up the waves of the invasions before the chosen one: round 3 sums invasions 0 and 1,
    // round 1 sums none.
    for (int invasion = 0; invasion <= round - 2; ++invasion) {
        sum += WavesOfInvasion(settings, invasion);
    }
    ISaveController& saveGame = SaveGame();
    std::optional<StageScript::StageState> stored = saveGame.GetObject<StageScript::StageState>(firstStage);
    // Starting from the stored state keeps the fields that are not overwritten below.
    StageScript::StageState state = stored.value_or(StageScript::StageState());
    state.invasion = round - 1;
    state.wave = wave - 1;
    state.waveTotal = stored ? sum - 1 : sum;
    state.money = money;
    if (stored) {
        state.money.SubtractValue(BigValue(1.0));
    }
    saveGame.SetObject(firstStage, state);
    saveGame.Save();
}

void VideoSettingsScript::SetupCamera() {
    if (!camera) {
        return;
    }
    if (overrideCameraPosition) {
        camera->transform().SetPosition(cameraPosition);
    }
    if (overrideCameraOrthographicSize) {
        camera->orthographicSize = orthographicSize;
    }
}

void VideoSettingsScript::DisableObjects() {
    for (const engine::Ref<engine::GameObject>& object : disabledObjectsList) {
        if (object && object->activeSelf()) {
            object->SetActive(false);
        }
    }
}

void VideoSettingsScript::SetupPlayer() {
    vyr::GameSettings& settings = GameSettings();
    // Fills the balance in only when none is in use, so one already chosen stays.
    if (settings.gameBalanceUsed == nullptr && settings.gameBalanceControl) {
        settings.gameBalanceUsed = &*settings.gameBalanceControl;
    }
}

void VideoSettingsScript::SetupTutorials() {
    if (skipTutorials && gameController && gameController->tutorialController) {
        gameController->tutorialController->SkipAll();
    }
}

} // namespace vyr
