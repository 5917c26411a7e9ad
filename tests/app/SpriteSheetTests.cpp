/*
 * Checks reading a sprite sheet from a content folder and registering its sprites as two separate
 * steps. One test takes the shipped content through both steps and looks the sprites up in the
 * engine's registry; the other writes small broken sheets and expects the reader to throw an error
 * that names the faulty field. The registry is static state shared by the tests of one process, so
 * the fixture empties it after each of them.
 */
#include "app/SpriteSheet.h"
#include "engine/SpriteRegistry.h"
#include "game/SettingsLoadError.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

struct SpriteSheetFixture : ::testing::Test {
    // Runs after a failed ASSERT too, so an aborted test leaves no sprites to the next.
    ~SpriteSheetFixture() override { engine::SpriteRegistry::Reset(); }
};

TEST_F(SpriteSheetFixture, TheShippedSheetRegistersItsSpritesWithTheirBorders) {
    vyr::SpriteSheet::Register(vyr::SpriteSheet::Read(VYR_CONTENT_DIR));
    ASSERT_TRUE(engine::SpriteRegistry::Contains("Panel"));
    EXPECT_TRUE(engine::SpriteRegistry::Get("Panel").HasBorder()) << "pages are sliced panels";
    EXPECT_TRUE(engine::SpriteRegistry::Contains("TopBar"));
}

TEST_F(SpriteSheetFixture, BadSpritesNameTheField) {
    struct Case {
        const char* sprite;
        const char* field;
    };
    // The bad sprite follows a good one, hence index 1 in each field. In the border case 6 + 6 =
    // 12 exceeds the width of 10, though each border alone would fit.
    const Case cases[] = {
        {R"({"id": ""})", "sprites[1].id"},
        {R"({"id": "a", "size": {"x": 0, "y": 10}})", "sprites[1].size"},
        {R"({"id": "a", "pixelsPerUnit": -1})", "sprites[1].pixelsPerUnit"},
        {R"({"id": "a", "size": {"x": 10, "y": 10}, "borderLeft": 6, "borderRight": 6})",
         "sprites[1].border"},
        {R"({"id": "a", "borderTop": -1})", "sprites[1].border"},
    };
    for (const Case& c : cases) {
        const vyrtest::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "settings");
        // The stream is a temporary: it closes at the end of this statement, so the sheet is on
        // disk before Read opens it.
        std::ofstream(folder.Path() / vyr::SpriteSheet::File)
            << R"({"sprites": [{"id": "fine"}, )" << c.sprite << "]}";
        try {
            vyr::SpriteSheet::Read(folder.Path());
            ADD_FAILURE() << "no error for " << c.sprite;
        } catch (const vyr::SettingsLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    // The good sprite stands before each bad one, so a reader that registered sprites as it went
    // would have left it here.
    EXPECT_FALSE(engine::SpriteRegistry::Contains("fine")) << "reading registers nothing";
}

} // namespace
