/*
 * Draws one frame of a world as coloured triangles and lines of text on a RenderTarget. Render
 * picks the camera, clears the target, lets Collect turn active components into items with a draw
 * key, sorts these back to front and passes each to the draw method for its kind. The draw methods
 * bring world points to window pixels through ToWindow; the shapes gather triangles in vertices_
 * and end with Flush, so blending follows the item order. They rely on target_, height_ and
 * worldCamera_, which Render sets first, and reuse the member buffers from item to item.
 */
#include "render/SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// What a border of a sliced image is drawn in, against its middle.
constexpr float borderShade = 0.8f;

const engine::Camera* WorldCamera() {
    if (const engine::Camera* main = engine::Camera::main()) {
        return main;
    }
    const auto& cameras = engine::Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

// A world canvas without a camera of its own is seen through the camera the world is drawn with.
const engine::Camera* CanvasCamera(const engine::Canvas& canvas) {
    // Null stays null on a canvas in another render mode; ToWindow then takes its points as screen
    // pixels already.
    const engine::Camera* camera = canvas.eventCamera();
    return camera == nullptr && canvas.rootCanvas().renderMode() == engine::RenderMode::WorldSpace
               ? WorldCamera()
               : camera;
}

Color Shade(const Color& c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// The colour a graphic shows: its colour, the selectable's tint, the groups' alpha and the sprite's colour.
Color GraphicColor(const engine::Graphic& graphic, const std::string& sprite) {
    Color color = graphic.color() * graphic.tint();
    if (!sprite.empty()) {
        color = color * engine::SpriteRegistry::Get(sprite).color;
    }
    color.a *= engine::CanvasGroup::Alpha(graphic.gameObject());
    return color;
}

// A point on the rectangle's outline seen from its centre in a direction (radians, counter-clockwise from
// the right).
Vector2 OutlinePoint(Vector2 centre, Vector2 half, float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // How far the ray runs to the vertical and to the horizontal edges; the nearer one is the
    // outline. With half sizes 0.5 at 45 degrees both give 0.707, the corner; at 0 degrees dy is
    // 0, ty becomes 1e9 and tx = 0.5 wins. The threshold avoids dividing by zero.
    const float tx = std::abs(dx) > 1e-6f ? half.x / std::abs(dx) : 1e9f;
    const float ty = std::abs(dy) > 1e-6f ? half.y / std::abs(dy) : 1e9f;
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

} // namespace

void SceneRenderer::Render(const engine::World& world, RenderTarget& target) {
    target_ = &target;
    height_ = static_cast<float>(target.pixelHeight());
    // Chosen before Collect, which leaves out world renderers and particles when there is no
    // camera.
    worldCamera_ = WorldCamera();
    // The background's alpha is ignored: the target is cleared opaque, to black without a camera.
    target.Clear(worldCamera_ != nullptr
                     ? Color(worldCamera_->backgroundColor.r, worldCamera_->backgroundColor.g,
                             worldCamera_->backgroundColor.b, 1.0f)
                     : Color::black());
    Collect(world);
    // Back to front: an item goes before every item drawn over it.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return engine::DrawOrder::DrawnOver(b.key, *b.transform, a.key, *a.transform);
    });
    for (const Item& item : items_) {
        Draw(item);
    }
    target_ = nullptr;
}

void SceneRenderer::Collect(const engine::World& world) {
    items_.clear();
    for (std::size_t i = 0; i < world.GameObjectCount(); ++i) {
        const engine::GameObject* object = world.GameObjectAt(i);
        if (object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        for (std::size_t c = 0; c < object->ComponentCount(); ++c) {
            CollectComponent(object->GetComponentAt(c));
        }
    }
}

// Turns a component into at most one item. The kind is settled here by dynamic casts, and Draw
// relies on it for its static casts.
void SceneRenderer::CollectComponent(const engine::Component& component) {
    const auto* behaviour = dynamic_cast<const engine::Behaviour*>(&component);
    if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) {
        return;
    }
    const engine::Transform& transform = component.transform();
    if (const auto* graphic = dynamic_cast<const engine::Graphic*>(&component)) {
        const engine::Canvas* canvas = graphic->canvas();
        const bool image = dynamic_cast<const engine::Image*>(graphic) != nullptr;
        const bool text = dynamic_cast<const engine::Text*>(graphic) != nullptr;
        // DrawImage and DrawText use the canvas and the rectangle unchecked, so a graphic lacking
        // either is dropped here. Other graphics, RichText among them, give no item.
        if (canvas != nullptr && graphic->rectTransform() != nullptr && (image || text)) {
            items_.push_back(
                {engine::DrawOrder::Of(*canvas), &transform, &component, image ? Kind::Image : Kind::Text});
        }
        return;
    }
    // Graphics are handled above because a canvas can be drawn without a camera; what follows is
    // drawn through worldCamera_, and DrawLine and DrawParticles read its transform unchecked.
    if (worldCamera_ == nullptr) {
        return;
    }
    if (const auto* renderer = dynamic_cast<const engine::Renderer*>(&component)) {
        const bool sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer) != nullptr;
        const bool line = dynamic_cast<const engine::LineRenderer*>(renderer) != nullptr;
        if (sprite || line) {
            items_.push_back({engine::DrawOrder::Of(*renderer), &transform, &component,
                              sprite ? Kind::Sprite : Kind::Line});
        }
        return;
    }
    if (dynamic_cast<const engine::ParticleSystem*>(&component) != nullptr) {
        // Particles sort with a renderer on their object, else on the default layer.
        const auto* renderer = component.gameObject().GetComponent<engine::Renderer>();
        const engine::DrawOrder::Key key =
            renderer != nullptr ? engine::DrawOrder::Of(*renderer) : engine::DrawOrder::Key{};
        items_.push_back({key, &transform, &component, Kind::Particles});
    }
}

void SceneRenderer::Draw(const Item& item) {
    switch (item.kind) {
    case Kind::Image:
        DrawImage(static_cast<const engine::Image&>(*item.component));
        break;
    case Kind::Text:
        DrawText(static_cast<const engine::Text&>(*item.component));
        break;
    case Kind::Sprite:
        DrawSprite(static_cast<const engine::SpriteRenderer&>(*item.component));
        break;
    case Kind::Line:
        DrawLine(static_cast<const engine::LineRenderer&>(*item.component));
        break;
    case Kind::Particles:
        DrawParticles(static_cast<const engine::ParticleSystem&>(*item.component));
        break;
    }
}

// Screen y grows upwards and window y downwards, so y is flipped: at a height of 600, 100 becomes
// 500. Without a camera the point is taken as screen pixels.
Vertex SceneRenderer::ToWindow(const engine::Camera* camera, const Vector3& world, const Color& color) const {
    const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, height_ - screen.y, color};
}

// The clip rectangle for a graphic, or null when no mask applies. The pointer is to clip_, which
// the next masked graphic overwrites, so it serves one item at a time.
const ClipRect* SceneRenderer::MaskOf(const engine::Component& graphic, const engine::Camera* camera) {
    Vector3 min;
    Vector3 max;
    if (!engine::RectMask2D::ClipCorners(graphic.gameObject(), min, max)) {
        return nullptr;
    }
    const Vertex low = ToWindow(camera, min, Color::white());
    const Vertex high = ToWindow(camera, max, Color::white());
    clip_ = {std::min(low.x, high.x), std::min(low.y, high.y), std::max(0.0f, std::abs(high.x - low.x)),
             std::max(0.0f, std::abs(high.y - low.y))};
    return &clip_;
}

void SceneRenderer::AddQuad(const Quad& quad) {
    vertices_.insert(vertices_.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

// Sends the gathered triangles as one call and empties the list, so nothing carries over to the
// next item with another clip. An empty list makes no call.
void SceneRenderer::Flush(const ClipRect* clip) {
    if (!vertices_.empty()) {
        target_->DrawTriangles(vertices_, clip);
    }
    vertices_.clear();
}

void SceneRenderer::DrawImage(const engine::Image& image) {
    const std::string& sprite = image.overrideSprite.empty() ? image.sprite : image.overrideSprite;
    const Color color = GraphicColor(image, sprite);
    if (color.a <= 0.0f) {
        return;
    }
    const engine::RectTransform& rect = *image.rectTransform();
    const engine::Camera* camera = CanvasCamera(*image.canvas());
    std::array<Vector3, 4> corners;
    // In order: bottom left, top left, top right, bottom right; the code below counts on corner 3
    // being across from corner 0 and corner 1 above it.
    rect.GetWorldCorners(corners);
    if (image.preserveAspect && !sprite.empty()) {
        // The sprite's shape, as large as fits and centred.
        const Vector2 size = engine::SpriteRegistry::Get(sprite).size;
        const Vector3 across = corners[3] - corners[0];
        const Vector3 up = corners[1] - corners[0];
        const float w = across.magnitude();
        const float h = up.magnitude();
        if (size.x > 0.0f && size.y > 0.0f && w > 0.0f && h > 0.0f) {
            // A 50 by 50 sprite in a 200 by 100 rectangle gets scale min(4, 2) = 2, so it is drawn
            // 100 by 100. The margins are (1 - 0.5) * 0.5 = 0.25 of the width on each side and
            // none in height.
            const float scale = std::min(w / size.x, h / size.y);
            const Vector3 origin = corners[0] + across * ((1.0f - size.x * scale / w) * 0.5f) +
                                   up * ((1.0f - size.y * scale / h) * 0.5f);
            const Vector3 a = across * (size.x * scale / w);
            const Vector3 u = up * (size.y * scale / h);
            corners = {origin, origin + u, origin + u + a, origin + a};
        }
    }
    const ClipRect* clip = MaskOf(image, camera);
    // Maps fractions of the rectangle, (0, 0) bottom left to (1, 1) top right, to the window.
    // Working along the edge vectors lets the shapes turn with a rotated rectangle.
    const auto at = [&](float fx, float fy, const Color& c) {
        const Vector3 p = corners[0] + (corners[3] - corners[0]) * fx + (corners[1] - corners[0]) * fy;
        return ToWindow(camera, p, c);
    };
    const auto addBox = [&](float x0, float y0, float x1, float y1, const Color& c) {
        AddQuad({at(x0, y0, c), at(x0, y1, c), at(x1, y1, c), at(x1, y0, c)});
    };
    const float fill = image.fillAmount();
    if (image.type == engine::Image::Type::Filled && fill < 1.0f) {
        if (fill <= 0.0f) {
            return;
        }
        switch (image.fillMethod) {
        case engine::Image::FillMethod::Horizontal:
            image.fillOrigin == 0 ? addBox(0.0f, 0.0f, fill, 1.0f, color)
                                  : addBox(1.0f - fill, 0.0f, 1.0f, 1.0f, color);
            break;
        case engine::Image::FillMethod::Vertical:
            image.fillOrigin == 0 ? addBox(0.0f, 0.0f, 1.0f, fill, color)
                                  : addBox(0.0f, 1.0f - fill, 1.0f, 1.0f, color);
            break;
        default: {
            // A fan from the centre, starting at the origin's side (bottom, right, top, left).
            const float range = image.fillMethod == engine::Image::FillMethod::Radial90    ? 0.5f
                                : image.fillMethod == engine::Image::FillMethod::Radial180 ? 1.0f
                                                                                           : 2.0f;
            // Origin 0 gives -90 degrees (bottom), 1 gives 0 (right), 2 gives 90 (top) and 3 gives
            // 180 (left).
            const float start =
                static_cast<float>(image.fillOrigin % 4 - 1) * std::numbers::pi_v<float> * 0.5f;
            // range is in units of pi: half of a full-circle fill is 0.5 * 2 * pi, a half turn.
            // Angles grow counter-clockwise, so a clockwise fill is negative.
            const float sweep =
                fill * range * std::numbers::pi_v<float> * (image.fillClockwise ? -1.0f : 1.0f);
            constexpr int steps = 32;
            const Vertex centre = at(0.5f, 0.5f, color);
            Vector2 previous = OutlinePoint({0.5f, 0.5f}, {0.5f, 0.5f}, start);
            // Each angle is worked out from the start, not added up, so rounding does not build up
            // over the steps.
            for (int i = 1; i <= steps; ++i) {
                const Vector2 next =
                    OutlinePoint({0.5f, 0.5f}, {0.5f, 0.5f}, start + sweep * static_cast<float>(i) / steps);
                vertices_.insert(vertices_.end(),
                                 {centre, at(previous.x, previous.y, color), at(next.x, next.y, color)});
                previous = next;
            }
            break;
        }
        }
        Flush(clip);
        return;
    }
    addBox(0.0f, 0.0f, 1.0f, 1.0f, color);
    const engine::SpriteInfo& info = engine::SpriteRegistry::Get(sprite);
    const engine::Rect r = rect.rect();
    if (image.type == engine::Image::Type::Sliced && !sprite.empty() && info.HasBorder() && r.width > 0.0f &&
        r.height > 0.0f) {
        // Borders keep their pixel size on the canvas: a frame in a darker shade.
        const float left = std::min(0.5f, info.borderLeft / r.width);
        // Borders become fractions of the rectangle: 10 units on a width of 200 is 0.05. The limit
        // of 0.5 keeps opposite borders from crossing on a small rectangle.
        const float right = std::min(0.5f, info.borderRight / r.width);
        const float bottom = std::min(0.5f, info.borderBottom / r.height);
        const float top = std::min(0.5f, info.borderTop / r.height);
        const Color frame = Shade(color, borderShade);
        addBox(0.0f, 0.0f, left, 1.0f, frame);
        addBox(1.0f - right, 0.0f, 1.0f, 1.0f, frame);
        // Top and bottom run only between the side strips; corners painted twice would show when
        // the colour is translucent.
        addBox(left, 0.0f, 1.0f - right, bottom, frame);
        addBox(left, 1.0f - top, 1.0f - right, 1.0f, frame);
    }
    Flush(clip);
}

void SceneRenderer::DrawText(const engine::Text& text) {
    const Color color = GraphicColor(text, {});
    if (color.a <= 0.0f || text.text().empty()) {
        return;
    }
    // Kept in a member because the laid-out lines hold positions into it; it must not change
    // before the last line is drawn.
    plain_ = text.text();
    if (text.supportRichText && plain_.find('<') != std::string::npos) {
        plain_ = engine::Text::StripTags(plain_);
    }
    const engine::RectTransform& rect = *text.rectTransform();
    const engine::Camera* camera = CanvasCamera(*text.canvas());
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    const Vertex low = ToWindow(camera, corners[0], color);
    const Vertex high = ToWindow(camera, corners[2], color);
    const TextLayout::Box box{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                              std::abs(high.y - low.y)};
    const float height = rect.rect().height;
    // Window pixels per canvas unit, taken from the height: a rectangle 50 high shown 100 pixels
    // high doubles a font size of 20 to 40. The size never goes below 1 pixel.
    const float scale = height > 0.0f ? box.height / height : 1.0f;
    const TextLayout::Style style{
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale))), text.alignment,
        text.horizontalOverflow, text.verticalOverflow};
    RenderTarget& target = *target_;
    TextLayout::Lay(
        plain_, box, style,
        [&target, &style](std::string_view piece) { return target.TextWidth(piece, style.pixelSize); },
        lines_);
    const ClipRect* clip = MaskOf(text, camera);
    const std::string_view all = plain_;
    for (const TextLayout::Line& line : lines_) {
        if (line.length > 0) {
            target.DrawTextLine(all.substr(line.begin, line.length), style.pixelSize, line.x, line.y, color,
                                clip);
        }
    }
}

void SceneRenderer::DrawSprite(const engine::SpriteRenderer& sprite) {
    const engine::SpriteInfo& info = engine::SpriteRegistry::Get(sprite.sprite);
    const Vector2 size = engine::SpriteRegistry::Contains(sprite.sprite)
                             ? engine::SpriteRegistry::WorldSize(sprite.sprite)
                             : sprite.size;
    const Color color = sprite.color * info.color;
    // Places the pivot on the transform's origin: size 2 by 1 with pivot (0.5, 0.5) starts at (-1,
    // -0.5).
    const float x0 = -info.pivot.x * size.x;
    const float y0 = -info.pivot.y * size.y;
    const engine::Transform& t = sprite.transform();
    const auto at = [&](float x, float y) {
        return ToWindow(worldCamera_, t.TransformPoint({x, y, 0.0f}), color);
    };
    AddQuad({at(x0, y0), at(x0, y0 + size.y), at(x0 + size.x, y0 + size.y), at(x0 + size.x, y0)});
    Flush(nullptr);
}

// Works in three passes: the points with their half widths in pixels, then the offset at each
// join, then one quad per segment.
void SceneRenderer::DrawLine(const engine::LineRenderer& line) {
    const std::vector<Vector3>& points = line.positions();
    if (points.size() < 2) {
        return;
    }
    const engine::Transform& t = line.transform();
    const auto world = [&](std::size_t i) {
        return line.useWorldSpace ? points[i] : t.TransformPoint(points[i]);
    };
    const std::size_t count = points.size();
    // A loop has one more segment, from the last point to the first; the modulo below wraps to it.
    const std::size_t segments = line.loop ? count : count - 1;
    float total = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        total += (world((i + 1) % count) - world(i)).magnitude();
    }
    // Each point in window pixels with its colour and half width (measured across the camera's view).
    const Vector3 up = worldCamera_->transform().up();
    strip_.clear();
    float walked = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            walked += (world(i) - world(i - 1)).magnitude();
        }
        // In a closed square of side 1 the total is 4 and the last point sits at 0.75, as the
        // closing side still lies ahead. When all points coincide the total is 0 and the start's
        // width and colour are used.
        const float along = total > 0.0f ? std::min(1.0f, walked / total) : 0.0f;
        const Vector3 p = world(i);
        const float width = line.startWidth + (line.endWidth - line.startWidth) * along;
        const Vertex centre = ToWindow(worldCamera_, p, line.colorGradient.Evaluate(along));
        // A second point one width away along the camera's up; half the pixel distance is the half
        // width, so a line narrows with distance under a perspective camera.
        const Vertex edge = ToWindow(worldCamera_, p + up * width, Color::white());
        strip_.push_back({centre, 0.0f, 0.0f, std::hypot(edge.x - centre.x, edge.y - centre.y) * 0.5f});
    }
    // Joins are mitred: a point's offset runs along the mean of its segments' normals, lengthened so the
    // line keeps its width (up to twice at sharp corners).
    const auto normalOf = [&](std::size_t from, std::size_t to, float& nx, float& ny) {
        const float dx = strip_[to].centre.x - strip_[from].centre.x;
        const float dy = strip_[to].centre.y - strip_[from].centre.y;
        const float d = std::hypot(dx, dy);
        // Points this close have no usable direction; the join then goes by its other segment, if
        // it has one.
        if (d <= 1e-4f) {
            return false;
        }
        nx = -dy / d;
        ny = dx / d;
        return true;
    };
    for (std::size_t i = 0; i < count; ++i) {
        float ax = 0.0f;
        float ay = 0.0f;
        float bx = 0.0f;
        float by = 0.0f;
        // Adding count first keeps the unsigned index from wrapping below 0 at the first point.
        const bool hasBefore = (i > 0 || line.loop) && normalOf((i + count - 1) % count, i, ax, ay);
        const bool hasAfter = (i + 1 < count || line.loop) && normalOf(i, (i + 1) % count, bx, by);
        float mx = (hasBefore ? ax : 0.0f) + (hasAfter ? bx : 0.0f);
        float my = (hasBefore ? ay : 0.0f) + (hasAfter ? by : 0.0f);
        const float m = std::hypot(mx, my);
        // No direction at all, or two that cancel out as the line doubles back: the offset stays 0
        // and the strip narrows to a point here.
        if (m <= 1e-4f) {
            continue;
        }
        mx /= m;
        my /= m;
        // The cosine between the mean and a segment's normal. At a right-angled turn it is 0.707,
        // so the offset grows to 1.414 times the half width; the floor of 0.5 limits it to twice.
        const float cosine = hasAfter ? mx * bx + my * by : mx * ax + my * ay;
        const float scale = strip_[i].half / std::max(0.5f, cosine);
        strip_[i].nx = mx * scale;
        strip_[i].ny = my * scale;
    }
    const auto shifted = [](const StripPoint& p, float sign) {
        return Vertex{p.centre.x + p.nx * sign, p.centre.y + p.ny * sign, p.centre.color};
    };
    for (std::size_t i = 0; i < segments; ++i) {
        const StripPoint& a = strip_[i];
        const StripPoint& b = strip_[(i + 1) % count];
        // Neighbouring quads use the same offsets at their shared point, so no gap opens at the
        // join.
        AddQuad({shifted(a, 1.0f), shifted(a, -1.0f), shifted(b, -1.0f), shifted(b, 1.0f)});
    }
    Flush(nullptr);
}

void SceneRenderer::DrawParticles(const engine::ParticleSystem& system) {
    particles_.resize(static_cast<std::size_t>(system.particleCount()));
    const int count = system.GetParticles(particles_);
    const bool local = system.main().simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    const engine::Transform& t = system.transform();
    const Vector3 up = worldCamera_->transform().up();
    for (int i = 0; i < count; ++i) {
        const engine::Particle& p = particles_[static_cast<std::size_t>(i)];
        const Vector3 position = local ? t.TransformPoint(p.position) : p.position;
        const Vertex centre = ToWindow(worldCamera_, position, p.startColor);
        const Vertex edge = ToWindow(worldCamera_, position + up * (p.startSize * 0.5f), p.startColor);
        // At least 1 pixel, so a tiny or distant particle still shows as a 2 by 2 square.
        const float half = std::max(1.0f, std::hypot(edge.x - centre.x, edge.y - centre.y));
        const auto corner = [&](float x, float y) {
            return Vertex{centre.x + x, centre.y + y, p.startColor};
        };
        AddQuad({corner(-half, half), corner(-half, -half), corner(half, -half), corner(half, half)});
    }
    // No clip: masks are looked up for canvas graphics only. The whole system goes out in one
    // call.
    Flush(nullptr);
}

} // namespace render
