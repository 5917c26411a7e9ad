/*
 * Sets colours through MaterialColorHelper and checks which material takes them: the assigned one
 * while the helper shares it, otherwise a copy that the helper makes itself or an instance handed
 * in from outside.
 */
#include "engine/Material.h"
#include "lib/MaterialColorHelper.h"
#include "lib/SetMaterialColors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using vyr::MaterialColorHelper;

TEST(MaterialColorHelperTest, APrivateCopyNeverTouchesTheScenesMaterial) {
    auto scene = std::make_shared<engine::Material>("Card");
    // False turns sharing off; the helpers made without an argument below start out sharing.
    MaterialColorHelper helper(false);
    helper.material = scene;
    helper.SetColor("_Color", Color::red());
    EXPECT_EQ(scene->color(), Color::white());
    ASSERT_NE(helper.Material(), nullptr);
    EXPECT_NE(helper.Material(), scene);
    EXPECT_EQ(helper.Material()->color(), Color::red());
    EXPECT_EQ(static_cast<unsigned>(helper.Material()->hideFlags()), 28u);
    const auto copy = helper.Material();
    // Colours can be set by name or by property id. This one must land in the same copy, since a
    // second copy of the scene's material would lose the red set before.
    helper.SetColor(engine::Shader::PropertyToID("_Rim"), Color::blue()); // prepared once
    EXPECT_EQ(helper.Material(), copy);
    EXPECT_EQ(copy->GetColor("_Rim"), Color::blue());
}

TEST(MaterialColorHelperTest, ASharedMaterialChangesForEveryUser) {
    auto scene = std::make_shared<engine::Material>("Road");
    MaterialColorHelper helper;
    helper.material = scene;
    const std::vector<std::string> names{"_Color", "_Edge"};
    helper.SetColor(names, Color::green());
    EXPECT_EQ(scene->color(), Color::green());
    EXPECT_EQ(scene->GetColor("_Edge"), Color::green());
}

TEST(MaterialColorHelperTest, AnInstanceCanBeHandedIn) {
    auto scene = std::make_shared<engine::Material>("Card");
    auto instance = std::make_shared<engine::Material>("Card (Instance)");
    MaterialColorHelper helper;
    helper.material = scene;
    // The call ends sharing in spite of its name: isShared turns false, and colours go to the
    // instance while the assigned material stays white.
    helper.SetSharedMaterial(instance);
    EXPECT_FALSE(helper.isShared);
    helper.SetColor("_Color", Color::red());
    EXPECT_EQ(instance->color(), Color::red());
    EXPECT_EQ(scene->color(), Color::white());
}

} // namespace
