/*
 * Spawns ally card widgets for card ids, giving null when the controller, the card state, its
 * definition or a free widget is missing.
 */
#include "cards/AllyCardUIPool.h"

#include "app/GameController.h"
#include "cards/CardController.h"
#include "cards/CardState.h"

namespace vyr {

AllyCardUI* AllyCardUIPool::Spawn(CardID id) {
    if (!gameController || !gameController->cardController) {
        return nullptr;
    }
    std::shared_ptr<CardState> state = gameController->cardController->GetCardState(id);
    // Tested before Activate, so an id that cannot be shown takes no widget.
    if (!state || state->definition == nullptr) {
        return nullptr;
    }
    AllyCardUI* widget = Activate();
    if (widget == nullptr) {
        return nullptr;
    }
    widget->Initialize(*this);
    widget->Setup(std::move(state), true, 0);
    return widget;
}

AllyCardUI* AllyCardUIPool::Spawn(CardID id, engine::Transform* target, engine::Vector3 scale) {
    // Must precede Spawn; a null target leaves the earlier spawnNode in use.
    if (target != nullptr) {
        spawnNode = *target;
    }
    AllyCardUI* widget = Spawn(id);
    if (widget != nullptr) {
        widget->transform().SetLocalScale(scale);
    }
    return widget;
}

} // namespace vyr
