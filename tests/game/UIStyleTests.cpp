#include "game/SettingsLoadError.h"
#include "game/UIStyle.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::UIStyle;

// The game's own style file: every size of its scale at or above its minimum, which a phone can show.
TEST(UIStyleTest, TheContentStyleKeepsEverySizeReadable) {
    const UIStyle::Description style = UIStyle::Read(VYR_CONTENT_DIR);
    const UIStyle::TypeScale& scale = style.typeScale;
    EXPECT_EQ(scale.minimum, 28) << "14 pixels on a 540 x 960 screen";
    for (const int size : {scale.title, scale.heading, scale.body, scale.small}) {
        EXPECT_GE(size, scale.minimum);
    }
    EXPECT_GT(style.palette.page.a, 0.99f) << "pages are opaque";
    EXPECT_EQ(UIStyle::AtLeastMinimum(10), UIStyle::Current().typeScale.minimum);
    EXPECT_EQ(UIStyle::AtLeastMinimum(90), 90);
}

// A scale that would draw text too small to read stops the start-up, naming the field.
TEST(UIStyleTest, ASizeBelowTheMinimumIsRefusedByName) {
    const struct {
        const char* scale;
        const char* field;
    } cases[] = {{R"({"minimum": 28, "small": 20})", "typeScale.small"},
                 {R"({"minimum": 28, "title": 27})", "typeScale.title"},
                 {R"({"minimum": 0})", "typeScale.minimum"},
                 {R"({"minimum": -4, "body": 40})", "typeScale.minimum"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const vyrtest::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "layout");
        std::ofstream(folder.Path() / UIStyle::File) << R"({"typeScale": )" << c.scale << "}";
        try {
            UIStyle::Read(folder.Path());
            ADD_FAILURE() << "accepted";
        } catch (const vyr::SettingsLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

} // namespace
