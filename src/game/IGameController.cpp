/*
 * Turns the device clock into timestamps and walks from the interface root to the menu and its top
 * bar, giving null when a link is missing.
 */
#include "game/IGameController.h"

#include "game/IInGameMenu.h"
#include "game/IUIController.h"
#include "platform/DeviceClock.h"

namespace vyr {

DateTime IGameController::CurrentTime() {
    return DateTime::FromUnixMilliseconds(platform::DeviceClock::Instance().UtcNowMilliseconds(),
                                          DateTimeKind::Utc);
}

DateTime IGameController::LocalNow() {
    // Tagged Local, so it is not interchangeable with the Utc time above.
    return DateTime::FromUnixMilliseconds(platform::DeviceClock::Instance().LocalNowMilliseconds(),
                                          DateTimeKind::Local);
}

IInGameMenu* IGameController::Menu() const {
    const IUIController* ui = uiController.context();
    return ui != nullptr ? ui->inGameMenu.context() : nullptr;
}

ITopUI* IGameController::TopBar() const {
    // Null here also covers a missing interface root.
    const IInGameMenu* menu = Menu();
    return menu != nullptr ? menu->topUI.context() : nullptr;
}

} // namespace vyr
