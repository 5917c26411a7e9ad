#include "services/InternetCheckScript.h"

#include "app/AppController.h"

namespace vyr {

void InternetCheckScript::SelfAssign(AppController& controller) {
    controller.internetCheck = this;
}

} // namespace vyr
