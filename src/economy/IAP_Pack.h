/*
 * A pack button whose steps for gem amount, price and purchase are virtual, so a special kind of
 * pack can replace where its values come from and keep the click handling and store checks.
 * Initialize has to supply the callbacks before a click or a purchase can reach an owner.
 */
#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/IAP_GemPackID.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace vyr {

class Purchaser;
class SetTextCore;

// One store pack button: picture, gem amount and localized price; its look follows whether the store
// is initialised.
class IAP_Pack : public GameBehaviour {
public:
    using OnIAPPackAction = std::function<void(IAP_Pack&)>;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> graphic;
    engine::Ref<SetTextCore> setPrice;
    engine::Ref<SetTextCore> setAmount;
    // Shown while the store is ready. OnInitialize takes it from buttonImage, so an override set
    // earlier is replaced when there is an image.
    std::string buttonSpriteNormal;
    engine::DesignerEvent<> onPurchasingAvailable;
    engine::DesignerEvent<> onPurchasingUnavailable;
    engine::DesignerEvent<> onPurchase;
    engine::DesignerEvent<int> onChangeReward;
    engine::DesignerEvent<int> onSetSpecialCardAmount;
    engine::DesignerEvent<std::string> onChangeCost;
    // Runs after a successful purchase, whereas onBuyClickDelegate runs on the click that starts
    // one.
    OnIAPPackAction onPurchaseCallback;
    OnIAPPackAction onBuyClickDelegate;
    int amount = 10;
    int specialCardAmount = 0;
    // The store state the button was last drawn for; a difference from the current state triggers
    // a redraw.
    bool purchaserAvailable = false;

    IAP_GemPackID gemPackID() const { return gemPackID_; }
    void Initialize(GameBehaviour& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback,
                    IAP_GemPackID id);
    using GameBehaviour::Initialize;

    void Start() override { SubscribeClickEvents(); }
    void OnEnable() override;
    void HandleUpdate() override;
    // The engine's per-frame call, while the pack's page shows.
    void Update() override { HandleUpdate(); }

    virtual void SubscribeClickEvents();
    virtual int GemValue() const;
    virtual void UpdateShopdata();
    virtual void UpdateCost();
    // The base version gives an empty text when the pack id has no store product.
    virtual std::string GetCost(Purchaser& store) const;
    virtual void UpdatePurchasingAvailable();
    virtual void UpdatePurchasingAvailableVisuals();
    virtual void OnSuccesfullPurchase();
    virtual void UpdateGemValue(int reward);
    void BuyPack();
    void OverrideNormalButtonSprite(std::string sprite) { buttonSpriteNormal = std::move(sprite); }

protected:
    void OnInitialize() override;

private:
    bool StoreInitialized() const;
    IAP_GemPackID gemPackID_ = IAP_GemPackID::INVALID;
};

} // namespace vyr
