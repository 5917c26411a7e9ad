#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "game/CardRarity.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace vyr {

class SetTextCore;

// A box picture inside a store offer: the box's sprite, its card count and the highest rarity's mark.
class LootboxPartPrefab : public engine::MonoBehaviour {
public:
    CardRarity cardRarity = CardRarity::All;
    int count = 0;
    std::string setOnAwake; // sprite id
    engine::DesignerEvent<std::string> onSprite;
    engine::Ref<SetTextCore> setCount;
    engine::Ref<engine::GameObject> common;
    engine::Ref<engine::GameObject> rare;
    engine::Ref<engine::GameObject> epic;
    engine::Ref<engine::GameObject> legendary;

    void SetSprite(const std::string& sprite) { onSprite.Invoke(sprite); }
    // Shows the mark of a real rarity when all four marks are set; otherwise changes nothing.
    void ShowRarity();

protected:
    void OnEnable() override;
};

} // namespace vyr
