/*
 * Checks TextColorAnimation, which passes a new text on through an event and then sends colours
 * from a gradient until its fade time is over. SetText starts the fade within the call, later
 * frames carry it on, and one closing frame sends the final colour and reports completion. The
 * fixture records colours, texts and completions through listeners. The tests compare these
 * records after a known number of frames, including fades that are cut off, restarted or never
 * started.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/TextColorAnimation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Color;
using vyr::TextColorAnimation;

struct TextFadeFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = MakeObject();
    TextColorAnimation& fade = *object.GetComponent<TextColorAnimation>();
    std::vector<Color> colors;
    std::vector<std::string> texts;
    int done = 0;

    TextFadeFixture() {
        // White turns to red while alpha falls from 1 to 0, so a point on the gradient can be
        // recognised from both colour and alpha.
        fade.colorOverTime.SetKeys({{Color::white(), 0.0f}, {Color::red(), 1.0f}},
                                   {{1.0f, 0.0f}, {0.0f, 1.0f}});
        fade.onColorChange.AddListener([this](const Color& c) { colors.push_back(c); });
        fade.onTextChange.AddListener([this](const std::string& t) { texts.push_back(t); });
        fade.whenDone.AddListener([this] { ++done; });
        world.Step(0.25f);
    }
    // Built inactive so the settings are in place when it wakes.
    static engine::GameObject& MakeObject(bool hideOnAwake = false) {
        engine::GameObject& made = engine::GameObject::Create("Damage");
        made.SetActive(false);
        auto& component = made.AddComponent<TextColorAnimation>();
        // With frames of 0.25 s, each one covers half of the fade.
        component.fadeTime = 0.5f;
        component.hideOnAwake = hideOnAwake;
        made.SetActive(true);
        return made;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.25f);
        }
    }
};

TEST_F(TextFadeFixture, ANewTextFadesAlongTheGradient) {
    fade.SetText("12");
    EXPECT_EQ(texts, (std::vector<std::string>{"12"}));
    ASSERT_EQ(colors.size(), 1u);
    // The first colour comes from SetText itself and is already one frame in: halfway from white
    // to red, with half the alpha.
    EXPECT_EQ(colors[0], Color(1.0f, 0.5f, 0.5f, 0.5f));
    Frames(1);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[1], Color(1.0f, 0.0f, 0.0f, 0.0f));
    // The gradient's end has been reached, but completion is reported by the next frame.
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(colors.size(), 3u); // the closing colour at 1
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(TextFadeFixture, HidingWhenDoneHidesAfterTheFade) {
    fade.hideWhenDone = true;
    fade.SetText("7");
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(TextFadeFixture, AnInactiveObjectGetsItsTextWithoutAFade) {
    // With showOnSet on, SetText could activate the object. Left inactive, it passes on the text
    // and starts no fade.
    fade.showOnSet = false;
    object.SetActive(false);
    fade.SetText("3");
    EXPECT_EQ(texts, (std::vector<std::string>{"3"}));
    EXPECT_TRUE(colors.empty());
}

TEST_F(TextFadeFixture, ACutOffFadeFiresNeitherItsLastColourNorDone) {
    fade.SetText("5");
    object.SetActive(false);
    // Activating the object again does not resume the fade, so the one colour sent by SetText
    // stays the only one.
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(colors.size(), 1u);
    EXPECT_EQ(done, 0);
    fade.SetText("6"); // and a new text fades again
    Frames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(TextFadeFixture, ANewTextRestartsTheFade) {
    fade.SetText("1");
    fade.SetText("2");
    Frames(2);
    // Two fades running side by side would report twice; the second text replaces the first fade.
    EXPECT_EQ(done, 1);
}

TEST(TextColorAnimationTest, HiddenOnAwakeStartsAndRestartsTransparent) {
    engine::World world;
    std::vector<Color> colors;
    engine::GameObject& object = engine::GameObject::Create("Label");
    object.SetActive(false);
    auto& fade = object.AddComponent<TextColorAnimation>();
    fade.hideOnAwake = true;
    // The listener is attached before the object becomes active, because the transparent colour is
    // sent while it wakes.
    fade.onColorChange.AddListener([&colors](const Color& c) { colors.push_back(c); });
    object.SetActive(true);
    EXPECT_EQ(colors, (std::vector<Color>{Color::clear()}));
    fade.Restart();
    EXPECT_EQ(colors, (std::vector<Color>{Color::clear(), Color::clear()}));
    // Without hideOnAwake, Restart also brings an inactive object back.
    fade.hideOnAwake = false;
    object.SetActive(false);
    fade.Restart();
    EXPECT_TRUE(object.activeSelf());
}

} // namespace
