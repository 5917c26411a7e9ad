/*
 * Checks the rule that says which of two renderers or canvases is drawn on top. DrawOrder::Of
 * turns each into a key, and DrawnOver compares two keys together with their transforms, which
 * settle what the keys leave equal. Screen overlays come first, then the sorting layer, then the
 * order in the layer, then the place in the hierarchy. An enabled sorting group stands in for its
 * members towards the outside, while their own layer and order count among themselves.
 */
#include "engine/Canvas.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteRenderer.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Key = engine::DrawOrder::Key;

struct DrawOrderFixture : ::testing::Test, vyrtest::UiTestScene {
    // The layers run from the lowest to the highest, so Units is drawn over Default and Ground.
    // The list is shared state, which is why the destructor resets it.
    DrawOrderFixture() { engine::SortingLayer::SetLayers({"Ground", "Default", "Units"}); }
    ~DrawOrderFixture() override { engine::SortingLayer::Reset(); }

    // Without a parent the sprite becomes a root object. Later roots are drawn over earlier ones
    // when layer and order are equal, so the order in which a test creates its sprites is part of
    // its setup.
    engine::SpriteRenderer& Sprite(const char* name, const char* layer, int order,
                                   engine::Transform* parent = nullptr) {
        auto& sprite = world.CreateGameObject(name, parent).AddComponent<engine::SpriteRenderer>();
        sprite.SetSortingLayerName(layer);
        sprite.SetSortingOrder(order);
        return sprite;
    }
    // The transforms are passed along because two keys can be equal, as for two sprites on Units
    // with order 3.
    static bool Over(const engine::Renderer& a, const engine::Renderer& b) {
        return engine::DrawOrder::DrawnOver(engine::DrawOrder::Of(a), a.transform(), engine::DrawOrder::Of(b),
                                            b.transform());
    }
};

TEST_F(DrawOrderFixture, RenderersSortByLayerThenOrderThenHierarchy) {
    engine::SpriteRenderer& ground = Sprite("Ground", "Ground", 50);
    engine::SpriteRenderer& unit = Sprite("Unit", "Units", -5);
    engine::SpriteRenderer& unitHigh = Sprite("UnitHigh", "Units", 3);
    engine::SpriteRenderer& child = Sprite("Child", "Units", 3, &unitHigh.transform());
    engine::SpriteRenderer& later = Sprite("Later", "Units", 3);

    struct Case {
        const engine::Renderer* over;
        const engine::Renderer* under;
        const char* why;
    };
    const Case cases[] = {
        {&unit, &ground, "a later layer beats any order"},
        {&unitHigh, &unit, "a higher order in the same layer"},
        {&child, &unitHigh, "a child over its parent"},
        {&later, &child, "a later root over an earlier root's child"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Over(*c.over, *c.under)) << c.why;
        // Asked the other way round too, since a comparison that says yes both ways could not be
        // used for sorting.
        EXPECT_FALSE(Over(*c.under, *c.over)) << c.why;
    }
    EXPECT_FALSE(Over(unit, unit)) << "nothing is drawn over itself";
}

TEST_F(DrawOrderFixture, ASortingGroupSortsTheRenderersBelowItAtItsOwnLayerAndOrder) {
    engine::GameObject& unit = world.CreateGameObject("Unit");
    auto& group = unit.AddComponent<engine::SortingGroup>();
    group.SetSortingLayerName("Units");
    // The value lies between the -14 and -16 of the two sprites below. By its own layer, Ground,
    // the body would be under both, so being over Above shows that the group's layer and order are
    // used.
    group.SetSortingOrder(-15);
    engine::SpriteRenderer& body = Sprite("Body", "Ground", 40, &unit.transform());
    engine::SpriteRenderer& below = Sprite("Below", "Units", -14);
    engine::SpriteRenderer& above = Sprite("Above", "Units", -16);
    EXPECT_TRUE(Over(below, body)) << "the group's order, not the body's own";
    EXPECT_TRUE(Over(body, above)) << "the group's layer and order";
    group.SetEnabled(false);
    EXPECT_TRUE(Over(below, body)) << "a disabled group leaves the body at its own layer";
    EXPECT_FALSE(Over(body, above));
}

TEST_F(DrawOrderFixture, ScreenOverlaysGoOverTheWorldAndCanvasesSortWithRenderers) {
    engine::SpriteRenderer& top = Sprite("Top", "Units", 1000);
    // The order of -100 is far below the 1000 of the sprite, so only the overlay flag can put this
    // canvas on top.
    engine::Canvas& overlay = AddCanvas("Overlay", -100);
    engine::Canvas& camera = AddCanvas("CameraCanvas", 0);
    camera.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    camera.SetSortingLayerName("Ground");

    const Key overlayKey = engine::DrawOrder::Of(overlay);
    const Key cameraKey = engine::DrawOrder::Of(camera);
    const Key topKey = engine::DrawOrder::Of(top);
    EXPECT_TRUE(overlayKey.overlay);
    EXPECT_TRUE(engine::DrawOrder::DrawnOver(overlayKey, overlay.transform(), topKey, top.transform()));
    EXPECT_FALSE(cameraKey.overlay);
    // Both orders lose their say here: the canvas has 0 and the sprite 1000, but Ground is already
    // below Units.
    EXPECT_TRUE(engine::DrawOrder::DrawnOver(topKey, top.transform(), cameraKey, camera.transform()))
        << "a camera canvas on the ground layer is under the units";
}

// A tower's sprites sit in its sorting group, its level number on a world canvas ordered just above the
// group: the number must be drawn over the sprites whatever their own orders say.
TEST_F(DrawOrderFixture, ARendererInASortingGroupSortsWithTheGroup) {
    engine::GameObject& tower = world.CreateGameObject("Tower");
    auto& group = tower.AddComponent<engine::SortingGroup>();
    group.SetSortingLayerName("Units");
    group.SetSortingOrder(-15);
    engine::SpriteRenderer& body = Sprite("Body", "Units", 0, &tower.transform());
    engine::SpriteRenderer& turret = Sprite("Turret", "Units", 1, &tower.transform());
    // Neither the order 99 nor the layer of this sprite may show outside the group. Towards Other
    // it counts as Units at -15, which is below -14, and among the members it is lowest because
    // Ground comes before Units.
    engine::SpriteRenderer& ground = Sprite("Ground", "Ground", 99, &tower.transform());
    engine::SpriteRenderer& other = Sprite("Other", "Units", -14);
    // At -13 the canvas is above the group's -15. If the turret were compared by its own order of
    // 1, it would wrongly cover the number.
    engine::Canvas& level = AddCanvas("Level", -13);
    level.SetRenderMode(engine::RenderMode::WorldSpace);
    level.SetSortingLayerName("Units");

    EXPECT_TRUE(Over(other, body)) << "another renderer with a higher order than the group";
    EXPECT_TRUE(Over(other, ground)) << "a member's own order does not lift it out of its group";
    EXPECT_TRUE(Over(turret, body)) << "members sort by their own order within the group";
    EXPECT_TRUE(Over(body, ground)) << "within the group a member's own layer comes first";
    EXPECT_TRUE(engine::DrawOrder::DrawnOver(engine::DrawOrder::Of(level), level.transform(),
                                             engine::DrawOrder::Of(turret), turret.transform()));
    group.SetEnabled(false);
    // By their own keys the body has order 0 and the other sprite -14, so the first comparison of
    // this test turns round.
    EXPECT_TRUE(Over(body, other)) << "a disabled group sorts its members by their own keys";
}

} // namespace
