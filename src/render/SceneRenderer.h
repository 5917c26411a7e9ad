#pragma once

#include "engine/DrawOrder.h"
#include "engine/ParticleSystem.h"
#include "render/RenderTarget.h"
#include "render/TextLayout.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Component;
class Image;
class LineRenderer;
class SpriteRenderer;
class Text;
class Transform;
class World;
struct Vector3;
} // namespace engine

namespace render {

// Draws what the world's presentation model holds, back to front in the engine's one draw order: the
// world's sprites, lines and particles through the main camera (or the first camera), then the canvases'
// images and texts (screen overlays last). Sprites without art are flat shapes in their registered colour;
// sliced images show their borders a shade darker; masks clip. The buffers are kept from frame to frame,
// so a steady scene draws without allocating.
class SceneRenderer {
public:
    void Render(const engine::World& world, RenderTarget& target);

private:
    enum class Kind { Image, Text, Sprite, Line, Particles };
    struct Item {
        engine::DrawOrder::Key key;
        const engine::Transform* transform = nullptr;
        const engine::Component* component = nullptr;
        Kind kind = Kind::Image;
    };
    using Quad = std::array<Vertex, 4>; // bottom-left, top-left, top-right, bottom-right
    // A point of a line in window pixels and its offset to one edge.
    struct StripPoint {
        Vertex centre;
        float nx = 0.0f;
        float ny = 0.0f;
        float half = 0.0f;
    };

    void Collect(const engine::World& world);
    void CollectComponent(const engine::Component& component);
    void Draw(const Item& item);
    void DrawImage(const engine::Image& image);
    void DrawText(const engine::Text& text);
    void DrawSprite(const engine::SpriteRenderer& sprite);
    void DrawLine(const engine::LineRenderer& line);
    void DrawParticles(const engine::ParticleSystem& particles);

    // World point to window pixels through a camera (none: the point is in screen pixels already).
    Vertex ToWindow(const engine::Camera* camera, const engine::Vector3& world,
                    const engine::Color& color) const;
    // The window rectangle of the graphic's masks; null when nothing clips it.
    const ClipRect* MaskOf(const engine::Component& graphic, const engine::Camera* camera);
    void AddQuad(const Quad& quad);
    void Flush(const ClipRect* clip);

    RenderTarget* target_ = nullptr;
    const engine::Camera* worldCamera_ = nullptr;
    float height_ = 0.0f;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<StripPoint> strip_;
    std::vector<TextLayout::Line> lines_;
    std::vector<engine::Particle> particles_;
    std::string plain_;
    ClipRect clip_;
};

} // namespace render
