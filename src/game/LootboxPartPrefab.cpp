/*
 * Pushes the sprite, count and rarity mark to the box picture each time it is enabled. The fields
 * should be set before that; a later change of cardRarity shows only after another ShowRarity
 * call.
 */
#include "game/LootboxPartPrefab.h"

#include "engine/GameObject.h"
#include "lib/SetTextCore.h"

namespace vyr {

void LootboxPartPrefab::OnEnable() {
    SetSprite(setOnAwake);
    if (setCount) {
        setCount->SetText(count);
    }
    ShowRarity();
}

void LootboxPartPrefab::ShowRarity() {
    if (static_cast<int>(cardRarity) > static_cast<int>(CardRarity::Legendary) || !common || !rare || !epic ||
        !legendary) {
        return;
    }
    common->SetActive(cardRarity == CardRarity::Common);
    rare->SetActive(cardRarity == CardRarity::Rare);
    epic->SetActive(cardRarity == CardRarity::Epic);
    legendary->SetActive(cardRarity == CardRarity::Legendary);
}

} // namespace vyr
