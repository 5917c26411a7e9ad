#pragma once

#include "economy/ILootboxShopSection.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/LootBoxType.h"
#include "tutorial/TutorialStage.h"

#include <initializer_list>

namespace engine {
class Transform;
}

namespace vyr {

class LootboxShopOption;
class LootboxShopOptionGiftBox;
class SetTextCore;
class UI_Shop;

// The shop's lootbox section: the Beginner, Intermediate and Master boxes for gems and the free gift box.
class LootboxShopSection : public ILootboxShopSection {
public:
    // The numbers of guaranteed special cards the section states.
    static constexpr int GuaranteedRareCards = 2;
    static constexpr int GuaranteedEpicCards = 3;

    engine::Ref<LootboxShopOptionGiftBox> lootboxFree;
    engine::Ref<LootboxShopOption> lootboxBeginner;
    engine::Ref<LootboxShopOption> lootboxIntermediate;
    engine::Ref<LootboxShopOption> lootboxMaster;
    engine::Ref<SetTextCore> costTextBeginner;
    engine::Ref<SetTextCore> costTextIntermediate;
    engine::Ref<SetTextCore> costTextMaster;
    engine::Ref<SetTextCore> specialCardsTextIntermediate;
    engine::Ref<SetTextCore> specialCardsTextMaster;
    engine::Ref<UI_Shop> shop;

    using ILootboxShopSection::Initialize;
    // Throws std::invalid_argument "Shop is null" without a shop.
    void Initialize(GameBehaviour& parent, UI_Shop* shopPage) override;
    // Driven by the shop page every frame it shows.
    void HandleUpdate() override;
    // Where the tutorial points while the player is to buy the first box.
    engine::Transform* TargetBeginnerBoxBuy() const override;

    // Buttons; each is ignored during the tutorial steps that keep the player on the Beginner box.
    void OpenLootboxBeginner();
    void OpenLootboxIntermediate();
    void OpenLootboxMaster();
    // Takes the timed gift box when it is due.
    void OpenFreeGiftLootbox();
    void StartGiftLootboxRV();
    // Spends the type's gem price and queues the box, or moves the shop to its gem packs.
    bool BuyLootbox(LootBoxType boxtype);
    // The same for any page that sells a box; the shop may be missing.
    static bool BuyLootbox(IGameController& game, UI_Shop* shopPage, LootBoxType boxtype);

protected:
    void OnInitialize() override;
};

} // namespace vyr
