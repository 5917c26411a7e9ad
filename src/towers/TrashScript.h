#pragma once

#include "towers/TowerLocationScript.h"

namespace vyr {

// The trash spot of the stash bar, shared by every stage's board; it counts the towers thrown away.
class TrashScript : public TowerLocationScript {
public:
    static constexpr const char* SAVE_TrashCounterName = "TrashcanCounter";

    // Towers thrown away so far.
    int ThrashCounter() const { return _counter; }
    // Shows the trash while a tower is dragged or the stash is full.
    void HandleTowerDragState(bool isDraggingTower, bool isStashFull) {
        showing_ = isDraggingTower || isStashFull;
    }
    bool IsShowing() const { return showing_; }

protected:
    // Reads the counter from the preferences.
    void OnInitialize() override;

private:
    int _counter = 0;
    bool showing_ = false;
};

} // namespace vyr
