/*
 * Tests small widget components: labels taken from object names, random text picks, drag
 * forwarding and a notice about debug objects. Each test adds the component to an object in a
 * fresh world, triggers it by a frame step or a direct call, and reads the label, the values
 * passed to listeners or the captured log.
 */
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "lib/DebugOnly.h"
#include "lib/NameAsLabel.h"
#include "lib/PickAText.h"
#include "lib/UIDragHandler.h"
#include "lib/UseProjectName.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

TEST(NameAsLabel, ShowsTheConvertedNameOnceThenSleeps) {
    engine::World world;
    GameObject& button = GameObject::Create("play again");
    auto& label = GameObject::Create("Label", &button.transform()).AddComponent<engine::Text>();
    auto& namer = button.AddComponent<vyr::NameAsLabel>();
    world.Step(0.1f);
    EXPECT_EQ(button.Name(), "Play Again");
    EXPECT_EQ(label.text(), "Play Again");
    // The component switches itself off after its update, but SetCase still refreshes the label
    // directly, without another frame.
    EXPECT_FALSE(namer.enabled()) << "Once: one frame of updates";
    namer.SetCase(vyr::StringCaseUtility::StringCases::UPPER);
    EXPECT_EQ(label.text(), "PLAY AGAIN");

    auto& projectName = GameObject::Create("vyr").AddComponent<vyr::UseProjectName>();
    projectName.update = vyr::NameAsLabel::UpdateType::Always;
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_TRUE(projectName.enabled());
    EXPECT_EQ(projectName.text(), "Vyr") << "without a label only the name changes";
}

TEST(PickAText, PicksOnEnableAndOnForcedPicks) {
    engine::World world;
    // A fixed seed makes the picks repeatable. Without it, twenty picks could by chance miss one
    // of the three texts, and the set check below would fail now and then.
    engine::Random::InitState(3);
    GameObject& object = GameObject::Create("Tip");
    // Inactive until the texts and the listener are in place, because becoming enabled already
    // picks a text.
    object.SetActive(false);
    auto& picker = object.AddComponent<vyr::PickAText>();
    picker.texts = {"Merge towers!", "Watch the boss!", "Collect bags!"};
    std::vector<std::string> picked;
    picker.onText.AddListener([&](const std::string& text) { picked.push_back(text); });
    picker.ForcedPick(); // inactive: only activates, which picks
    EXPECT_EQ(picked.size(), 1u);
    for (int i = 0; i < 20; ++i) {
        picker.ForcedPick();
    }
    // One pick from the activation and twenty forced ones.
    EXPECT_EQ(picked.size(), 21u);
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 3u);

    vyrtest::LogCapture log;
    picker.texts.clear();
    picker.PickText();
    // An empty list raises no event, so the count stays at 21 and only the error is logged.
    EXPECT_EQ(picked.size(), 21u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no texts"));
}

TEST(UIDragHandler, CarriesTheDragMovement) {
    engine::World world;
    auto& handler = GameObject::Create("Map").AddComponent<vyr::UIDragHandler>();
    std::vector<engine::Vector2> moves;
    handler.onDrag.AddListener([&](engine::Vector2 delta) { moves.push_back(delta); });
    engine::PointerEventData drag;
    drag.delta = {3.0f, -4.0f};
    // A different value from delta, so the test would notice if the handler passed on the scroll
    // movement instead.
    drag.scrollDelta = {0.0f, 9.0f};
    handler.OnDrag(drag);
    EXPECT_EQ(moves, std::vector<engine::Vector2>{engine::Vector2(3.0f, -4.0f)});
}

TEST(DebugOnly, WarnsThatItIsInTheBuild) {
    engine::World world;
    vyrtest::LogCapture log;
    GameObject::Create("Cheats").AddComponent<vyr::DebugOnly>();
    // The notice is written as soon as the component is added; no frame step is needed. It is a
    // plain log entry, not one of type Warning.
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[Debug Only] object 'Cheats' is present and enabled in this build."));
}

} // namespace
