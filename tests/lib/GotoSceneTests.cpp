/*
 * Loads scenes through a GotoScene component and counts how often the target scene is built. A
 * load takes its first step inside the call and moves on with world.Step, so the tests drive the
 * frames themselves. They show that one asynchronous load runs at a time and that a failed request
 * leaves the component free for the next.
 */
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "lib/GotoScene.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct GotoFixture : ::testing::Test {
    GotoFixture() {
        world.Scenes().RegisterScene(0, "Start", [](engine::World&) {});
        world.Scenes().RegisterScene(1, "MainGame", [this](engine::World&) { ++builds; });
        engine::GameObject& object = engine::GameObject::Create("Navigation");
        // The object must outlive the scene change, or navigation would dangle while the tests
        // still use it.
        engine::Object::DontDestroyOnLoad(&object);
        navigation = &object.AddComponent<vyr::GotoScene>();
    }
    engine::World world;
    vyr::GotoScene* navigation = nullptr;
    int builds = 0;
};

TEST_F(GotoFixture, ASecondLoadIsRefusedWhileTheFirstRuns) {
    std::vector<float> progress;
    navigation->GotoAsync("MainGame", [&](float p) { progress.push_back(p); });
    // The -1 is a marker: if it turned up in progress, the refused call would have kept its
    // callback.
    navigation->GotoAsync("MainGame", [&](float) { progress.push_back(-1.0f); });
    EXPECT_TRUE(navigation->IsLoading());
    ASSERT_EQ(progress.size(), 1u) << "the first step runs at once";
    int frames = 0;
    // The limit of 20 frames keeps a load that never ends from hanging the test.
    while (navigation->IsLoading() && frames < 20) {
        world.Step(0.1f);
        ++frames;
    }
    EXPECT_FALSE(navigation->IsLoading());
    EXPECT_EQ(builds, 1);
    // One report came before the first frame, so equal counts mean that one counted frame, the
    // finishing one, reported nothing: 3 frames give 1 + 2 reports.
    EXPECT_EQ(static_cast<int>(progress.size()), frames) << "once a frame until done, not after";
    EXPECT_EQ(std::count(progress.begin(), progress.end(), -1.0f), 0);
    world.Step(0.1f);
    EXPECT_EQ(static_cast<int>(progress.size()), frames);

    navigation->GotoAsync("MainGame");
    EXPECT_TRUE(navigation->IsLoading()) << "a new load once the first is done";
}

TEST_F(GotoFixture, AnUnknownSceneIsLoggedAndDoesNotHoldBackLaterLoads) {
    vyrtest::LogCapture log;
    navigation->GotoAsync("Nowhere");
    EXPECT_FALSE(navigation->IsLoading());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Nowhere"));
    navigation->GotoDirect("MainGame");
    world.Step(0.1f);
    EXPECT_EQ(builds, 1);
}

} // namespace
