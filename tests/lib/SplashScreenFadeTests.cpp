/*
 * Checks the splash screen's fade, which lowers the alpha of a logo and its segments and then
 * removes the splash. The fade starts inside the call and moves on once per frame. Its completion
 * is handled one frame after the loop has passed the end, by destroying the object or just
 * deactivating it.
 */
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "lib/SplashScreenFade.h"

#include <gtest/gtest.h>

namespace {

using vyr::SplashScreenFade;

struct SplashFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = engine::RectTransform::Create("Splash");
    SplashScreenFade& fade = object.AddComponent<SplashScreenFade>();
    engine::Image& logo =
        engine::RectTransform::Create("Logo", &object.transform()).AddComponent<engine::Image>();
    engine::Image& band =
        engine::RectTransform::Create("Band", &object.transform()).AddComponent<engine::Image>();

    SplashFixture() {
        // Red at full alpha shows whether the fade leaves the other channels alone.
        logo.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        fade.logo = &logo;
        fade.splashSegments = {&band};
        world.Step(0.25f);
    }
};

TEST_F(SplashFixture, FadesOutThenDestroysItself) {
    EXPECT_EQ(SplashScreenFade::Instance(), &fade);
    SplashScreenFade::FadeOutScreen();
    // The call itself does the first step: 0.25 s of a one-second fade leaves an alpha of 0.75.
    EXPECT_FLOAT_EQ(logo.color().a, 0.75f);
    EXPECT_FLOAT_EQ(logo.color().r, 1.0f); // only the alpha fades
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f);
    }
    EXPECT_FLOAT_EQ(band.color().a, 0.0f);
    EXPECT_FALSE(fade.didFadeOut); // at p = 1.25 now; the loop ends on the next frame
    // The Ref turns false when its object is destroyed, whereas using the plain reference after
    // that would be invalid.
    const engine::Ref<engine::GameObject> splash = &object;
    world.Step(0.25f);
    EXPECT_FALSE(splash);
    EXPECT_FALSE(SplashScreenFade::HasInstance());
    SplashScreenFade::FadeOutScreen(); // nothing left to fade
}

TEST_F(SplashFixture, WithoutLengthItFadesInOneFrame) {
    fade.fadeLength = 0.0f;
    fade.destroyWhenDone = false;
    fade.FadeOut();
    EXPECT_FLOAT_EQ(logo.color().a, 0.0f);
    // The alpha is already 0, but the end of the fade is handled in the next frame.
    EXPECT_FALSE(fade.didFadeOut);
    world.Step(0.25f);
    EXPECT_TRUE(fade.didFadeOut);
    // With destroyWhenDone off the object is merely deactivated, so the instance remains
    // registered.
    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(SplashScreenFade::HasInstance());
}

} // namespace
