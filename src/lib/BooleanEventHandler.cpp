/*
 * Makes OnTrue and OnFalse reachable by name as well as by direct call.
 */
#include "lib/BooleanEventHandler.h"

namespace vyr {

BooleanEventHandler::BooleanEventHandler() {
    RegisterInvokable("OnTrue", &BooleanEventHandler::OnTrue);
    RegisterInvokable("OnFalse", &BooleanEventHandler::OnFalse);
}

} // namespace vyr
