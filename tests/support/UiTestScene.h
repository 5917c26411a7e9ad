#pragma once

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"

#include <string>

namespace vyrtest {

// A world with an event system and helpers that put UI pieces on overlay canvases (world = pixels).
struct UiTestScene {
    UiTestScene() { engine::Screen::SetResolution(1080, 1920); }
    ~UiTestScene() { engine::Screen::Reset(); }
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    engine::World world;
    engine::EventSystem& events =
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

    engine::Canvas& AddCanvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = engine::RectTransform::Create(name).AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A rectangle with its lower-left corner at (x, y) in pixels of the parent's lower-left corner.
    static engine::RectTransform& AddRect(engine::Transform& parent, const std::string& name, float x,
                                          float y, float width, float height) {
        engine::RectTransform& rect =
            *engine::RectTransform::Of(engine::RectTransform::Create(name, &parent));
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({width, height});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }

    static engine::Image& AddImage(engine::Transform& parent, const std::string& name, float x, float y,
                                   float width, float height) {
        return AddRect(parent, name, x, y, width, height).gameObject().AddComponent<engine::Image>();
    }

    // A button with its own image as the ray-cast target.
    static engine::Button& AddButton(engine::Transform& parent, const std::string& name, float x, float y,
                                     float width, float height) {
        engine::Image& image = AddImage(parent, name, x, y, width, height);
        return image.gameObject().AddComponent<engine::Button>();
    }

    void Frame() { world.Step(0.02f); }
};

} // namespace vyrtest
