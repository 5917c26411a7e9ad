/*
 * Tests a manager that hands out pooled animated objects in a ring and takes them back when their
 * run ends. Enabling the manager hides the pool; each request shows the next object at the spawn
 * position, and world frames carry its animation on. An object whose run is over is hidden again.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/AnimateRandomly.h"
#include "lib/TimedObjectsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::AnimateRandomly;
using vyr::TimedObjectsManager;

// Members are initialised in the order written: the world comes first, and MakeManager needs spawn
// and pool to exist already. Moving manager further up would break it.
struct ManagerFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& spawn = engine::GameObject::Create("Spawn");
    std::vector<AnimateRandomly*> pool;
    TimedObjectsManager& manager = MakeManager(3);

    TimedObjectsManager& MakeManager(int count) {
        for (int i = 0; i < count; ++i) {
            auto& animated =
                engine::GameObject::Create("Bubble " + std::to_string(i)).AddComponent<AnimateRandomly>();
            // A fixed distance of 1 with a straight curve makes the height equal to the elapsed
            // share of the run.
            animated.distanceY = {1.0f, 1.0f};
            animated.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            pool.push_back(&animated);
        }
        engine::GameObject& object = engine::GameObject::Create("Manager");
        // Kept inactive until the pool and spawn position are filled in, because enabling is what
        // hides the pooled objects and an empty pool would leave them shown.
        object.SetActive(false);
        auto& made = object.AddComponent<TimedObjectsManager>();
        for (AnimateRandomly* animated : pool) {
            made.animatedObjects.emplace_back(animated);
        }
        made.spawnPos = &spawn.transform();
        object.SetActive(true);
        return made;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const AnimateRandomly* animated : pool) {
            shown.push_back(animated->gameObject().activeSelf());
        }
        return shown;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.25f);
        }
    }
};

TEST_F(ManagerFixture, EnablingHidesThePool) {
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(ManagerFixture, ObjectsAreHandedOutInARingStartingAtTheSecond) {
    spawn.transform().SetPosition({4.0f, 0.0f, 0.0f});
    // Gives the clock a frame of 0.25 seconds before the first object is handed out; the height
    // checked at the end relies on it.
    world.Step(0.25f);
    manager.NewTimedObject();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(pool[1]->myManager.get(), &manager);
    EXPECT_EQ(pool[1]->spawnPosition, engine::Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(pool[1]->spawnScale, engine::Vector3::one());
    manager.NewTimedObject();
    manager.NewTimedObject();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    manager.NewTimedObject(); // back to the second, restarted
    // No frame has run since the object was handed out, yet it already stands at 0.25, a quarter
    // of the distance of 1.
    EXPECT_EQ(pool[1]->transform().position(), engine::Vector3(4.0f, 0.25f, 0.0f));
}

TEST_F(ManagerFixture, AFinishedRunComesBackToTheManager) {
    world.Step(0.25f);
    manager.NewTimedObject();
    // The object is still shown after four quarter-second frames and must be gone after the fifth.
    Frames(4);
    EXPECT_TRUE(pool[1]->gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(pool[1]->gameObject().activeSelf());
}

TEST(TimedObjectsManagerTest, ASinglePooledObjectIsHandedOutEveryTime) {
    engine::World world;
    auto& animated = engine::GameObject::Create("Only").AddComponent<AnimateRandomly>();
    auto& manager = engine::GameObject::Create("Manager").AddComponent<TimedObjectsManager>();
    manager.animatedObjects.emplace_back(&animated);
    manager.spawnPos = &manager.transform();
    // With a pool of one, moving on to the next entry has to wrap round to the same object.
    manager.NewTimedObject();
    EXPECT_TRUE(animated.gameObject().activeSelf());
    manager.animatedObjects.clear();
    manager.NewTimedObject(); // an empty pool hands out nothing
}

} // namespace
