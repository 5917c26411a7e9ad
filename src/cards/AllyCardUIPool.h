#pragma once

#include "battle/PrefabPool.h"
#include "cards/AllyCardUI.h"
#include "engine/Vector3.h"

namespace vyr {

enum class CardID : std::int32_t;

// The pool of ally card views (the collection's ally tab, the ally overview, the unlock popup).
class AllyCardUIPool : public TargetedPool<AllyCardUI> {
public:
    // A pooled widget set up with the card's state (lock state checked, nothing added); null when the
    // collection has no state for the card or the card has no definition.
    AllyCardUI* Spawn(CardID id);
    // The same, with new widgets made under the target, at that scale.
    AllyCardUI* Spawn(CardID id, engine::Transform* target, engine::Vector3 scale);
};

} // namespace vyr
