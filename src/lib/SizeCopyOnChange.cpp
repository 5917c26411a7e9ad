/*
 * Answers size changes with a single coroutine that copies the size once per frame while `run` is
 * above zero. Changes that arrive meanwhile raise that count instead of starting a second
 * coroutine.
 */
#include "lib/SizeCopyOnChange.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace vyr {

namespace {
constexpr int maxPendingUpdates = 2;
}

void SizeCopyOnChange::OnEnable() {
    StopRunning();
}

void SizeCopyOnChange::OnDisable() {
    StopRunning();
}

void SizeCopyOnChange::StopRunning() {
    StopAllCoroutines();
    // Handle and count are cleared together; a leftover handle would make the next size change
    // only raise the count, with no coroutine left to use it.
    running = {};
    run = 0;
}

void SizeCopyOnChange::OnRectTransformDimensionsChange() {
    if (!IsActive() || updating_) {
        return;
    }
    if (running) {
        // With one pass left a new change makes it two; with two left it stays at two, so steady
        // changes cannot pile up passes.
        run = std::min(run + 1, maxPendingUpdates);
        return;
    }
    // The count must be set before the start, because the routine ends at once when it finds zero.
    run = maxPendingUpdates;
    const engine::Coroutine started = StartCoroutine(UpdateRoutine());
    running = run > 0 ? started : engine::Coroutine();
}

engine::Routine SizeCopyOnChange::UpdateRoutine() {
    while (run > 0) {
        co_await engine::NextFrame{};
        UpdateLayout();
        --run;
    }
    running = {};
}

void SizeCopyOnChange::UpdateLayout() {
    engine::Canvas::ForceUpdateCanvases();
    if (!rct) {
        rct = engine::RectTransform::Of(gameObject());
    }
    if (!copyTo || !rct || !(copyWidth || copyHeight)) {
        return;
    }
    updating_ = true;
    const engine::Vector2 own = rct->sizeDelta();
    const float nudged = own.x + 0.1f;
    rct->SetSizeDelta({nudged, own.y});
    const float width = nudged - 0.1f;
    rct->SetSizeDelta({width, own.y});
    updating_ = false;
    const engine::Vector2 target = copyTo->sizeDelta();
    copyTo->SetSizeDelta(engine::Vector2(copyWidth ? width : target.x, copyHeight ? own.y : target.y) + add);
}

} // namespace vyr
