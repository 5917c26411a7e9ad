#pragma once

#include "app/GameBehaviour.h"
#include "cards/LootBoxType.h"
#include "engine/Ref.h"

namespace vyr {

class SetTextCore;
class UI_Shop;

// The shop's lootbox section: the Beginner, Intermediate and Master boxes for gems and the free gift box.
class LootboxShopSection : public GameBehaviour {
public:
    // The numbers of guaranteed special cards the section states.
    static constexpr int GuaranteedRareCards = 2;
    static constexpr int GuaranteedEpicCards = 3;

    engine::Ref<SetTextCore> costTextBeginner;
    engine::Ref<SetTextCore> costTextIntermediate;
    engine::Ref<SetTextCore> costTextMaster;
    engine::Ref<SetTextCore> specialCardsTextIntermediate;
    engine::Ref<SetTextCore> specialCardsTextMaster;
    engine::Ref<UI_Shop> shop;

    using GameBehaviour::Initialize;
    // Throws std::invalid_argument "Shop is null" without a shop.
    void Initialize(GameBehaviour& parent, UI_Shop* shopPage);

    // Buttons; each is ignored during the tutorial steps that keep the player on the Beginner box.
    void OpenLootboxBeginner();
    void OpenLootboxIntermediate();
    void OpenLootboxMaster();
    void StartGiftLootboxRV();
    // Spends the type's gem price and queues the box, or moves the shop to its gem packs.
    bool BuyLootbox(LootBoxType boxtype);

protected:
    void OnInitialize() override;
};

} // namespace vyr
