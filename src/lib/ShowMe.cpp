/*
 * Sets the position first, so a hidden object appears already in its new place.
 */
#include "lib/ShowMe.h"

#include "engine/Transform.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

void ShowMe::ShowAt(engine::Vector3 position) {
    transform().SetPosition(position);
    UtilityExtensions::Show(&gameObject());
}

} // namespace vyr
