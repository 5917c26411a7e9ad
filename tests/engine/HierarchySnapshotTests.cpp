/*
 * Checks the text that HierarchySnapshot::Of writes for one object's tree and for a whole world.
 * The first test builds a screen through the fixture's helpers and compares the full text, so
 * indentation, order and rounding all count. The other two register a scene, load it and run a
 * frame before they read the world, because the scene's objects are expected once that frame has
 * run.
 */
#include "engine/Animator.h"
#include "engine/HierarchySnapshot.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::HierarchySnapshot;

struct SnapshotFixture : ::testing::Test, vyrtest::UiTestScene {};

// A small screen: a header with a label and a fill bar, a button, a toggle, a hidden popup and an animator.
TEST_F(SnapshotFixture, AScreenReadsBackAsText) {
    engine::Canvas& canvas = AddCanvas("Hud");
    engine::RectTransform& header = AddRect(canvas.transform(), "Header", 0, 1720, 1080, 200);
    // Positions are relative to the parent's lower left corner, while the snapshot prints world
    // corners: y 20 in a header that starts at 1720 gives 1740, and a height of 80 ends at 1820.
    auto& label = AddRect(header, "Wave", 20, 20, 300, 80).gameObject().AddComponent<engine::Text>();
    label.SetText("Wave \"12\"");
    engine::Image& fill = AddImage(header, "Fill", 400, 20, 600, 40);
    fill.type = engine::Image::Type::Filled;
    fill.sprite = "bar";
    // Printed with two decimals, so 0.256 has to come out as 0.26.
    fill.SetFillAmount(0.256f);
    engine::Button& button = AddButton(canvas.transform(), "Play", 440, 100, 200, 80);
    button.SetInteractable(false);
    engine::Image& box = AddImage(canvas.transform(), "Sound", 700, 100, 80, 80);
    box.gameObject().AddComponent<engine::Toggle>().SetIsOn(false);
    engine::RectTransform& popup = AddRect(canvas.transform(), "Popup", 0, 0, 100, 100);
    // Must be missing from the text: an inactive object gets one line and its children are left
    // out.
    AddRect(popup, "Hidden child", 0, 0, 10, 10);
    popup.gameObject().SetActive(false);
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    // The snapshot prints parameters in the order they are added here; the trigger is never set
    // and so reads as off.
    controller->AddParameter("IsOpen", engine::AnimatorControllerParameterType::Bool)
        .AddParameter("Speed", engine::AnimatorControllerParameterType::Float)
        .AddParameter("Close", engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Idle", {}, 1.0f});
    auto& animator = header.gameObject().AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    animator.SetBool("IsOpen", true);
    animator.SetFloat("Speed", 1.5f);

    const std::string expected =
        "Hud rect=(0.00, 0.00)-(1080.00, 1920.00)\n"
        "  Header rect=(0.00, 1720.00)-(1080.00, 1920.00) animator[Idle] IsOpen=true Speed=1.50 Close=off\n"
        "    Wave rect=(20.00, 1740.00)-(320.00, 1820.00) text=\"Wave \\\"12\\\"\"\n"
        "    Fill rect=(400.00, 1740.00)-(1000.00, 1780.00) image sprite=bar fill=0.26\n"
        "  Play rect=(440.00, 100.00)-(640.00, 180.00) image button not-interactable\n"
        "  Sound rect=(700.00, 100.00)-(780.00, 180.00) image toggle interactable off\n"
        "  Popup (inactive)\n";
    EXPECT_EQ(HierarchySnapshot::Of(canvas.gameObject()), expected);
}

TEST_F(SnapshotFixture, TheWorldSnapshotListsEveryLoadedScene) {
    world.Scenes().RegisterScene(0, "Menu", [](engine::World&) { engine::GameObject::Create("Title"); });
    world.Scenes().LoadScene("Menu");
    Frame();
    const std::string text = HierarchySnapshot::Of(world);
    EXPECT_NE(text.find("# Menu\nTitle\n"), std::string::npos) << text;
}

TEST_F(SnapshotFixture, TheWorldSnapshotListsTheKeptAliveObjectsLast) {
    world.Scenes().RegisterScene(0, "Menu", [](engine::World&) { engine::GameObject::Create("Title"); });
    world.Scenes().LoadScene("Menu");
    Frame();
    EXPECT_EQ(HierarchySnapshot::Of(world).find("DontDestroyOnLoad"), std::string::npos)
        << "no heading while nothing is kept alive";
    engine::GameObject& overlay = engine::GameObject::Create("OverlayCanvas");
    engine::GameObject::Create("LoadingScreen", &overlay.transform());
    engine::Object::DontDestroyOnLoad(&overlay);
    // Loading the scene again replaces its objects, so a single Title is left, while the overlay
    // and its child stay under their own heading.
    world.Scenes().LoadScene("Menu");
    Frame();
    EXPECT_EQ(HierarchySnapshot::Of(world),
              "# Menu\nTitle\n# DontDestroyOnLoad\nOverlayCanvas\n  LoadingScreen\n");
}

} // namespace
