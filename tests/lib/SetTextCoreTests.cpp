/*
 * Exercises the text setters, which put a value through stringFormat and hand the result to a
 * plain label, a rich label or a string event. The fixture puts a label and its setter on one game
 * object, so showing or hiding that object affects both. The tests follow a value from SetText
 * through the rewriting of the format to the label, then cover formats that fail and the automatic
 * showing of the object.
 */
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "lib/BigValue.h"
#include "lib/SetTextEvent.h"
#include "lib/SetTextMeshPro.h"
#include "lib/SetTextUI.h"
#include "platform/RichText.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Members initialise in declaration order: the world must exist before objects are created, and
// the setter's initialiser uses label.
struct SetTextFixture : ::testing::Test {
    engine::World world;
    engine::Text& label = GameObject::Create("Label").AddComponent<engine::Text>();
    vyr::SetTextUI& setter = [this]() -> vyr::SetTextUI& {
        auto& added = label.gameObject().AddComponent<vyr::SetTextUI>();
        added.textUI = &label;
        return added;
    }();
};

TEST_F(SetTextFixture, TheFormatTable) {
    struct Row {
        const char* format;
        int value;
        const char* shown;
        // The format as the setter holds it after the call: SetText rewrites "[value]" to "{0}" in
        // stringFormat itself, so the tests compare the field as well as the label.
        const char* stored;
    };
    for (const Row& row : {
             Row{"{0}", 12, "12", "{0}"}, Row{"Wave [value]", 12, "Wave 12", "Wave {0}"},
             Row{"{[value]} left", 3, "3 left", "{0} left"}, Row{"[value]/[value]", 7, "7/7", "{0}/{0}"},
             Row{"{0:N0} coins", 12345, "12,345 coins", "{0:N0} coins"},
             Row{"{{[value]}}", 5, "{0}", "{{0}}"}, // "{[value]}" goes first: the outer braces escape
         }) {
        setter.stringFormat = row.format;
        setter.SetText(row.value);
        EXPECT_EQ(label.text(), row.shown) << row.format;
        EXPECT_EQ(setter.stringFormat, row.stored) << row.format;
    }
}

TEST_F(SetTextFixture, TextsFloatsAndObjectsAreTheFormatsArgumentToo) {
    // Only the inner "[value]" is the placeholder. The format becomes "[{0}]", and the outer
    // brackets stay as plain text.
    setter.stringFormat = "[[value]]";
    setter.SetText(std::string("Boss"));
    EXPECT_EQ(label.text(), "[Boss]");
    setter.stringFormat = "{0:F2}";
    setter.SetText(1.5f);
    EXPECT_EQ(label.text(), "1.50");
    setter.stringFormat = "x{0}";
    // The BigValue arrives in its own short notation, 2500 as "2.50K", before the "x" is put in
    // front.
    setter.SetText(vyr::BigValue(2500.0));
    EXPECT_EQ(label.text(), "x2.50K");
}

TEST_F(SetTextFixture, AFormatThatCannotBeAppliedIsLoggedAndTheValueWritten) {
    vyrtest::LogCapture log;
    // Index 1 asks for a second argument, but a setter passes just one. The label then gets the
    // bare value, and the log names the format at fault.
    setter.stringFormat = "Wave {1}";
    EXPECT_NO_THROW(setter.SetText(12));
    EXPECT_EQ(label.text(), "12");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Wave {1}"));
    // An unclosed brace takes the same fallback, here with a string value.
    setter.stringFormat = "Broken {";
    EXPECT_NO_THROW(setter.SetText(std::string("text")));
    EXPECT_EQ(label.text(), "text");
}

TEST_F(SetTextFixture, SettingATextShowsTheSetterUnlessToldNot) {
    // The setter sits on the label's object, so hiding the label hides the setter too, and SetText
    // has to work while inactive.
    label.gameObject().SetActive(false);
    setter.SetText(1);
    EXPECT_TRUE(label.gameObject().activeSelf());
    label.gameObject().SetActive(false);
    setter.showOnSet = false;
    setter.SetText(2);
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_EQ(label.text(), "2") << "written all the same";
}

TEST(SetTextKinds, RichLabelsAndEventsReceiveTheText) {
    engine::World world;
    auto& rich = GameObject::Create("Price").AddComponent<platform::RichText>();
    auto& meshSetter = rich.gameObject().AddComponent<vyr::SetTextMeshPro>();
    meshSetter.textMesh = &rich;
    meshSetter.stringFormat = "{0} <sprite name=\"gem\">";
    meshSetter.SetText(20);
    meshSetter.SetColor(engine::Color::red());
    EXPECT_EQ(rich.text(), "20 <sprite name=\"gem\">");
    EXPECT_EQ(rich.color(), engine::Color::red());

    auto& eventSetter = GameObject::Create("Hook").AddComponent<vyr::SetTextEvent>();
    std::vector<std::string> texts;
    eventSetter.onTextChange.AddListener([&](const std::string& text) { texts.push_back(text); });
    int localizations = 0;
    eventSetter.onUpdateLocalization.AddListener([&] { ++localizations; });
    eventSetter.stringFormat = "Lv [value]";
    eventSetter.SetText(4);
    // Passes through to its own event and does not send the text again, which is why texts still
    // holds one entry.
    eventSetter.OnUpdateLocalization();
    EXPECT_EQ(texts, std::vector<std::string>{"Lv 4"});
    EXPECT_EQ(localizations, 1);
}

} // namespace
