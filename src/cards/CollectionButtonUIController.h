#pragma once

#include "app/ExclamationMarker.h"
#include "app/GameBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

// The bottom bar's collection button with its "new card" mark.
class CollectionButtonUIController : public GameBehaviour {
public:
    engine::Ref<ExclamationMarker> marker;

    void MarkNewCard() {
        if (marker) {
            marker->SetState(true);
        }
    }
    void UnMarkNewCard() {
        if (marker) {
            marker->SetState(false);
        }
    }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
