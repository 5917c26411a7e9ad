/*
 * Returns a card to its pool, reparenting it before the pool deactivates it; without a pool the
 * card stays untouched.
 */
#include "economy/KickstartOffer.h"

#include "economy/KickstartOfferController.h"

namespace vyr {

void KickstartOffer::Deactivate() {
    if (KickstartOfferController* pool = controller.get()) {
        transform().SetParent(&pool->transform(), false);
        pool->Deactivate(*this, true);
    }
}

} // namespace vyr
