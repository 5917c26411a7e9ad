#include "app/BaseGameController.h"

#include "app/AppController.h"
#include "app/GameBehaviour.h"
#include "app/GameController.h"
#include "lib/ISaveController.h"

#include <chrono>
#include <stdexcept>

namespace vyr {

void BaseGameController::Awake() {
    AbstractGameController::instance = this;
    gameController = dynamic_cast<vyr::GameController*>(this);
}

void BaseGameController::AddRestartListener(GameBehaviour& gb) {
    additionalInitializers.emplace_back(&gb);
}

void BaseGameController::SetGameTime(float seconds) {
    if (gameState) {
        gameState->gameTime = seconds;
    }
}

vyr::AppController* BaseGameController::AppController() {
    return BaseAppController::Instance();
}

ISaveController& BaseGameController::Preferences() const {
    vyr::AppController* controller = AppController();
    if (controller == nullptr || !controller->preferences) {
        throw std::logic_error("[Game] The preferences store is missing: no application controller yet");
    }
    return *controller->preferences;
}

ISaveController& BaseGameController::SaveGame() const {
    vyr::AppController* controller = AppController();
    if (controller == nullptr || !controller->saveGame) {
        throw std::logic_error("[Game] The save-game store is missing: no application controller yet");
    }
    return *controller->saveGame;
}

GameSettings& BaseGameController::GameSettings() const {
    vyr::AppController* controller = AppController();
    if (controller == nullptr || controller->GameSettings() == nullptr) {
        throw std::logic_error("[Game] The game settings are missing: no application controller yet");
    }
    return *controller->GameSettings();
}

DateTime BaseGameController::CurrentTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

} // namespace vyr
