/*
 * Looks up the button on its own object once, then copies the ad controller's availability into it
 * every frame; until a game controller supplies an ad controller, the button stays disabled.
 */
#include "services/RVButtonScript.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/IGameController.h"
#include "services/IAdController.h"

namespace vyr {

void RVButtonScript::Awake() {
    button = gameObject().GetComponent<engine::Button>();
}

void RVButtonScript::Update() {
    if (!adController) {
        if (const IGameController* game = IGameController::gameController.context()) {
            adController = game->AdController();
        }
    }
    if (button) {
        button->SetInteractable(adController && adController->IsIncentivizedAvailable());
    }
}

} // namespace vyr
