/*
 * Follows a scrolling texture offset through a whole cycle. The component copies its source
 * material on start, hands the copy to listeners and moves only that copy's offset.
 */
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "lib/AnimatedTextureOffset.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(AnimatedTextureOffsetTest, ScrollsItsOwnCopyAndWrapsAtTen) {
    engine::World world;
    // The limit is raised so that steps of half a second and a full second count in full.
    engine::Time::SetMaximumDeltaTime(10.0f);
    auto source = std::make_shared<engine::Material>("Water");
    engine::GameObject& object = engine::GameObject::Create("Water");
    // The object stays inactive until the source and the listener are set, because the copy is
    // made and handed out once it runs.
    object.SetActive(false);
    auto& scroll = object.AddComponent<vyr::AnimatedTextureOffset>();
    scroll.sourceMaterial = source;
    engine::Material* handed = nullptr;
    scroll.setMaterial.AddListener([&handed](engine::Material* m) { handed = m; });
    object.SetActive(true);
    world.Step(0.5f); // Start copies, then the first update scrolls
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed, scroll.SharedMaterial().get());
    EXPECT_NE(scroll.SharedMaterial(), source);
    for (int i = 0; i < 18; ++i) {
        world.Step(0.5f);
    }
    // Nineteen steps of 0.5 give 9.5; the next full second reaches 10.5, which wraps to 0.5.
    EXPECT_NEAR(scroll.value.x, 9.5f, 1e-4f);
    EXPECT_NEAR(handed->mainTextureOffset().y, 9.5f, 1e-4f);
    world.Step(1.0f);
    EXPECT_NEAR(scroll.value.x, 0.5f, 1e-4f);
    EXPECT_EQ(source->mainTextureOffset(), engine::Vector2(0.0f, 0.0f));
}

} // namespace
