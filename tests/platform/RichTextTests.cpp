/*
 * Checks two sides of a rich text label: how SetText's markup turns into plain text and a list of
 * sprites, and how a label gets a material of its own from a shared one. The labels are
 * components, so each test has a World before it creates them.
 */
#include "engine/GameObject.h"
#include "engine/HierarchySnapshot.h"
#include "engine/Material.h"
#include "engine/World.h"
#include "platform/RichText.h"

#include <gtest/gtest.h>

namespace {

TEST(RichText, ParsedTextLeavesOutTagsAndListsInlineSprites) {
    engine::World world;
    auto& label = engine::GameObject::Create("Price").AddComponent<platform::RichText>();
    label.SetText("<b>Buy</b> for 20 <sprite name=\"gem\"> or <color=#FF0000>5</color><sprite=3>");
    // The sprite tag leaves nothing in its place, so the spaces on either side of it both remain
    // between "20" and "or".
    EXPECT_EQ(label.GetParsedText(), "Buy for 20  or 5");
    EXPECT_EQ(label.InlineSprites(), (std::vector<std::string>{"gem", "3"}));
    label.SetText("a < b");
    EXPECT_EQ(label.GetParsedText(), "a < b");
    // The flag is cleared before SetText, and the tags then count as ordinary characters.
    label.richText = false;
    label.SetText("<b>x</b>");
    EXPECT_EQ(label.GetParsedText(), "<b>x</b>");
    EXPECT_EQ(engine::HierarchySnapshot::Of(label.gameObject()), "Price text=\"<b>x</b>\"\n");
}

TEST(RichText, TheOwnMaterialIsACopyOfTheSharedOne) {
    engine::World world;
    auto shared = std::make_shared<engine::Material>("Font SDF");
    shared->SetColor("_OutlineColor", engine::Color::black());
    auto& first = engine::GameObject::Create("A").AddComponent<platform::RichText>();
    auto& second = engine::GameObject::Create("B").AddComponent<platform::RichText>();
    first.fontSharedMaterial = shared;
    second.fontSharedMaterial = shared;
    first.fontMaterial()->SetColor("_OutlineColor", engine::Color::red());
    EXPECT_EQ(first.fontMaterial()->GetColor("_OutlineColor"), engine::Color::red());
    EXPECT_EQ(shared->GetColor("_OutlineColor"), engine::Color::black());
    // Repeated calls must return the same instance; a fresh copy each time would lose the red set
    // above.
    EXPECT_EQ(first.fontMaterial(), first.fontMaterial());
    EXPECT_EQ(first.fontMaterial()->Name(), "Font SDF (Instance)");
}

} // namespace
