#pragma once

#include "app/InfoPopup.h"
#include "cards/LootBoxType.h"
#include "engine/Ref.h"

namespace vyr {

class BaseLootboxDefinition;
class SetTextCore;

// What a lootbox can hold (lazily loaded page): its title, picture, card counts, the medium currency it
// may give and its guaranteed special cards.
class UI_LootboxInfo : public InfoPopup {
public:
    engine::Ref<engine::GameObject> bannerNormal;
    engine::Ref<engine::GameObject> bannerPremium;
    engine::Ref<SetTextCore> titleText;
    engine::Ref<SetTextCore> titleTextPremium;
    engine::Ref<engine::GameObject> borderNormal;
    engine::Ref<engine::GameObject> borderPremium;
    engine::Ref<engine::GameObject> boxBasic;
    engine::Ref<engine::GameObject> boxPower;
    engine::Ref<engine::GameObject> boxFree;
    engine::Ref<engine::GameObject> boxUltra;
    engine::Ref<engine::GameObject> brushAmountContainer;
    engine::Ref<SetTextCore> brushAmountText;
    engine::Ref<SetTextCore> cardAmountText;
    engine::Ref<SetTextCore> cardAmountExtraText;
    engine::Ref<engine::GameObject> guaranteedCardsContainer;
    engine::Ref<engine::GameObject> guaranteedRareContainer;
    engine::Ref<SetTextCore> guaranteedRareText;
    engine::Ref<engine::GameObject> guaranteedEpicContainer;
    engine::Ref<SetTextCore> guaranteedEpicText;

    // The localization term of a box type's title; empty for the types the popup cannot show.
    static const char* TitleTerm(LootBoxType type);

    using InfoPopup::Initialize;
    // Throws std::invalid_argument "Lootbox definition must not be null" without a definition.
    virtual void Initialize(GameBehaviour& parent, const BaseLootboxDefinition* lootbox);

    const BaseLootboxDefinition* definition = nullptr;
    int premiumCardCount = 0;

private:
    void ShowContents();
};

} // namespace vyr
