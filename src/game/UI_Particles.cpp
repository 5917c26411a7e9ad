/*
 * Initializes the two currency emitters, passing itself; an unset emitter is skipped.
 */
#include "game/UI_Particles.h"

namespace vyr {

void UI_Particles::OnInitialize() {
    if (gemsParticle) {
        gemsParticle->Initialize(*this);
    }
    if (mediumCurrency) {
        mediumCurrency->Initialize(*this);
    }
}

} // namespace vyr
