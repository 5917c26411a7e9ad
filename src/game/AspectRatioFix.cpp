/*
 * Remembers a transform's local position and scale, then on each enable either changes it by the
 * first entry of scrollFixes made for the current aspect ratio or puts the remembered values back.
 * Awake has to run before OnEnable, because it supplies both the target and the values to restore.
 */
#include "game/AspectRatioFix.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace vyr {

void AspectRatioFix::Awake() {
    if (!target) {
        target = transform();
    }
    // Read once, before OnEnable can alter the target, so later restores do not pick up a fixed
    // position or scale.
    originalPos = target->localPosition();
    originalScale = target->localScale();
}

void AspectRatioFix::OnEnable() {
    aspectRatio = ScreenInfo::AspectRatio();
    if (!target) {
        return;
    }
    for (const Fix& fix : scrollFixes) {
        if (fix.aspectRatio == aspectRatio) {
            // The first match ends the search, so a second entry for the same ratio has no effect.
            fix.ApplyFix(*target);
            return;
        }
    }
    target->SetLocalPosition(originalPos);
    target->SetLocalScale(originalScale);
}

void AspectRatioFix::Fix::ApplyFix(engine::Transform& target) const {
    if (engine::RectTransform* rect = engine::RectTransform::Of(target.gameObject())) {
        engine::Vector2 size = rect->sizeDelta();
        engine::Vector3 anchored = rect->anchoredPosition3D();
        engine::Vector3 localScale = rect->localScale();
        // One value is replaced and the others are written back as read: Width with width 300
        // turns a size of (200, 50) into (300, 50).
        switch (type) {
        case AspectRatioFixType::Width:
            size.x = width;
            break;
        case AspectRatioFixType::Height:
            size.y = height;
            break;
        case AspectRatioFixType::SizeDelta:
            size = deltaSize;
            break;
        case AspectRatioFixType::PositionAbsolute:
            anchored = position;
            break;
        case AspectRatioFixType::Scale:
            localScale = scale;
            break;
        case AspectRatioFixType::LocalPosition:
            break;
        }
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition3D(anchored);
        rect->SetLocalScale(localScale);
        return;
    }
    switch (type) {
    case AspectRatioFixType::PositionAbsolute:
        target.SetPosition(position);
        break;
    case AspectRatioFixType::Scale:
        target.SetLocalScale(scale);
        break;
    case AspectRatioFixType::LocalPosition:
        target.SetLocalPosition(position);
        break;
    // The size types need a RectTransform, so a plain transform is left unchanged.
    default:
        break;
    }
}

} // namespace vyr
