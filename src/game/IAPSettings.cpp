/*
 * Picks the contents of a store offer by its id from the records held in the settings.
 */
#include "game/IAPSettings.h"

namespace vyr {

// Returns the address of a member, not a copy. It is valid as long as this IAPSettings lives, and
// later changes to the record show through it.
const IAPOfferPackData* IAPSettings::GetOfferData(IAP_OfferID offer) const {
    switch (offer) {
    case IAP_OfferID::SmallA:
        return &smallOfferAPackData;
    case IAP_OfferID::SmallB:
        return &smallOfferBPackData;
    case IAP_OfferID::MediumA:
        return &mediumOfferAPackData;
    case IAP_OfferID::MediumB:
        return &mediumOfferBPackData;
    case IAP_OfferID::LargeA:
        return &largeOfferAPackData;
    case IAP_OfferID::LargeB:
        return &largeOfferBPackData;
    case IAP_OfferID::HugeA:
        return &hugeOfferAPackData;
    case IAP_OfferID::HugeB:
        return &hugeOfferBPackData;
    case IAP_OfferID::StarterPack:
        return &starterPackData;
    case IAP_OfferID::Event_AutoSpawn:
        return &packDataEvent_AutoSpawn;
    default:
        // Callers must check for null before use.
        return nullptr;
    }
}

} // namespace vyr
