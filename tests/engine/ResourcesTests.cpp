/*
 * Checks the path-keyed Resources registry: builders registered for a path make prefab instances
 * or typed assets on demand. An asset is shared by later loads of its type and goes when
 * UnloadUnusedAssets finds no outside owner. The registry is static, so the fixture fills it
 * before a test and clears it afterwards to keep tests apart.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using engine::Resources;

struct Settings : engine::ScriptableObject {
    int value = 4;
};

struct ResourcesFixture : ::testing::Test {
    ResourcesFixture() {
        Resources::RegisterPrefab("UI/Shop", {"Shop", [](engine::GameObject& root) {
                                                  engine::GameObject::Create("Content", &root.transform());
                                              }});
        Resources::Register<Settings>("Settings/Art", [] { return std::make_shared<Settings>(); });
    }
    // Runs before the members are destroyed, so the registry is emptied while the world still
    // exists.
    ~ResourcesFixture() override { Resources::Clear(); }
    engine::World world;
};

TEST_F(ResourcesFixture, TemplatesAreInstantiatedUnderAParent) {
    engine::GameObject& pages = engine::GameObject::Create("Pages");
    engine::GameObject* shop = Resources::Instantiate("UI/Shop", &pages.transform());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Name(), "Shop(Clone)");
    EXPECT_EQ(shop->transform().parent(), &pages.transform());
    EXPECT_NE(shop->transform().Find("Content"), nullptr);

    vyrtest::LogCapture log;
    EXPECT_EQ(Resources::Instantiate("UI/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "UI/Missing"));
}

TEST_F(ResourcesFixture, AssetsStayLoadedUntilUnusedAssetsAreUnloaded) {
    EXPECT_FALSE(Resources::IsLoaded("Settings/Art"));
    // This handle is the outside owner that keeps the asset loaded through the first unload;
    // resetting it below leaves nothing that holds the asset.
    std::shared_ptr<Settings> held = Resources::Load<Settings>("Settings/Art");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Settings/Art"), held) << "loaded once";
    EXPECT_EQ(Resources::LoadPrefab("Settings/Art"), nullptr) << "another type";

    EXPECT_TRUE(Resources::UnloadUnusedAssets().isDone());
    EXPECT_TRUE(Resources::IsLoaded("Settings/Art")) << "still held";
    held.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::IsLoaded("Settings/Art"));
    EXPECT_EQ(Resources::LoadedCount(), 0);
}

TEST_F(ResourcesFixture, AUiTemplateHasARectTransformAtItsRootInEveryCopy) {
    engine::Prefab popup{"Popup", [](engine::GameObject&) {}};
    // The builder adds nothing, so the RectTransform can only come from this factory.
    popup.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    Resources::RegisterPrefab("UI/Popup", popup);
    engine::GameObject* first = Resources::Instantiate("UI/Popup");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(engine::RectTransform::Of(*first), nullptr);
    // Copies the live instance instead of going through the registry again, so cloning itself must
    // keep the kind of transform.
    engine::GameObject* copy = engine::Object::Instantiate(*first);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(engine::RectTransform::Of(*copy), nullptr);
}

} // namespace
