/*
 * Registers a test asset and two prefabs by path and follows how LazyPrefab and LazyInstance load
 * them and let them go. A LazyPrefab lists its users in usedBy and drops the asset when the list
 * runs empty. A LazyInstance copies its template once, hands the same copy to later callers and
 * listens for its end; then the copy is destroyed and the template released. Dropped assets stay
 * in Resources until unused ones are unloaded.
 */
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "engine/World.h"
#include "lib/LazyInstance.h"
#include "lib/LazyPrefab.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using engine::GameObject;
using engine::Resources;

struct TowerArt : engine::ScriptableObject {};

// A page that reports its end to whoever listens.
class Page : public engine::MonoBehaviour, public vyr::ILazyInstance {
public:
    // Listeners stay in the list after Close and are called in the order they were added.
    void AddEndOfObjectListener(std::function<void()> callback) override {
        listeners.push_back(std::move(callback));
    }
    void Close() {
        for (const auto& listener : listeners) {
            listener();
        }
    }
    std::vector<std::function<void()>> listeners;
};

struct LazyFixture : ::testing::Test {
    LazyFixture() {
        Resources::Register<TowerArt>("Towers/Art", [] { return std::make_shared<TowerArt>(); });
        Resources::RegisterPrefab("UI/Shop", {"Shop", [](GameObject& root) { root.AddComponent<Page>(); }});
        // Without a Page component this prefab can be loaded but cannot serve a
        // LazyInstance<Page>.
        Resources::RegisterPrefab("UI/Empty", {"Empty", [](GameObject&) {}});
    }
    // Registrations are static, so they are removed before the next test.
    ~LazyFixture() override { Resources::Clear(); }

    // Comes before the objects below: members are built in the order of declaration, and
    // GameObject::Create needs a world to put them in.
    engine::World world;
    GameObject& pages = GameObject::Create("Pages");
    GameObject& towerA = GameObject::Create("TowerA");
    GameObject& towerB = GameObject::Create("TowerB");
};

TEST_F(LazyFixture, APrefabIsKeptUntilItsLastUserReleasesIt) {
    vyr::LazyPrefab<TowerArt> art("Towers/Art");
    EXPECT_TRUE(art.IsValid());
    EXPECT_FALSE(art.IsLoaded());
    const auto first = art.GetPrefab(&towerA);
    // Each call adds an entry, even for a user already listed. After the next one the list holds
    // A, A, B; the two releases that follow leave one A.
    EXPECT_EQ(art.GetPrefab(&towerA), first) << "the same user twice";
    art.GetPrefab(&towerB);
    art.ReleasePrefab(&towerA);
    art.ReleasePrefab(&towerB);
    EXPECT_TRUE(art.IsLoaded()) << "towerA still holds one entry";
    art.ReleasePrefab(&towerB); // not held any more: changes nothing
    EXPECT_TRUE(art.IsLoaded());
    art.ReleasePrefab(&towerA);
    EXPECT_FALSE(art.IsLoaded());
    EXPECT_TRUE(art.usedBy.empty());

    vyr::LazyPrefab<TowerArt> missing("Towers/Nothing");
    // An unknown path gives null instead of throwing, and null is accepted as a user.
    EXPECT_EQ(missing.GetPrefab(nullptr), nullptr);
    EXPECT_EQ(missing.usedBy.size(), 1u) << "the user is counted anyway";
}

TEST_F(LazyFixture, TheDroppedAssetIsFreedByTheNextUnload) {
    vyr::LazyPrefab<TowerArt> art("Towers/Art");
    art.GetPrefab(nullptr);
    art.ReleasePrefab(nullptr);
    EXPECT_TRUE(Resources::IsLoaded("Towers/Art"));
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::IsLoaded("Towers/Art"));
}

TEST_F(LazyFixture, AnInstanceIsMadeOnceAndOnlyWhenLoading) {
    vyr::LazyInstance<Page> shop("UI/Shop");
    // With false nothing is loaded or made; the call only hands out a copy that already exists, as
    // it does further down.
    EXPECT_EQ(shop.GetInstance(false, &pages.transform()), nullptr);
    EXPECT_FALSE(shop.IsLoaded());
    Page* page = shop.GetInstance(true, &pages.transform());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->transform().parent(), &pages.transform());
    EXPECT_EQ(shop.GetInstance(true, &pages.transform()), page);
    EXPECT_EQ(shop.GetInstance(false, &pages.transform()), page);
    EXPECT_TRUE(shop.HasInstance());
    // Several calls returned the page, but there is one entry: the template is held once for the
    // copy, not once for each caller.
    EXPECT_EQ(shop.usedBy.size(), 1u);
}

// Closes a page from inside a frame, as a button press would.
class Closer : public engine::MonoBehaviour {
public:
    engine::Ref<Page> page;

protected:
    void Update() override {
        if (Page* target = page.get()) {
            // Cleared before the call, so later updates find no page and Close runs once.
            page.reset();
            target->Close();
        }
    }
};

TEST_F(LazyFixture, AClosedInstanceIsDestroyedAndItsTemplateReleasedAFrameLater) {
    vyr::LazyInstance<Page> shop("UI/Shop");
    Page* page = shop.GetInstance(true, &pages.transform());
    // A Ref turns empty when its object is destroyed, so it can be tested after the frame, where
    // the raw page pointer would dangle.
    engine::Ref<GameObject> pageObject(&page->gameObject());
    world.Step(0.1f);
    GameObject::Create("Closer").AddComponent<Closer>().page = page;
    world.Step(0.1f); // the closer starts and closes the page in its first update
    EXPECT_FALSE(shop.HasInstance());
    EXPECT_FALSE(pageObject) << "destroyed at the end of the frame";
    EXPECT_TRUE(shop.IsLoaded()) << "released only a frame later";
    world.Step(0.1f);
    EXPECT_FALSE(shop.IsLoaded());
    EXPECT_TRUE(shop.usedBy.empty());
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::IsLoaded("UI/Shop"));

    // The closed LazyInstance can be used again: it loads the template anew and makes a fresh
    // copy.
    Page* again = shop.GetInstance(true, &pages.transform());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(shop.HasInstance());
}

TEST_F(LazyFixture, ATemplateThatCannotBeCopiedFailsForTheCallerAndHoldsNothing) {
    vyr::LazyInstance<Page> missing("UI/Missing");
    // The two failures differ: "UI/Missing" is not registered at all, while "UI/Empty" has no Page
    // to return. Both throw, and usedBy is empty afterwards, so a failed call does not keep a
    // template loaded.
    EXPECT_THROW(missing.GetInstance(true, &pages.transform()), std::runtime_error);
    vyr::LazyInstance<Page> wrong("UI/Empty");
    EXPECT_THROW(wrong.GetInstance(true, &pages.transform()), std::runtime_error);
    EXPECT_TRUE(missing.usedBy.empty());
    EXPECT_TRUE(wrong.usedBy.empty());
    EXPECT_FALSE(wrong.HasInstance());
}

} // namespace
