/*
 * Keeps a tab's on state in step with its toggle, its canvas order and the page, and swaps its
 * look as the content scrolls. SetIsOn and the page's SwitchToTab call each other, and the test
 * for an unchanged value ends that circle.
 */
#include "cards/CollectionTab.h"

#include "cards/CollectionUIController.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/SmartToggle.h"

namespace vyr {

void CollectionTab::Initialize(CollectionUIController& parent) {
    GameBehaviour::Initialize(static_cast<GameBehaviour&>(parent));
    collection = parent;
}

void CollectionTab::Initialize(GameBehaviour& /*parent*/) {
    DevLog::LogError(this, "Use Initialize(CollectionUIController) instead");
}

void CollectionTab::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    isOn = value;
    if (tabCore) {
        // The tab that is on takes no taps, so tapping it cannot switch it off. The toggle is then
        // set without notifying, which keeps it from reporting this change back.
        tabCore->SetInteractable(!value);
        tabCore->SetIsOnWithoutNotify(value);
    }
    UpdateSortOrder();
    if (value && collection) {
        collection->SwitchToTab(tab);
    }
}

void CollectionTab::UpdateSortOrder() {
    if (!canvas || !gameController || !gameController->artSettings) {
        return;
    }
    canvas->SetSortingOrder(ArtSettings().collection.GetTabSortOrder(isOn, isFloating));
}

void CollectionTab::HandleScroll(float value) {
    if (!gameController || !gameController->artSettings) {
        return;
    }
    const ArtSettingsData::CollectionScreen& screen = ArtSettings().collection;
    std::string sprite;
    screen.SetTab(tab, value, sprite);
    if (setTab) {
        setTab->sprite = sprite;
    }
    // Scroll values fall from 1 at the top to 0 at the bottom, so a tab floats at or below the
    // threshold.
    const bool floating = value <= screen.swapAt;
    if (floating == isFloating) {
        return;
    }
    isFloating = floating;
    onFloating.Invoke(isFloating);
    onNormal.Invoke(!isFloating);
    UpdateSortOrder();
}

} // namespace vyr
