#pragma once

#include "engine/Ref.h"
#include "game/ExclamationMarker.h"
#include "game/GameBehaviour.h"

namespace engine {
class GameObject;
}

namespace vyr {

// The bottom bar's collection button: its marker and flair show while a new tower card waits to be
// seen or any card can level up.
class CollectionButtonUIController : public GameBehaviour {
public:
    engine::Ref<ExclamationMarker> marker;
    engine::Ref<engine::GameObject> flair;
    bool hasNewCardInCollections = false;

    void MarkNewCard() { hasNewCardInCollections = true; }
    void UnMarkNewCard() { hasNewCardInCollections = false; }

protected:
    void OnInitialize() override;
    void Update() override;
};

} // namespace vyr
