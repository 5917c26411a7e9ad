/*
 * Recomputes the button's marker and flair on each update while running, from the new-card flag or
 * an available level-up; initialising clears the flag and resets the marker, so a new card has to
 * be marked afterwards.
 */
#include "cards/CollectionButtonUIController.h"

#include "cards/CardController.h"
#include "engine/GameObject.h"
#include "game/IGameController.h"

namespace vyr {

void CollectionButtonUIController::OnInitialize() {
    hasNewCardInCollections = false;
    if (marker) {
        marker->ResetToFalse();
    }
}

void CollectionButtonUIController::Update() {
    if (IsNotRunning()) {
        return;
    }
    const bool on = hasNewCardInCollections ||
                    (gameController->cardController && gameController->cardController->HasLevelUpAvailable());
    if (marker) {
        marker->SetState(on);
    }
    if (flair) {
        flair->SetActive(on);
    }
}

} // namespace vyr
