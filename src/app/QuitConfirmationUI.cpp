/*
 * Ends the application when the player confirms the exit.
 */
#include "app/QuitConfirmationUI.h"

#include "engine/Application.h"

namespace vyr {

void QuitConfirmationUI::ClickExit() {
    engine::Application::Quit();
}

} // namespace vyr
