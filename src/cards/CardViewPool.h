#pragma once

#include "cards/CardController.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/CardID.h"
#include "game/IGameController.h"
#include "game/PrefabPool.h"
#include "towers/CardState.h"

#include <memory>
#include <span>
#include <vector>

namespace vyr {

// A pool of card views of one page: a spawn looks the card up in the collection and sets a view up for
// it. It leaves its views alone at initialisation; the page takes them back when it clears.
template <class View>
class CardViewPool : public TargetedPool<View> {
public:
    int Count() const { return this->ActiveCount(); }
    std::span<const engine::Ref<View>> ActiveCards() const { return this->ActiveItems(); }

    // Null for a card without a state or a definition.
    View* Spawn(CardID id) {
        CardController* cards = this->gameController ? this->gameController->cardController.get() : nullptr;
        const std::shared_ptr<CardState> state = cards != nullptr ? cards->GetCardState(id) : nullptr;
        if (!state || state->definition == nullptr) {
            return nullptr;
        }
        View* view = this->Activate();
        if (view == nullptr) {
            return nullptr;
        }
        view->Initialize(*this);
        view->Setup(state, true, 0);
        view->gameObject().SetActive(true);
        return view;
    }
    // Also a reused view is moved under `target`, as its last child.
    View* Spawn(CardID id, engine::Transform& target, engine::Vector3 scale) {
        this->spawnNode = target;
        View* view = Spawn(id);
        if (view != nullptr) {
            engine::Transform& placed = view->transform();
            placed.SetParent(&target, false);
            placed.SetAsLastSibling();
            placed.SetLocalScale(scale);
        }
        return view;
    }
};

} // namespace vyr
