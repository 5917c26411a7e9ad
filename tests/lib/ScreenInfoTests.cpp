/*
 * Checks what the library derives from the screen: the aspect ratio class, an event for very tall
 * screens and the drag threshold in pixels. The tests set the static engine::Screen before the
 * components run, and reset it at the end so that no size or density reaches the next test. Rows
 * of screens and expected results drive each test.
 */
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "lib/DPIDragThreshold.h"
#include "lib/IPhoneXFix.h"
#include "lib/ScreenInfo.h"

#include <gtest/gtest.h>

namespace {

using Type = vyr::ScreenInfo::AspectRatioType;

TEST(ScreenInfo, TheRatioTable) {
    struct Row {
        int width;
        int height;
        Type type;
    };
    // The class is the one whose width / height is nearest, not an exact match. 1920 / 1080 is
    // 1.78, above each portrait ratio, so it lands on the largest, 4 / 5.
    for (const Row& row : {
             Row{1080, 1920, Type::Port_9x16},
             Row{1080, 2340, Type::Port_9x19_5},
             Row{1536, 2048, Type::Port_3x4},
             Row{1080, 2160, Type::Port_9x18_5}, // 0.5 is nearest to 0.4865
             Row{1080, 2280, Type::Port_9x19},
             Row{1440, 2160, Type::Port_2x3},
             Row{1600, 2000, Type::Port_4x5},
             Row{1920, 1080, Type::Port_4x5}, // landscape: the widest shape
             Row{0, 0, Type::None},
         }) {
        EXPECT_EQ(vyr::ScreenInfo::AspectRatioOf(row.width, row.height), row.type)
            << row.width << "x" << row.height;
    }
    engine::Screen::SetResolution(1536, 2048);
    EXPECT_EQ(vyr::ScreenInfo::AspectRatio(), Type::Port_3x4);
    engine::Screen::Reset();
    EXPECT_FALSE(vyr::ScreenInfo::HasNotch());
    EXPECT_FLOAT_EQ(vyr::ScreenInfo::Offset(0.5f, 0.75f), 0.25f);
}

TEST(IPhoneXFix, RaisesItsEventOnlyOnScreensTallerThanTheTrigger) {
    struct Row {
        int width;
        int height;
        bool raised;
    };
    // Height / width is 2.165, 2.0 and 2.15 in turn, so the trigger lies below 2.165 and 2.15
    // itself does not raise the event.
    for (const Row& row : {Row{1125, 2436, true}, Row{1080, 2160, false}, Row{1000, 2150, false}}) {
        engine::Screen::SetResolution(row.width, row.height);
        engine::World world;
        auto& fix = engine::GameObject::Create("Header").AddComponent<vyr::IPhoneXFix>();
        fix.setPosition = {0.0f, -80.0f, 0.0f};
        int raised = 0;
        fix.onARTrigger.AddListener([&](engine::Vector3 position) {
            EXPECT_EQ(position, engine::Vector3(0.0f, -80.0f, 0.0f));
            ++raised;
        });
        // The listener is added after the component, so the component is switched off and on to
        // run its enabling again with the listener in place.
        fix.SetEnabled(false);
        fix.SetEnabled(true);
        EXPECT_EQ(raised == 1, row.raised) << row.width << "x" << row.height;
    }
    engine::Screen::Reset();
}

TEST(DPIDragThreshold, ScalesTheBaseWithTheDensity) {
    struct Row {
        float dpi;
        int threshold;
    };
    // The rows fit 5 * dpi / 160 with 5 as the floor: 480 gives 15, 400 gives 12.5 and so 12,
    // while 100 and an unknown density of 0 stay at 5.
    for (const Row& row : {Row{480.0f, 15}, Row{100.0f, 5}, Row{0.0f, 5}, Row{400.0f, 12}}) {
        engine::Screen::SetDpi(row.dpi);
        engine::World world;
        auto& events = engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        auto& scaler = events.gameObject().AddComponent<vyr::DPIDragThreshold>();
        scaler.eventSystem = &events;
        world.Step(0.1f);
        EXPECT_EQ(events.pixelDragThreshold(), row.threshold) << row.dpi;
    }
    engine::Screen::Reset();
}

} // namespace
