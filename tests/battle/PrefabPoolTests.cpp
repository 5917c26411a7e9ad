/*
 * Checks PrefabPool through a bare Item, and then the timed effect pools. Activate hands out the
 * item that has waited longest or copies the prefab, and Deactivate puts an active item at the end
 * of the queue. The prefab is set before OnInitialize in each setup. Two tests run the pool beside
 * a plain vector that models the expected order, and the effect tests step the world so that
 * effects return by themselves.
 */
#include "battle/EffectPool.h"
#include "battle/EffectPoolArray.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "game/PrefabPool.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Item : public engine::MonoBehaviour {};

class ItemPool : public vyr::PrefabPool<Item> {
public:
    using PrefabPool::OnInitialize;
    // The counter is static, so a test sets it first instead of relying on what earlier ones left
    // in it.
    static void SetLastID(int last) { idCount = last; }
};

struct PoolFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& templateObject = world.Instantiate(
        engine::Prefab{"Creep", [](engine::GameObject& root) { root.AddComponent<Item>(); }});
    ItemPool& pool = world.CreateGameObject("Pool").AddComponent<ItemPool>();

    PoolFixture() {
        // Copies are compared with this name, so it is set here, whatever name Instantiate gave
        // the object.
        templateObject.SetName("Creep");
        pool.prefab = templateObject.GetComponent<Item>();
        pool.OnInitialize();
    }
};

TEST_F(PoolFixture, ReturnedItemsComeBackFirstInFirstOutAndAWarmPoolMakesNoCopies) {
    Item* a = pool.Activate();
    Item* b = pool.Activate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->gameObject().Name(), "Creep") << "named exactly as the template";
    EXPECT_EQ(a->transform().parent(), &pool.transform());
    // The second argument says whether to hide the item. Activate leaves that state alone, so a
    // comes back hidden and b still shown.
    pool.Deactivate(*a, true);
    pool.Deactivate(*b, false);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.Activate(), a);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "as it was returned";
    EXPECT_EQ(pool.Activate(), b);
    EXPECT_TRUE(b->gameObject().activeSelf());
    // Both items are out now, so each round can return and take the same two; a higher child count
    // would mean a needless copy.
    const int objects = pool.transform().childCount();
    for (int round = 0; round < 50; ++round) {
        pool.Deactivate(*a, true);
        pool.Deactivate(*b, true);
        pool.Activate();
        pool.Activate();
    }
    EXPECT_EQ(pool.transform().childCount(), objects) << "no new copies once warm";
}

TEST_F(PoolFixture, ReturningTwiceOrAForeignItemQueuesNothing) {
    Item* a = pool.Activate();
    pool.Deactivate(*a, false);
    // The item is no longer active, so it isn't queued a second time, but it is still hidden as
    // asked.
    pool.Deactivate(*a, true);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "hidden even though not active";
    EXPECT_EQ(pool.InactiveCount(), 1);
    Item& foreign = world.CreateGameObject("Foreign").AddComponent<Item>();
    pool.Deactivate(foreign, false);
    EXPECT_EQ(pool.InactiveCount(), 1);
}

TEST_F(PoolFixture, ReturningFromTheMiddleKeepsTheOthersInActivationOrder) {
    Item* a = pool.Activate();
    Item* b = pool.Activate();
    Item* c = pool.Activate();
    pool.Deactivate(*b, false);
    ASSERT_EQ(pool.ActiveCount(), 2);
    EXPECT_EQ(pool.ActiveItems()[0].get(), a);
    EXPECT_EQ(pool.ActiveItems()[1].get(), c);
    EXPECT_TRUE(pool.IsActive(*a));
    EXPECT_FALSE(pool.IsActive(*b));
    EXPECT_EQ(pool.Activate(), b) << "the returned one comes back at the end";
    EXPECT_EQ(pool.ActiveItems()[2].get(), b);
    pool.Deactivate(*c, false);
    pool.Deactivate(*a, false);
    ASSERT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(pool.ActiveItems()[0].get(), b);
}

// Returns from the front, the back and the middle, with activations between them (the freed front is
// reclaimed as the pool goes on): the pool keeps the order a plain list would.
TEST_F(PoolFixture, ReturnsAnywhereKeepTheActivationOrderAndTheQueueOrderOfAPlainList) {
    // The model to compare with: active mirrors the pool's list, and waiting its queue, with the
    // longest-waiting item in front.
    std::vector<Item*> active;
    std::deque<Item*> waiting;
    const auto activate = [&] {
        Item* item = pool.Activate();
        ASSERT_NE(item, nullptr);
        if (!waiting.empty()) {
            EXPECT_EQ(item, waiting.front()) << "the item returned first";
            waiting.pop_front();
        }
        active.push_back(item);
    };
    const auto giveBack = [&](std::size_t place) {
        Item* item = active[place];
        pool.Deactivate(*item, false);
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(place));
        waiting.push_back(item);
    };
    const auto expectSame = [&](int round) {
        const auto items = pool.ActiveItems();
        ASSERT_EQ(items.size(), active.size()) << round;
        for (std::size_t i = 0; i < active.size(); ++i) {
            EXPECT_EQ(items[i].get(), active[i]) << "round " << round << " place " << i;
            EXPECT_TRUE(pool.IsActive(*active[i]));
        }
    };
    for (int i = 0; i < 8; ++i) {
        activate();
    }
    // Each round: where to take one back (a fraction of the list), then how many to hand out.
    struct Step {
        int percent;
        int handOut;
    };
    // One cycle of nine steps returns nine items and hands out ten, so the list grows by one per
    // cycle: from 8 items to 15 after 60 rounds.
    const Step steps[] = {{0, 1}, {0, 0}, {99, 2}, {50, 1}, {25, 0}, {75, 3}, {0, 1}, {10, 0}, {90, 2}};
    for (int round = 0; round < 60; ++round) {
        const Step step = steps[static_cast<std::size_t>(round) % std::size(steps)];
        if (!active.empty()) {
            // Percentages below 100 keep the place inside the list: 99 percent of 8 items gives
            // 792 / 100 = 7, the last place.
            giveBack(active.size() * static_cast<std::size_t>(step.percent) / 100);
        }
        for (int i = 0; i < step.handOut; ++i) {
            activate();
        }
        expectSame(round);
    }
    while (!active.empty()) {
        giveBack(0);
        expectSame(-1);
    }
    EXPECT_EQ(pool.ActiveCount(), 0);
    activate();
    expectSame(-2);
}

// A walk from last to first that reads the list again at each step (the creeps' walk) sees what it saw
// over a plain list when items return during it: the visited one, one before it, one after it.
TEST_F(PoolFixture, AWalkFromTheBackThatReadsTheListAgainVisitsWhatItDidOverAPlainList) {
    std::vector<Item*> plain;
    for (int i = 0; i < 9; ++i) {
        plain.push_back(pool.Activate());
    }
    // At each visit: which place (counted in the current list) returns, or none.
    const int returns[] = {-1, 8, 0, -1, 1, 3, -1, 0, 2};
    std::vector<Item*> expected;
    std::size_t step = 0;
    // A return from before the visited place shifts later items down, so an item can be visited
    // twice: the third visit, at place 6, returns place 0, and the same item then stands at place
    // 5. The pool has to repeat even that.
    for (std::size_t i = plain.size(); i-- > 0; ++step) {
        if (i >= plain.size()) {
            continue;
        }
        expected.push_back(plain[i]);
        const int place = returns[step % std::size(returns)];
        if (place >= 0 && static_cast<std::size_t>(place) < plain.size()) {
            plain.erase(plain.begin() + place);
        }
    }
    std::vector<Item*> visited;
    step = 0;
    for (std::size_t i = pool.ActiveItems().size(); i-- > 0; ++step) {
        // Fetched again at each step, because Deactivate changes the list the view was taken from.
        const auto active = pool.ActiveItems();
        if (i >= active.size()) {
            continue;
        }
        visited.push_back(active[i].get());
        const int place = returns[step % std::size(returns)];
        if (place >= 0 && static_cast<std::size_t>(place) < active.size()) {
            pool.Deactivate(*active[static_cast<std::size_t>(place)], false);
        }
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(static_cast<std::size_t>(pool.ActiveCount()), plain.size());
}

TEST_F(PoolFixture, InitialisingAgainTakesEverythingBackHiddenAndDestroyingEmptiesTheQueue) {
    Item* a = pool.Activate();
    pool.Activate();
    // Initialising a pool in use doesn't forget its items: both are queued, though neither was
    // returned.
    pool.OnInitialize();
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_FALSE(a->gameObject().activeSelf());
    pool.DestroyInactive();
    EXPECT_EQ(pool.InactiveCount(), 0);
    world.Step(0.02f);
    EXPECT_NE(pool.Activate(), nullptr) << "a new copy after the queue was destroyed";
}

TEST_F(PoolFixture, IdentifiersCountUpAndWrapBeforeTheMaximum) {
    // IDCount counts up before it answers, so -1 gives 0. After 2147483646 it starts again at 0,
    // so the largest int is never handed out and the counter can't overflow.
    ItemPool::SetLastID(-1);
    EXPECT_EQ(ItemPool::IDCount(), 0);
    EXPECT_EQ(ItemPool::IDCount(), 1);
    ItemPool::SetLastID(2147483645);
    EXPECT_EQ(ItemPool::IDCount(), 2147483646);
    EXPECT_EQ(ItemPool::IDCount(), 0);
}

TEST_F(PoolFixture, ExpectedAmountReservesRoomOnTheSpawnNode) {
    // The call adds to the amount instead of replacing it, so 100 and then 50 make 150; releasing
    // the spawn node sets it to 0.
    pool.SetExpectedAmount(100);
    EXPECT_EQ(pool.ExpectedAmount(), 100);
    pool.SetExpectedAmount(50);
    EXPECT_EQ(pool.ExpectedAmount(), 150);
    pool.ReleaseSpawnNodeInBuild();
    EXPECT_EQ(pool.ExpectedAmount(), 0);
}

class Effects : public vyr::EffectPool {
public:
    using EffectPool::OnInitialize;
};

struct EffectFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& templateObject =
        world.Instantiate(engine::Prefab{"Puff", [](engine::GameObject& root) {
                                             root.AddComponent<vyr::EffectPoolTimedObject>().time = 1.0f;
                                         }});
    Effects& pool = world.CreateGameObject("Effects").AddComponent<Effects>();

    EffectFixture() {
        pool.prefab = templateObject.GetComponent<vyr::EffectPoolTimedObject>();
        pool.OnInitialize();
    }
    void Run(float seconds) {
        // The number of steps is rounded up: 1.25 takes 13 steps, or 1.3 seconds, and 0.65 takes
        // 7. Such in-between values keep float rounding from changing the count.
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            world.Step(0.1f);
        }
    }
};

TEST_F(EffectFixture, AnEffectReleasesItselfAfterItsOwnOrThePoolsTime) {
    pool.Handle({1, 2, 0});
    EXPECT_EQ(pool.ActiveCount(), 1);
    vyr::EffectPoolTimedObject* effect = pool.SpawnEffect({0, 0, 0});
    pool.Release(*effect);
    Run(1.25f);
    EXPECT_EQ(pool.ActiveCount(), 0) << "its own time of 1 second";
    EXPECT_EQ(pool.transform().childCount(), 0) << "effects are made at the scene root";

    // The pool's 3 seconds now replace the effect's own 1, so the effect is still out after 2 and
    // gone soon after 3.
    pool.overrideTime = true;
    pool.time = 3.0f;
    pool.Handle({0, 0, 0});
    Run(2.0f);
    EXPECT_EQ(pool.ActiveCount(), 1);
    Run(1.25f);
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(EffectFixture, AnimatingAgainRestartsTheTimeAndReleasesOnce) {
    vyr::EffectPoolTimedObject* effect = pool.SpawnEffect({0, 0, 0});
    ASSERT_NE(effect, nullptr);
    // The effect releases itself to its parent, so this is set before the timer can end. Animate
    // is called again at 0.7 seconds; at 1.4 the first timer would have run out, but the second
    // still has 0.3 seconds left.
    effect->parent = pool;
    effect->Animate();
    Run(0.65f);
    effect->Animate();
    Run(0.65f);
    EXPECT_EQ(pool.ActiveCount(), 1) << "the time started over";
    Run(0.65f);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.InactiveCount(), 1) << "released exactly once";
}

TEST(EffectPoolArrayTest, IndicesAreOneBasedAndClampedToTheList) {
    engine::World world;
    engine::GameObject& templateObject = world.Instantiate(engine::Prefab{
        "Puff", [](engine::GameObject& root) { root.AddComponent<vyr::EffectPoolTimedObject>(); }});
    auto& array = world.CreateGameObject("Array").AddComponent<vyr::EffectPoolArray>();
    std::vector<Effects*> pools;
    for (int i = 0; i < 3; ++i) {
        Effects& pool = world.CreateGameObject("Pool").AddComponent<Effects>();
        pool.prefab = templateObject.GetComponent<vyr::EffectPoolTimedObject>();
        pool.OnInitialize();
        array.array.emplace_back(pool);
        pools.push_back(&pool);
    }
    struct Case {
        int index;
        int pool;
    };
    // Index 1 is the first pool; 0 is raised to 1 and 7 lowered to 3. Two of the pools are hit
    // twice and their effects stay active, so the count is compared with the one before the call.
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{0, 0}, Case{7, 2}}) {
        const int before = pools[static_cast<std::size_t>(c.pool)]->ActiveCount();
        array.Handle({c.index, {}});
        EXPECT_EQ(pools[static_cast<std::size_t>(c.pool)]->ActiveCount(), before + 1) << c.index;
    }
}

} // namespace
