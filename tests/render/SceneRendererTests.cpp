/*
 * Renders engine scenes into a target that records draw calls instead of painting, then compares
 * the recorded geometry, colours, clips and texts with numbers worked out by hand. The fixture
 * joins the world and UI helpers of UiTestScene to one renderer and one target, and each Render
 * call draws the world again. The recorder empties its list only in Clear, so the tests depend on
 * the renderer clearing before it draws.
 */
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectMask2D.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "render/SceneRenderer.h"
#include "support/UiTestScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using render::Vertex;

// Keeps every draw call; texts are 10 pixels a character.
class RecordingTarget : public render::RenderTarget {
public:
    // A triangle call leaves text empty and pixelSize 0; a text call leaves vertices empty. Both
    // fill color and clip.
    struct Draw {
        std::vector<Vertex> vertices;
        std::optional<render::ClipRect> clip;
        std::string text;
        int pixelSize = 0;
        float x = 0;
        float y = 0;
        Color color;
    };

    int pixelWidth() const override { return 1080; }
    int pixelHeight() const override { return 1920; }
    void Clear(const Color& color) override {
        draws.clear();
        clearColor = color;
    }
    void DrawTriangles(std::span<const Vertex> vertices, const render::ClipRect* clip) override {
        Draw draw;
        draw.vertices.assign(vertices.begin(), vertices.end());
        // The first vertex's colour stands for the whole call, so the span must not be empty. A
        // gradient has to be read from the vertices instead.
        draw.color = vertices.front().color;
        // The rectangle is copied, since the pointer need not outlive the call; no value means the
        // call was unclipped.
        draw.clip = clip != nullptr ? std::optional(*clip) : std::nullopt;
        draws.push_back(std::move(draw));
    }
    // The pixel size is ignored, so seven characters measure 70 at any font size.
    float TextWidth(std::string_view text, int) override { return 10.0f * static_cast<float>(text.size()); }
    void DrawTextLine(std::string_view text, int pixelSize, float x, float y, const Color& color,
                      const render::ClipRect* clip) override {
        Draw draw;
        draw.text = text;
        draw.pixelSize = pixelSize;
        draw.x = x;
        draw.y = y;
        draw.color = color;
        draw.clip = clip != nullptr ? std::optional(*clip) : std::nullopt;
        draws.push_back(std::move(draw));
    }

    std::vector<Draw> draws;
    Color clearColor;
};

// Sums half the cross product of each vertex triple: (0,0), (100,0), (0,100) gives 5000. The
// absolute value makes winding irrelevant, and overlapping triangles count once each, which the
// sliced sprite check relies on.
float Area(const std::vector<Vertex>& v) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        area += std::abs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                         (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) *
                0.5f;
    }
    return area;
}

// The sides start inverted, so the first vertex replaces all four; with no vertices left stays
// greater than right.
struct Bounds {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    Bounds b;
    for (const Vertex& v : vertices) {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

struct SceneRendererFixture : ::testing::Test, vyrtest::UiTestScene {
    // Sprites registered by a test live in static state and would otherwise still be there for the
    // next test.
    ~SceneRendererFixture() override { engine::SpriteRegistry::Reset(); }

    // The reference is to the target's own list, so a later Render changes what an earlier result
    // shows.
    const std::vector<RecordingTarget::Draw>& Render() {
        renderer.Render(world, target);
        return target.draws;
    }
    // A camera at (0, 0, -10) seeing 10 world units from bottom to top: 192 pixels a unit.
    engine::Camera& AddCamera() {
        engine::GameObject& object = world.CreateGameObject("Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        // The alpha of 0 lets a test see that the screen is nevertheless cleared opaque.
        camera.backgroundColor = {0.1f, 0.2f, 0.3f, 0.0f};
        return camera;
    }

    render::SceneRenderer renderer;
    RecordingTarget target;
};

TEST_F(SceneRendererFixture, DrawsBackToFrontInTheOrderPointersFindFrontToBack) {
    engine::Canvas& back = AddCanvas("Back");
    AddImage(back.transform(), "First", 0, 0, 400, 400).SetColor({1, 0, 0});
    engine::Image& second = AddImage(back.transform(), "Second", 100, 100, 400, 400);
    second.SetColor({0, 1, 0});
    AddImage(second.transform(), "SecondChild", 0, 0, 100, 100).SetColor({0, 0, 1});
    engine::Canvas& front = AddCanvas("Front", 5);
    AddImage(front.transform(), "Popup", 150, 150, 100, 100).SetColor({1, 1, 0});
    engine::Image& under = AddImage(front.transform(), "Under", 150, 150, 50, 50);
    under.SetColor({0, 1, 1});
    // The canvas of its own takes Under out of Front's order 5 and sorts it by -1, although it
    // stays a child of Front.
    auto& nested = under.gameObject().AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(-1);

    std::vector<engine::RaycastResult> hits;
    // The point lies inside all five images. An image missed by the pointer would still be drawn,
    // and the two counts would differ.
    events.RaycastAll({160, 160}, hits);
    const auto& draws = Render();
    ASSERT_EQ(draws.size(), hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const engine::Image* image = hits[i].gameObject->GetComponent<engine::Image>();
        // Hits run front to back and draws back to front, so the index is mirrored: of five draws,
        // hit 0 is compared with draw 4. Each image has its own colour, which identifies it.
        const Color drawn = draws[draws.size() - 1 - i].color;
        EXPECT_TRUE(drawn == image->color())
            << hits[i].gameObject->Name() << " is drawn " << i << " from the top, as pointers find it";
    }
}

// One image is changed step by step, so each check builds on the settings left by those before it.
TEST_F(SceneRendererFixture, ImagesShowTintGroupsFillsSlicesAndMasks) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    // Screen y grows upwards; window y downwards: a rectangle at y = 100..300 is at 1620..1820.
    engine::Image& plain = AddImage(canvas.transform(), "Plain", 100, 100, 200, 200);
    plain.SetColor({0.5f, 1, 1, 1});
    plain.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    const Bounds b = BoundsOf(Render().at(0).vertices);
    EXPECT_FLOAT_EQ(b.left, 100);
    EXPECT_FLOAT_EQ(b.right, 300);
    EXPECT_FLOAT_EQ(b.top, 1620);
    EXPECT_FLOAT_EQ(b.bottom, 1820);
    EXPECT_FLOAT_EQ(target.draws[0].color.r, 0.5f);
    // The group halves the tint's alpha of 1, while red keeps its own 0.5.
    EXPECT_FLOAT_EQ(target.draws[0].color.a, 0.5f) << "the group's alpha";

    struct FillCase {
        engine::Image::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    // The expected area is the amount times the full 200 x 200 = 40000 pixels, whatever the method
    // or origin: a quarter is 10000.
    const FillCase fills[] = {
        {engine::Image::FillMethod::Horizontal, 0, 0.25f, 10000},
        {engine::Image::FillMethod::Vertical, 1, 0.5f, 20000},
        {engine::Image::FillMethod::Radial360, 2, 0.5f, 20000},
        {engine::Image::FillMethod::Radial360, 0, 0.25f, 10000},
        {engine::Image::FillMethod::Horizontal, 0, 0.0f, 0},
    };
    plain.type = engine::Image::Type::Filled;
    for (const FillCase& fill : fills) {
        plain.fillMethod = fill.method;
        plain.fillOrigin = fill.origin;
        plain.SetFillAmount(fill.amount);
        const auto& draws = Render();
        // An image filled to 0 may produce no draw call at all, which counts as no area.
        const float area = draws.empty() ? 0.0f : Area(draws[0].vertices);
        EXPECT_NEAR(area, fill.area, 1.0f) << static_cast<int>(fill.method) << " at " << fill.amount;
    }
    plain.SetFillAmount(0.5f);
    plain.fillMethod = engine::Image::FillMethod::Horizontal;
    // Origin 1 fills from the right edge: half of 100..300 is 200..300.
    plain.fillOrigin = 1;
    const Bounds right = BoundsOf(Render().at(0).vertices);
    EXPECT_FLOAT_EQ(right.left, 200) << "filled from the right";

    // A sliced sprite's borders keep their canvas size: a darker frame over the middle.
    engine::SpriteInfo panel;
    panel.size = {64, 64};
    panel.borderLeft = panel.borderRight = panel.borderBottom = panel.borderTop = 10;
    engine::SpriteRegistry::Register("panel", panel);
    plain.type = engine::Image::Type::Sliced;
    plain.sprite = "panel";
    const auto& sliced = Render();
    ASSERT_EQ(sliced.size(), 1u);
    // Borders of 10 on both sides leave a middle of 180 x 180. The whole 40000 is drawn once and
    // the frame, 40000 - 32400 = 7600, a second time over it, which makes 47600 in one draw call.
    EXPECT_NEAR(Area(sliced[0].vertices), 40000 + (40000 - 180 * 180), 1.0f) << "the middle and the frame";

    engine::RectTransform& viewport = AddRect(canvas.transform(), "Viewport", 150, 150, 50, 50);
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    AddImage(viewport, "Clipped", 0, 0, 500, 500);
    const auto& masked = Render();
    ASSERT_EQ(masked.size(), 2u);
    // The plain image is draw 0 and the clipped one draw 1. The mask spans y = 150..200 from
    // below, so its top in window coordinates is 1920 - 200 = 1720.
    ASSERT_TRUE(masked[1].clip.has_value());
    EXPECT_FLOAT_EQ(masked[1].clip->x, 150);
    EXPECT_FLOAT_EQ(masked[1].clip->y, 1720);
    EXPECT_FLOAT_EQ(masked[1].clip->width, 50);
    EXPECT_FLOAT_EQ(masked[1].clip->height, 50);

    plain.SetEnabled(false);
    // Only the parent is deactivated; the Clipped image below it has to vanish with it.
    viewport.gameObject().SetActive(false);
    EXPECT_TRUE(Render().empty()) << "disabled and inactive graphics are not drawn";
}

TEST_F(SceneRendererFixture, TextsDrawTheirPlainLinesAtTheCanvasScale) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    canvas.SetScaleFactor(0.5f); // the 1080 x 1920 screen holds a 2160 x 3840 canvas
    engine::RectTransform& rect = AddRect(canvas.transform(), "Label", 0, 0, 400, 200);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetText("<b>Wave</b> 12");
    text.fontSize = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    const auto& draws = Render();
    ASSERT_EQ(draws.size(), 1u);
    // The tags are neither drawn nor measured, which leaves seven characters, 70 pixels wide.
    EXPECT_EQ(draws[0].text, "Wave 12");
    EXPECT_EQ(draws[0].pixelSize, 20);
    // At scale 0.5 the label covers 200 x 100 pixels in the lower left corner and the font size 40
    // becomes 20. Centring gives x = 65 and y = 1820 + 40 = 1860, the top of the line.
    EXPECT_FLOAT_EQ(draws[0].x, (200 - 70) * 0.5f);
    EXPECT_FLOAT_EQ(draws[0].y, 1920 - 100 + (100 - 20) * 0.5f);
}

TEST_F(SceneRendererFixture, WorldRenderersDrawThroughTheCameraBySortingOrder) {
    AddCamera();
    engine::SpriteInfo towerArt;
    // At 96 pixels a unit the art is 1 unit wide and 2 high, thus 192 x 384 pixels on screen.
    towerArt.size = {96, 192};
    towerArt.pixelsPerUnit = 96;
    towerArt.pivot = {0.5f, 0.0f};
    towerArt.color = {0, 0, 1};
    engine::SpriteRegistry::Register("tower", towerArt);
    engine::GameObject& tower = world.CreateGameObject("Tower");
    tower.transform().SetPosition({1, 0, 0});
    auto& sprite = tower.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "tower";
    sprite.color = {1, 1, 1, 0.5f};
    // The tower is made first, but this order puts it last among the draws.
    sprite.SetSortingOrder(2);

    engine::GameObject& path = world.CreateGameObject("Path");
    auto& line = path.AddComponent<engine::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPositions(std::vector<engine::Vector3>{{-2, -1, 0}, {0, -1, 0}, {2, -1, 0}});
    line.startWidth = 0.5f;
    line.endWidth = 0.25f;
    line.SetStartColor({1, 0, 0});
    line.SetEndColor({0, 1, 0});

    auto& particles = world.CreateGameObject("Sparks").AddComponent<engine::ParticleSystem>();
    particles.Emit(4);

    const auto& draws = Render();
    EXPECT_FLOAT_EQ(target.clearColor.b, 0.3f);
    // The background was given alpha 0, so the 1 comes from the renderer.
    EXPECT_FLOAT_EQ(target.clearColor.a, 1.0f) << "the camera's background, opaque";
    ASSERT_EQ(draws.size(), 3u);
    // The path and the sparks share the default order; the path was made first.
    const Bounds path0 = BoundsOf(draws[0].vertices);
    EXPECT_NEAR(path0.left, 540 - 2 * 192, 1e-3);
    EXPECT_NEAR(path0.right, 540 + 2 * 192, 1e-3);
    // The bounds show the widest part: 0.5 units are 96 pixels, and the narrower end, 48 pixels,
    // lies within them.
    EXPECT_NEAR(path0.bottom - path0.top, 0.5f * 192, 1e-3) << "the start width";
    EXPECT_TRUE(draws[0].vertices.front().color == Color(1, 0, 0));
    EXPECT_TRUE(draws[0].vertices.back().color == Color(0, 1, 0)) << "the gradient's end at the last point";
    // Each quad is two triangles of three vertices, and all four particles share one draw call.
    EXPECT_EQ(draws[1].vertices.size(), 4u * 6u) << "one quad per particle";

    const Bounds t = BoundsOf(draws[2].vertices);
    // World x = 1 is pixel 540 + 192 = 732, and half the width on each side gives 636..828. The
    // foot stands at world y = 0, pixel 960, with the top 384 pixels above it.
    EXPECT_NEAR(t.left, 540 + 192 - 96, 1e-3);
    EXPECT_NEAR(t.right, 540 + 192 + 96, 1e-3);
    EXPECT_NEAR(t.bottom, 960, 1e-3) << "the pivot at the sprite's foot";
    EXPECT_NEAR(t.top, 960 - 2 * 192, 1e-3);
    // The colours multiply: (0, 0, 1, 1) times (1, 1, 1, 0.5).
    EXPECT_TRUE(draws[2].color == Color(0, 0, 1, 0.5f)) << "the renderer's colour over the sprite's";
}

} // namespace
