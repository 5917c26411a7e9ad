/*
 * Makes both colour switches invokable by name; the lambda picks the SetActive overload without a
 * parameter.
 */
#include "lib/SetColor.h"

namespace vyr {

SetColor::SetColor() {
    RegisterInvokable("SetActive", [this] { SetActive(); });
    RegisterInvokable("SetInactive", &SetColor::SetInactive);
}

} // namespace vyr
