/*
 * Follows a colour blend from its start colour to its end colour along a curve, and checks which
 * material receives it. Preparing the material picks the target: a copy in the renderer's slot,
 * the scene material when there is no renderer, or a copy of a material passed in. StartAnim then
 * writes the first colour immediately and each world step writes the next one. Steps of 0.25 s are
 * exact in binary, so the colours can be compared for equality.
 */
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "lib/ColorAnimation.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Color;
using vyr::ColorAnimation;

// The renderer, material and curve must be set before the step in the constructor, since Start
// reads them. Glow sits in slot 1, which is where the animated copy is expected.
struct ColorAnimationFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Road");
    engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> base = std::make_shared<engine::Material>("Base");
    std::shared_ptr<engine::Material> glow = std::make_shared<engine::Material>("Glow");
    ColorAnimation& animation = object.AddComponent<ColorAnimation>();

    ColorAnimationFixture() {
        renderer.SetSharedMaterials({base, glow});
        animation.renderer = &renderer;
        animation.material = glow;
        animation.animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        world.Step(0.25f); // Start prepares the material
    }
    // Reads the default property only; tests that change colorName query the material themselves.
    Color Current() const { return animation._update->GetColor("_Color"); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.25f);
        }
    }
};

TEST_F(ColorAnimationFixture, TheRenderersOwnCopyOfTheMaterialIsAnimated) {
    ASSERT_EQ(animation.matArray.size(), 2u);
    EXPECT_EQ(animation._update, animation.matArray[1]);
    EXPECT_NE(animation._update, glow);
    animation.StartAnim(Color::black(), Color::white());
    // Two steps reach time 0.5, halfway from black to white.
    Frames(2);
    EXPECT_EQ(Current(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(glow->color(), Color::white()); // the shared material is untouched
}

TEST_F(ColorAnimationFixture, WithoutAMaterialTheChosenSlotIsAnimated) {
    animation.material = nullptr;
    animation.nullMaterialID = 0;
    // Start has already chosen slot 1, so the material must be prepared again for the new settings
    // to count.
    animation.InstantiateMaterial();
    EXPECT_EQ(animation._update, animation.matArray[0]);
}

TEST_F(ColorAnimationFixture, AnAnimationEndsAtTheCurvesLastKey) {
    animation.StartAnim(Color::black(), Color::white());
    EXPECT_EQ(Current(), Color::black()); // the first step writes at once
    // Writes happen at times 0, 0.25, 0.5 and 0.75, so the end colour itself is not reached.
    Frames(3);
    EXPECT_EQ(Current(), Color(0.75f, 0.75f, 0.75f, 1.0f));
    Frames(3);
    // Time 1 is reached but never written: the routine ends first.
    EXPECT_EQ(Current(), Color(0.75f, 0.75f, 0.75f, 1.0f));
}

TEST_F(ColorAnimationFixture, ANewAnimationReplacesTheRunningOne) {
    animation.animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 10.0f);
    animation.StartAnim(Color::black(), Color::red());
    Frames(1);
    // The shorter curve writes at 0 and 0.25 and ends at 0.5. A quarter of the way from blue to
    // green is (0, 0.25, 0.75).
    animation.animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 0.5f);
    animation.StartAnim(Color::blue(), Color::green());
    Frames(4);
    // The first animation would still be writing its red blend here.
    EXPECT_EQ(Current(), Color(0.0f, 0.25f, 0.75f, 1.0f));
}

TEST_F(ColorAnimationFixture, WithoutStopItKeepsWritingUntilStopped) {
    animation.noStop = true;
    animation.StartAnim(Color::black(), Color::white());
    // Eight steps run to time 2, past the last key at 1, where the curve holds its final value and
    // the blend stays white.
    Frames(8);
    EXPECT_EQ(Current(), Color::white());
    animation.Stop(Color::red());
    // The extra frame shows that the routine no longer overwrites the colour given to Stop.
    Frames(1);
    EXPECT_EQ(Current(), Color::red());
}

TEST_F(ColorAnimationFixture, WithoutARendererTheSceneMaterialIsAnimated) {
    animation.renderer = nullptr;
    animation.colorName = "_Glow";
    animation.InstantiateMaterial();
    // Here the target is the scene material itself, not a copy, so the animation changes it for
    // every user of that material.
    EXPECT_EQ(animation._update, glow);
    animation.StartAnim(Color::blue(), Color::blue());
    EXPECT_EQ(glow->GetColor("_Glow"), Color::blue());
}

TEST_F(ColorAnimationFixture, AGivenMaterialIsCopiedForTheAnimation) {
    // The name must be set first, because preparing the material also refreshes colorID from it.
    // The returned copy becomes the target of the next StartAnim.
    animation.colorName = "_TintColor";
    const std::shared_ptr<engine::Material> copy = animation.InstantiateMaterial(*base);
    EXPECT_NE(copy, base);
    EXPECT_EQ(copy->Name(), "Base");
    EXPECT_EQ(animation.colorID, engine::Shader::PropertyToID("_TintColor"));
    animation.StartAnim(Color::red(), Color::red());
    EXPECT_EQ(copy->GetColor("_TintColor"), Color::red());
}

} // namespace
