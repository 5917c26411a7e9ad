/*
 * Drives UILayout, which reads a JSON layout, checks it against an object tree and writes
 * rectangles, images and texts into that tree. The first tests look at the scale arithmetic and
 * the field names in the shipped content. The scene test then starts the real game scene at four
 * resolutions, and the last two feed small JSON layouts from a temporary folder to a hand-built
 * canvas. Screen resolution is shared by the whole process, so the tests that change it reset it
 * at their end, after their world is gone.
 */
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/SpriteSheet.h"
#include "app/UIController.h"
#include "app/UILayout.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/SettingsLoadError.h"
#include "lib/JsonRecordReader.h"
#include "support/TempFolder.h"
#include "support/UnknownFields.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vector2;

// Lower-left and upper-right corners on the screen (an overlay canvas: world = pixels).
struct ScreenRect {
    Vector2 min;
    Vector2 max;
};

// Takes two opposite corners out of the four: index 0 is the lower left and index 2 the upper
// right. The transform must belong to an object with a RectTransform, because the result of Of is
// used without a check.
ScreenRect RectOf(const engine::Transform& transform) {
    std::array<engine::Vector3, 4> corners;
    engine::RectTransform::Of(transform.gameObject())->GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

TEST(UILayout, TheCanvasScalesSoThatTheReferenceFitsTheScreen) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The smaller of the two ratios wins. For 1080 x 2400 they are 1 and 1.25, giving 1; for 1536
    // x 2048 they are about 1.42 and 1.07, so the height decides. A zero width would give a scale
    // of 0, and the expected answer is 1 instead.
    const Case cases[] = {{1080, 1920, 1.0f},
                          {540, 960, 0.5f},
                          {1080, 2400, 1.0f},
                          {1536, 2048, 2048.0f / 1920},
                          {0, 1920, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(vyr::UILayout::ScaleFor({1080, 1920}, c.width, c.height), c.scale)
            << c.width << " x " << c.height;
    }
    // A zero in the reference would mean dividing by zero, so this too falls back to 1.
    EXPECT_FLOAT_EQ(vyr::UILayout::ScaleFor({0, 1920}, 1080, 1920), 1.0f);
}

// A misspelt key in the content files would show up by name in the returned list, so an empty list
// means that each key matches a field of the description.
TEST(UILayout, TheShippedLayoutAndSpritesNameOnlyKnownFields) {
    const std::filesystem::path content(VYR_CONTENT_DIR);
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::UILayout::Description>(
                  vyr::JsonRecordReader::ParseFile(content / vyr::MainGameScene::LayoutFile)),
              std::vector<std::string>{});
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::SpriteSheet::Description>(
                  vyr::JsonRecordReader::ParseFile(content / vyr::SpriteSheet::File)),
              std::vector<std::string>{});
}

TEST(UILayout, TheGameSceneKeepsItsBarsAtTheScreensEdgesOnEveryAspectRatio) {
    for (const auto& [width, height] :
         {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        // Declared outside the world's scope, so the folder that holds the preferences and saved
        // data outlives the world that uses it.
        const vyrtest::TempFolder folder;
        // Services outlive a single world, so they are reset before each resolution and again
        // after it; otherwise one pass could see state left by the one before.
        vyrtest::AppWorld::ResetServices();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::PlayerPrefs::Open(folder.Path().string());
        // Set before the scene loads, since the layout's scale is worked out from the screen size.
        engine::Screen::SetResolution(width, height);
        {
            engine::World world;
            vyr::MainGameScene::Register(world.Scenes(), 1);
            vyr::AppControllerScene::Register(world.Scenes(), 2);
            world.Scenes().LoadScene(1);
            // Half a second of game time lets the scene load and the controller start; the
            // assertion below stops the test if that was not enough.
            for (int i = 0; i < 5; ++i) {
                world.Step(0.1f);
            }
            const vyr::GameController* game = vyr::BaseGameController::gameController.get();
            ASSERT_TRUE(game != nullptr && game->IsStarted());
            const engine::Transform& ui = game->uiController->transform();
            const auto w = static_cast<float>(width);
            const auto h = static_cast<float>(height);
            const ScreenRect top = RectOf(*ui.Find("InGameMenu/TopUI"));
            const ScreenRect bottom = RectOf(*ui.Find("InGameMenu/BottomGUI"));
            const ScreenRect level = RectOf(*ui.Find("InGameMenu/TopUI/WorldMap/Level"));
            const std::string screen = std::to_string(width) + " x " + std::to_string(height);
            // The edges are compared exactly, with no tolerance: a bar that is off by a fraction
            // of a pixel would leave a gap at the border.
            EXPECT_EQ(top.min.x, 0.0f) << screen;
            EXPECT_EQ(Vector2(top.max.x, top.max.y), Vector2(w, h))
                << screen << ": the top bar spans the top";
            EXPECT_EQ(Vector2(bottom.min.x, bottom.min.y), Vector2(0, 0)) << screen;
            EXPECT_EQ(bottom.max.x, w) << screen;
            EXPECT_GT(top.min.y, bottom.max.y) << screen << ": the battlefield between them";
            EXPECT_TRUE(level.min.x >= top.min.x && level.max.x <= top.max.x && level.min.y >= top.min.y &&
                        level.max.y <= top.max.y)
                << screen << ": the level label on the top bar";
            const float scale = vyr::UILayout::ScaleFor({1080, 1920}, width, height);
            // The bar is 240 units high in the reference, so 120 pixels at 540 x 960 and 256 at
            // 1536 x 2048. The tolerance absorbs float rounding in the subtraction.
            EXPECT_NEAR(top.max.y - top.min.y, 240 * scale, 1e-3) << screen << ": the bar's height scales";
            const auto* label =
                ui.Find("InGameMenu/TopUI/WorldMap/Level")->gameObject().GetComponent<engine::Text>();
            EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
            // Sent while the world still exists, so its objects can react to the quit before the
            // scope destroys them.
            world.SendApplicationQuit();
        }
        vyrtest::AppWorld::ResetServices();
    }
    engine::Screen::Reset();
}

struct LayoutFolder {
    vyrtest::TempFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // can be read straight away. Calling this again replaces the contents.
    void Write(const std::string& json) const {
        std::filesystem::create_directories(folder.Path() / "layout");
        std::ofstream(folder.Path() / "layout/Test.json") << json;
    }
};

TEST(UILayout, BadLayoutsNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Indices in the messages count from zero: in the first case placements[0] resolves to Panel
    // and placements[1] is the entry that fails. The alignment case asks only for the word, not
    // for the full field path.
    const Case cases[] = {
        {R"({"placements": [{"path": "Panel"}, {"path": "Panel/Missing"}]})", "field 'placements[1].path'"},
        {R"({"images": [{"path": "Plain"}]})", "field 'images[0].path'"}, // no rectangle
        {R"({"texts": [{"path": "Panel", "fontSize": 0}]})", "field 'texts[0].fontSize'"},
        {R"({"texts": [{"path": "Panel", "alignment": "Centre"}]})", "alignment"},
        {R"({"referenceResolution": {"x": 0, "y": 1920}})", "field 'referenceResolution'"},
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::GameObject& canvas = engine::RectTransform::Create("Canvas");
        engine::RectTransform::Create("Panel", &canvas.transform());
        // Made without a rectangle, unlike Panel, so that the path is found but cannot carry an
        // image.
        engine::GameObject::Create("Plain", &canvas.transform());
        const LayoutFolder layout;
        layout.Write(c.json);
        // Either Read or Check may throw; the test accepts both, as long as the message names the
        // field and the file.
        try {
            vyr::UILayout::Check(vyr::UILayout::Read(layout.folder.Path(), "layout/Test.json"),
                                 canvas.transform(), "layout/Test.json");
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const vyr::SettingsLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("layout/Test.json"), std::string::npos) << e.what();
        }
    }
}

TEST(UILayout, ApplyPlacesRectanglesAndStylesOrAddsImagesAndTexts) {
    engine::Screen::SetResolution(540, 960);
    {
        engine::World world;
        engine::GameObject& root = engine::RectTransform::Create("Canvas");
        auto& canvas = root.AddComponent<engine::Canvas>();
        engine::GameObject& panel = engine::RectTransform::Create("Panel", &root.transform());
        // Added before the layout is applied, to show that an image already there is reused. Label
        // gets no Text, which covers the other path, where the component is created.
        auto& own = panel.AddComponent<engine::Image>();
        engine::RectTransform::Create("Label", &panel.transform());
        const LayoutFolder layout;
        layout.Write(R"({
          "placements": [{"path": "Panel", "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                          "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": -40, "y": 200},
                          "anchoredPosition": {"x": 0, "y": -20}}],
          "images": [{"path": "Panel", "sprite": "Panel", "color": {"r": 1, "g": 0, "b": 0, "a": 1},
                      "type": "Sliced", "raycastTarget": false}],
          "texts": [{"path": "Panel/Label", "fontSize": 60, "alignment": "LowerRight", "text": "Hello"}]
        })");
        vyr::UILayout::Apply(vyr::UILayout::Read(layout.folder.Path(), "layout/Test.json"), canvas);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
        const ScreenRect rect = RectOf(panel.transform());
        // The canvas is 1080 x 1920 in its own units, drawn at half size.
        EXPECT_EQ(rect.min, Vector2(10, 960 - 110));
        EXPECT_EQ(rect.max, Vector2(530, 950));
        // Compares addresses, so a second image added next to the first, or one that replaced it,
        // would not pass unnoticed.
        EXPECT_EQ(panel.GetComponent<engine::Image>(), &own) << "the object's own image is styled";
        EXPECT_EQ(own.sprite, "Panel");
        EXPECT_EQ(own.type, engine::Image::Type::Sliced);
        EXPECT_FALSE(own.raycastTarget);
        const auto* text = panel.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << "a text is added";
        EXPECT_EQ(text->text(), "Hello");
        EXPECT_EQ(text->fontSize, 60);
        EXPECT_EQ(text->alignment, engine::TextAnchor::LowerRight);
    }
    engine::Screen::Reset();
}

} // namespace
