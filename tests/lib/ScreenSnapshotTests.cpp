/*
 * Builds a small canvas by hand, drives its widgets through their public calls and compares the
 * whole tree with one expected text. The snapshot is taken after a frame has run, so it shows the
 * state that the label write, the fill and the click leave together. A change in layout, text,
 * fill or active state shows up as a difference in that text.
 */
#include "engine/HierarchySnapshot.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"
#include "lib/SmartButton.h"
#include "lib/UIFillbar.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

struct ScreenSnapshotFixture : ::testing::Test, vyrtest::UiTestScene {};

// A wave header built from the game's widgets, read back after a label write, a fill and a tap.
TEST_F(ScreenSnapshotFixture, AWaveHeaderAfterAnUpdate) {
    engine::Canvas& canvas = AddCanvas("TopUI");
    engine::RectTransform& header = AddRect(canvas.transform(), "WaveHeader", 0, 1800, 1080, 120);
    auto& waveLabel = AddRect(header, "Wave", 10, 10, 400, 100).gameObject().AddComponent<engine::Text>();
    auto& waveSetter = waveLabel.gameObject().AddComponent<vyr::SetTextUI>();
    waveSetter.textUI = &waveLabel;
    waveSetter.stringFormat = "Wave [value]";
    engine::Image& fill = AddImage(header, "Progress", 420, 40, 400, 40);
    fill.type = engine::Image::Type::Filled;
    auto& bar = fill.gameObject().AddComponent<vyr::UIFillbar>();
    bar.fill = &fill;
    // The fill amount is the value's place in this range: 12 of 0 to 30 gives the 0.40 in the
    // snapshot.
    bar.range = {0.0f, 30.0f};
    auto& boss = AddImage(header, "Boss", 880, 10, 180, 100).gameObject().AddComponent<vyr::SmartButton>();
    int fights = 0;
    boss.onClick.AddListener([&] {
        ++fights;
        boss.gameObject().SetActive(false);
    });

    waveSetter.SetText(12);
    bar.SetFill(12.0f);
    events.Click(boss.gameObject());
    Frame();

    EXPECT_EQ(fights, 1);
    // Rects are in canvas space: Wave sits at 10, 10 inside a header at 0, 1800, hence 10, 1810.
    // The inactive Boss is listed without its rect.
    EXPECT_EQ(engine::HierarchySnapshot::Of(canvas.gameObject()),
              "TopUI rect=(0.00, 0.00)-(1080.00, 1920.00)\n"
              "  WaveHeader rect=(0.00, 1800.00)-(1080.00, 1920.00)\n"
              "    Wave rect=(10.00, 1810.00)-(410.00, 1910.00) text=\"Wave 12\"\n"
              "    Progress rect=(420.00, 1840.00)-(820.00, 1880.00) image fill=0.40\n"
              "    Boss (inactive)\n");
}

} // namespace
