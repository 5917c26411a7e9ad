/*
 * Starts the application scene on waking, either directly or through a delayed call.
 */
#include "app/AppControllerLoader.h"

#include "app/BaseAppController.h"

namespace vyr {

AppControllerLoader::AppControllerLoader() {
    // Invoke finds the method by this string, so both spellings must match.
    RegisterInvokable("LoadAppController", &AppControllerLoader::LoadAppController);
}

void AppControllerLoader::Awake() {
    if (delayed) {
        Invoke("LoadAppController", Delay);
    } else {
        LoadAppController();
    }
}

void AppControllerLoader::LoadAppController() {
    BaseAppController::LoadAppController();
}

} // namespace vyr
