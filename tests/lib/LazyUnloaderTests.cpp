#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ScriptableObject.h"
#include "engine/World.h"
#include "lib/LazyUnloader.h"

#include <gtest/gtest.h>

namespace {

using engine::Resources;

struct Art : engine::ScriptableObject {};

struct UnloaderFixture : ::testing::Test {
    UnloaderFixture() {
        Resources::Register<Art>("Art", [] { return std::make_shared<Art>(); });
        world.Scenes().RegisterScene(0, "MainGame", [](engine::World&) {
            engine::GameObject::Create("Unloader").AddComponent<vyr::LazyUnloader>();
        });
        world.Scenes().LoadScene("MainGame");
        world.Step(0.0f); // the scene loads at the end of this frame
    }
    ~UnloaderFixture() override { Resources::Clear(); }

    // Seconds of frames, then a low-memory notice.
    void LowMemoryAfter(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) {
            world.Step(0.25f); // frames longer than the engine's maximum frame time would be cut short
        }
        Resources::Load<Art>("Art"); // loaded and let go again: only an unload frees it
        world.SendLowMemory();
    }

    engine::World world;
};

TEST_F(UnloaderFixture, PurgesAtMostOncePerDelayAndNotRightAfterASceneLoad) {
    LowMemoryAfter(3.0f);
    EXPECT_TRUE(Resources::IsLoaded("Art")) << "3 s after the load: too early";
    LowMemoryAfter(3.0f);
    EXPECT_FALSE(Resources::IsLoaded("Art")) << "6 s after the load: purged";
    LowMemoryAfter(1.0f);
    EXPECT_TRUE(Resources::IsLoaded("Art")) << "a second later: too soon after the last purge";
    LowMemoryAfter(5.0f);
    EXPECT_FALSE(Resources::IsLoaded("Art"));
}

} // namespace
