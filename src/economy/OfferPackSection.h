#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

class IHandleIAP_Pack;

// The timed offer's section, at the top of the shop and in the offer popup.
class OfferPackSection : public GameBehaviour {
public:
    IHandleIAP_Pack* ShopController() const { return shopController_; }

    void Initialize(IHandleIAP_Pack& host);
    void Initialize(GameBehaviour& parent) override;
    void Setup();
    void HandleUpdate() override;
    void UpdateShopData();

protected:
    void OnInitialize() override {}

private:
    IHandleIAP_Pack* shopController_ = nullptr;
};

} // namespace vyr
