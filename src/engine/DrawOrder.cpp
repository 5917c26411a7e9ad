/*
 * Builds a sort key for a canvas or renderer and compares two keyed transforms field by field,
 * with the hierarchy as tie-breaker. The keys alone cannot settle every pair, so DrawnOver also
 * takes both transforms and hands them to HierarchyAfter when all fields are equal.
 */
#include "engine/DrawOrder.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayer.h"
#include "engine/Transform.h"

namespace engine {

namespace {

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

DrawOrder::Key DrawOrder::Of(const Canvas& canvas) {
    const Canvas& sorting = canvas.sortingCanvas();
    // The overlay flag comes from the root canvas, while layer and order come from the sorting
    // canvas, which may be a nested one.
    return {canvas.rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay,
            SortingLayer::GetLayerValueFromID(sorting.sortingLayerID()), sorting.sortingOrder()};
}

DrawOrder::Key DrawOrder::Of(const Renderer& renderer) {
    for (const Transform* t = &renderer.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<SortingGroup>();
        if (group != nullptr && group->isActiveAndEnabled()) {
            // The search starts at the renderer's own object and stops at the nearest enabled
            // group, so groups further up have no effect.
            return {false, SortingLayer::GetLayerValueFromID(group->sortingLayerID()), group->sortingOrder(),
                    SortingLayer::GetLayerValueFromID(renderer.sortingLayerID()), renderer.sortingOrder()};
        }
    }
    return {false, SortingLayer::GetLayerValueFromID(renderer.sortingLayerID()), renderer.sortingOrder()};
}

bool DrawOrder::DrawnOver(const Key& ka, const Transform& a, const Key& kb, const Transform& b) {
    if (ka.overlay != kb.overlay) {
        return ka.overlay;
    }
    if (ka.layerValue != kb.layerValue) {
        return ka.layerValue > kb.layerValue;
    }
    if (ka.order != kb.order) {
        return ka.order > kb.order;
    }
    if (ka.layerInGroup != kb.layerInGroup) {
        return ka.layerInGroup > kb.layerInGroup;
    }
    if (ka.orderInGroup != kb.orderInGroup) {
        return ka.orderInGroup > kb.orderInGroup;
    }
    return HierarchyAfter(a, b);
}

bool DrawOrder::HierarchyAfter(const Transform& a, const Transform& b) {
    const Transform* x = &a;
    const Transform* y = &b;
    int dx = Depth(a);
    int dy = Depth(b);
    // With a at depth 3 and b at depth 1, x climbs two levels; if it reaches b on the way, b is an
    // ancestor and a draws over it.
    while (dx > dy) {
        if (x->parent() == y) {
            return true;
        }
        x = x->parent();
        --dx;
    }
    while (dy > dx) {
        if (y->parent() == x) {
            return false;
        }
        y = y->parent();
        --dy;
    }
    if (x == y) {
        return false;
    }
    // Depths are equal here, so both climbs end together, at siblings or at two roots with null
    // parents.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (x->parent() == nullptr) {
        return x->GetInstanceID() > y->GetInstanceID();
    }
    return x->GetSiblingIndex() > y->GetSiblingIndex();
}

} // namespace engine
