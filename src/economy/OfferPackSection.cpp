#include "economy/OfferPackSection.h"

#include "app/GameController.h"
#include "economy/IHandleIAP_Pack.h"

#include <stdexcept>

namespace vyr {

void OfferPackSection::Initialize(IHandleIAP_Pack& host) {
    shopController_ = &host;
    if (vyr::GameController* gc = host.GameController()) {
        GameBehaviour::Initialize(*gc);
    }
}

void OfferPackSection::Initialize(GameBehaviour& /*parent*/) {
    throw std::logic_error("Use Initialize(IOfferPacks parent) instead");
}

void OfferPackSection::Setup() {}

void OfferPackSection::HandleUpdate() {}

void OfferPackSection::UpdateShopData() {}

} // namespace vyr
