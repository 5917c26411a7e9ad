#include "services/RVButtonScript.h"

#include "app/GameController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "services/IAdController.h"

namespace vyr {

void RVButtonScript::Awake() {
    button = gameObject().GetComponent<engine::Button>();
}

void RVButtonScript::Update() {
    if (!adController) {
        if (const GameController* game = BaseGameController::gameController.get()) {
            adController = game->AdController();
        }
    }
    if (button) {
        button->SetInteractable(adController && adController->IsIncentivizedAvailable());
    }
}

} // namespace vyr
