#pragma once

#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/UIBehaviour.h"
#include "engine/Vector2.h"

namespace vyr {

// Copies its rectangle's size (plus `add`) to another rectangle on the two frames after its size changed.
class SizeCopyOnChange : public engine::UIBehaviour {
public:
    engine::Ref<engine::RectTransform> copyTo;
    bool copyHeight = false;
    bool copyWidth = false;
    engine::Vector2 add;

    // Copies the size now.
    void UpdateLayout();
    void StopRunning();

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpdateRoutine();

    engine::Ref<engine::RectTransform> rct;
    engine::Coroutine running;
    int run = 0;
    // Its own size nudge in UpdateLayout changes the rectangle too; that is no new change to copy.
    bool updating_ = false;
};

} // namespace vyr
