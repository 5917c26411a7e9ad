#pragma once

namespace engine {

class Canvas;
class Renderer;
class Transform;

// The one order in which things are drawn, back to front, and so the order in which pointers find them
// front to back: screen-overlay canvases over everything else, then the sorting layer, then the order in
// the layer, then the hierarchy (children over parents, later siblings over earlier ones, later roots over
// earlier ones). World renderers and camera or world-space canvases sort among each other by the same keys.
// A renderer under an enabled sorting group sorts as part of the group (the group's layer and order), and
// by its own order only among the group's members.
class DrawOrder {
public:
    struct Key {
        bool overlay = false;
        int layerValue = 0;
        int order = 0;
        int layerInGroup = 0;
        int orderInGroup = 0;
    };

    // A graphic on the canvas draws with the key of its sorting canvas.
    static Key Of(const Canvas& canvas);
    static Key Of(const Renderer& renderer);

    // Whether `a` (with key `ka`) is drawn over `b` (with key `kb`).
    static bool DrawnOver(const Key& ka, const Transform& a, const Key& kb, const Transform& b);
    // Whether `a` comes after `b` in the hierarchy's drawing order.
    static bool HierarchyAfter(const Transform& a, const Transform& b);
};

} // namespace engine
