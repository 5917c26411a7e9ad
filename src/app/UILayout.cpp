/*
 * Turns a layout file into changes on a canvas in three steps: Read parses and validates the
 * values, Check resolves the paths against a real object tree, and Apply writes the values. Apply
 * dereferences its lookups without testing them, so Check must have passed for the canvas's own
 * transform first. Failures in the first two steps are thrown before any object is touched.
 */
#include "app/UILayout.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "game/SettingsFile.h"
#include "game/SettingsLoadError.h"

#include <algorithm>

namespace vyr {

namespace {

// An object without a RectTransform is refused like a missing one, because Apply dereferences that
// rectangle for placements. The index in the message counts from 0, so a bad second image is
// reported as 'images[1].path'.
template <class Entry>
void CheckPaths(const std::vector<Entry>& entries, const char* list, const engine::Transform& root,
                const std::filesystem::path& file) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::Transform* found = root.Find(entries[i].path);
        if (found == nullptr || engine::RectTransform::Of(found->gameObject()) == nullptr) {
            throw SettingsLoadError(file, std::string("field '") + list + "[" + std::to_string(i) +
                                              "].path': no interface object '" + entries[i].path +
                                              "' below '" + root.gameObject().Name() + "'");
        }
    }
}

// Requires a path that exists below the canvas.
engine::GameObject& Target(const engine::Canvas& canvas, const std::string& path) {
    return canvas.transform().Find(path)->gameObject();
}

template <class T>
T& OwnOrNew(engine::GameObject& object) {
    T* own = object.GetComponent<T>();
    return own != nullptr ? *own : object.AddComponent<T>();
}

} // namespace

UILayout::Description UILayout::Read(const std::filesystem::path& contentFolder,
                                     const std::filesystem::path& relativePath) {
    Description layout = SettingsFile::Read<Description>(contentFolder, relativePath);
    // Written as a negated comparison so that NaN is refused too; a test for <= 0 would let it
    // through.
    if (!(layout.referenceResolution.x > 0.0f) || !(layout.referenceResolution.y > 0.0f)) {
        throw SettingsLoadError(relativePath,
                                "field 'referenceResolution': expected a width and a height above 0");
    }
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        if (layout.texts[i].fontSize <= 0) {
            throw SettingsLoadError(relativePath, "field 'texts[" + std::to_string(i) +
                                                      "].fontSize': expected a size above 0, found " +
                                                      std::to_string(layout.texts[i].fontSize));
        }
    }
    return layout;
}

void UILayout::Check(const Description& layout, const engine::Transform& root,
                     const std::filesystem::path& file) {
    CheckPaths(layout.placements, "placements", root, file);
    CheckPaths(layout.images, "images", root, file);
    CheckPaths(layout.texts, "texts", root, file);
}

void UILayout::Apply(const Description& layout, engine::Canvas& canvas) {
    canvas.SetScaleFactor(
        ScaleFor(layout.referenceResolution, engine::Screen::width(), engine::Screen::height()));
    // An omitted field writes back the rectangle's value as it stands at that step, so an entry
    // can move an object without restating its anchors, pivot or size.
    for (const Placement& placement : layout.placements) {
        engine::RectTransform& rect = *engine::RectTransform::Of(Target(canvas, placement.path));
        // Anchors and pivot first: the size and position are measured from them.
        rect.SetAnchorMin(placement.anchorMin.value_or(rect.anchorMin()));
        rect.SetAnchorMax(placement.anchorMax.value_or(rect.anchorMax()));
        rect.SetPivot(placement.pivot.value_or(rect.pivot()));
        rect.SetSizeDelta(placement.sizeDelta.value_or(rect.sizeDelta()));
        rect.SetAnchoredPosition(placement.anchoredPosition.value_or(rect.anchoredPosition()));
    }
    for (const ImageStyle& style : layout.images) {
        auto& image = OwnOrNew<engine::Image>(Target(canvas, style.path));
        image.sprite = style.sprite;
        image.SetColor(style.color);
        image.type = style.type;
        image.raycastTarget = style.raycastTarget;
    }
    for (const TextStyle& style : layout.texts) {
        auto& text = OwnOrNew<engine::Text>(Target(canvas, style.path));
        text.fontSize = style.fontSize;
        text.alignment = style.alignment;
        text.SetColor(style.color);
        // Tests for presence, not content: an omitted text keeps the object's wording, while an
        // empty one clears it.
        if (style.text) {
            text.SetText(*style.text);
        }
    }
}

float UILayout::ScaleFor(engine::Vector2 referenceResolution, int screenWidth, int screenHeight) {
    // Keeps the divisions below away from zero, for example when the screen reports no size.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || screenWidth <= 0 ||
        screenHeight <= 0) {
        return 1.0f;
    }
    // The smaller ratio keeps both dimensions on the screen. A 1080 by 1920 reference on a 540 by
    // 1200 screen gives min(0.5, 0.625) = 0.5, so the width fits exactly and 240 pixels of height
    // are left to the anchors.
    return std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                    static_cast<float>(screenHeight) / referenceResolution.y);
}

} // namespace vyr
