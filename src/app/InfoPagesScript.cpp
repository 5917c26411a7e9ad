/*
 * Initialises the lazy screen registry first, then the tournament's start page, each only if
 * linked.
 */
#include "app/InfoPagesScript.h"

#include "app/UIResourced.h"

namespace vyr {

void InfoPagesScript::OnInitialize() {
    if (uIResourced) {
        uIResourced->Initialize(*this);
    }
    if (pageController.tournamentStart) {
        pageController.tournamentStart->Initialize(*this);
    }
}

} // namespace vyr
