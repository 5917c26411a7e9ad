/*
 * Drives the event system from queued input to the handlers, buttons, toggles and input fields
 * that react to it. Presses, moves, releases, keys and text wait until Frame runs the input step,
 * so a test queues input, calls Frame and then looks at recorded lines, counters or states. Hit
 * tests such as TopAt need no frame and answer for the scene as it stands. Which object gets an
 * event depends on that hit test, on the groups and masks above the target, on the input gate and
 * on the handlers found from the target upwards.
 */
#include "engine/Canvas.h"
#include "engine/InputField.h"
#include "engine/RectMask2D.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "support/UiTestScene.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using Selection = engine::Selectable::SelectionState;

// Writes every pointer event it receives as "name.Event".
class PointerLog : public engine::MonoBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // The list is only referred to and belongs to the test. Several logs can share it, so the
    // order of events across objects shows as well.
    explicit PointerLog(std::vector<std::string>& lines) : lines_(lines) {}
    // Kept apart because the lines hold no numbers. It is the movement of the latest drag event,
    // not of the whole drag.
    Vector2 lastDelta;

    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(PointerEventData& data) override {
        lastDelta = data.delta;
        Add("Drag");
    }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }

private:
    void Add(const std::string& what) { lines_.push_back(Name() + "." + what); }
    std::vector<std::string>& lines_;
};

struct EventSystemFixture : ::testing::Test, vyrtest::UiTestScene {
    std::vector<std::string> lines;

    // Gives the name of the topmost hit, or "none" when the point hits nothing, so that a failed
    // check prints a readable name.
    std::string TopAt(float x, float y) const {
        GameObject* top = events.ObjectUnder({x, y});
        return top != nullptr ? top->Name() : "none";
    }
};

TEST_F(EventSystemFixture, PicksTheTopMostTargetAcrossSiblingsChildrenAndCanvases) {
    engine::Canvas& back = AddCanvas("Back");
    AddImage(back.transform(), "First", 0, 0, 400, 400);
    engine::Image& second = AddImage(back.transform(), "Second", 200, 200, 400, 400);
    // Children are placed from their parent's corner, so this one spans 200 to 300. The point
    // (300, 300) used below lies on its far edge, which still counts as a hit.
    AddImage(second.transform(), "SecondChild", 0, 0, 100, 100);
    // This image is the last sibling and fills the screen. If it took pointers it would win
    // everywhere on this canvas, and (900, 1800) would not give "none".
    AddImage(back.transform(), "NotATarget", 0, 0, 1080, 1920).raycastTarget = false;
    engine::Canvas& front = AddCanvas("Front", 5);
    AddImage(front.transform(), "Popup", 500, 500, 100, 100);
    // A nested canvas that sorts itself below everything else.
    engine::Image& under = AddImage(front.transform(), "Under", 0, 0, 50, 50);
    auto& nested = under.gameObject().AddComponent<engine::Canvas>();
    // Without its own sorting the nested canvas would be drawn with Front, above First. With -1 it
    // falls below Back, so First wins at (25, 25).
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(-1);

    EXPECT_EQ(TopAt(100, 100), "First");
    EXPECT_EQ(TopAt(300, 300), "SecondChild"); // over First and Second
    EXPECT_EQ(TopAt(350, 350), "Second");
    EXPECT_EQ(TopAt(550, 550), "Popup"); // the later canvas sorts higher
    EXPECT_EQ(TopAt(25, 25), "First");   // the nested canvas sorts lowest
    EXPECT_EQ(TopAt(900, 1800), "none");

    std::vector<engine::RaycastResult> hits;
    // The hits come topmost first, which is why Second, the parent, follows its child.
    events.RaycastAll({300, 300}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].gameObject->Name(), "Second");
    EXPECT_EQ(hits[2].gameObject->Name(), "First");
}

// Each rectangle is hit as its own turn places it: one seen edge-on is never hit, before or after flat ones,
// the flat ones around them are, and one turned in the screen's plane is hit inside its turned outline only.
TEST_F(EventSystemFixture, EachRectangleIsHitAsItsOwnTurnPlacesIt) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    // Centred on its place, so that the point the ray would meet on a flat plane lies inside it.
    const auto edgeOn = [&canvas](const char* name, float x, float y) {
        engine::RectTransform& rect =
            *engine::RectTransform::Of(AddImage(canvas.transform(), name, x, y, 400, 400).gameObject());
        rect.SetPivot({0.5f, 0.5f});
        // A quarter turn about the y axis leaves the rectangle with no visible width, so there is
        // nothing for a pointer to hit.
        rect.SetLocalRotation(engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    };
    edgeOn("EdgeOnFirst", 100, 100);
    AddImage(canvas.transform(), "Floor", 0, 0, 1080, 1920);
    AddImage(canvas.transform(), "Flat", 200, 200, 400, 400);
    // This one comes after Flat and is centred on (300, 300), so a hit test that used a flat plane
    // for it would return it there.
    edgeOn("EdgeOnAfter", 300, 300);
    AddImage(canvas.transform(), "Diamond", 600, 600, 200, 200)
        .transform()
        .SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, 45.0f}));
    AddImage(canvas.transform(), "FlatAfter", 900, 0, 100, 100);

    EXPECT_EQ(TopAt(100, 100), "Floor");
    EXPECT_EQ(TopAt(300, 300), "Flat");
    EXPECT_EQ(TopAt(600, 700), "Diamond");
    // Turned back by 45 degrees, the offset (180, 20) from the pivot has a height of (20 - 180) *
    // 0.707, about -113, which is below the square's lower edge.
    EXPECT_EQ(TopAt(780, 620), "Floor") << "inside its square before the turn, outside after it";
    EXPECT_EQ(TopAt(950, 50), "FlatAfter");
}

TEST_F(EventSystemFixture, GroupsHiddenObjectsAndAlphaTestsLetPointersThrough) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    AddImage(canvas.transform(), "Floor", 0, 0, 1080, 1920);
    engine::Image& glass = AddImage(canvas.transform(), "Glass", 0, 0, 200, 200);
    glass.sprite = "glass";
    // The alpha of 0.2 is under the threshold of 0.5 set next, so the pointer goes through to the
    // floor. At 0.8 the same image is hit.
    glass.SetColor({1, 1, 1, 0.2f});
    glass.alphaHitTestMinimumThreshold = 0.5f;
    engine::Image& grouped = AddImage(canvas.transform(), "Grouped", 300, 0, 200, 200);
    auto& group = grouped.gameObject().AddComponent<engine::CanvasGroup>();
    engine::Image& hidden = AddImage(canvas.transform(), "Hidden", 600, 0, 200, 200);

    EXPECT_EQ(TopAt(100, 100), "Floor");
    glass.SetColor({1, 1, 1, 0.8f});
    EXPECT_EQ(TopAt(100, 100), "Glass");
    EXPECT_EQ(TopAt(400, 100), "Grouped");
    // The change counts for the very next hit test, with no frame in between.
    group.blocksRaycasts = false;
    EXPECT_EQ(TopAt(400, 100), "Floor");
    EXPECT_EQ(TopAt(700, 100), "Hidden");
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(TopAt(700, 100), "Floor");
}

// What a graphic keeps about the canvases and groups above it follows groups switched on and off, objects
// moved under another parent, and groups and canvases added later.
TEST_F(EventSystemFixture, AGroupAboveAButtonGatesItsHitsAsItIsSwitchedMovedAndAdded) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    AddImage(canvas.transform(), "Floor", 0, 0, 1080, 1920);
    engine::RectTransform& panel = AddRect(canvas.transform(), "Panel", 0, 0, 1080, 1920);
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    engine::Button& button = AddButton(panel, "Button", 100, 100, 200, 200);
    // Other is a later sibling over the same area but has no graphic, so it catches no pointer
    // itself.
    engine::Transform& other = AddRect(canvas.transform(), "Other", 0, 0, 1080, 1920);

    EXPECT_EQ(TopAt(150, 150), "Floor");
    group.SetEnabled(false);
    EXPECT_EQ(TopAt(150, 150), "Button");
    group.SetEnabled(true);
    EXPECT_EQ(TopAt(150, 150), "Floor");
    // Panel and Other cover the same rectangle, so the button stays under (150, 150) and only the
    // group above it changes.
    button.transform().SetParent(&other, false);
    EXPECT_EQ(TopAt(150, 150), "Button");
    button.transform().SetParent(&panel, false);
    EXPECT_EQ(TopAt(150, 150), "Floor");
    // A group of its own that ignores the ones above lets it be hit again.
    auto& own = button.gameObject().AddComponent<engine::CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_EQ(TopAt(150, 150), "Button");
    // Switched off, the group no longer shields the button, and the panel's group counts again.
    own.SetEnabled(false);
    EXPECT_EQ(TopAt(150, 150), "Floor");
    // With this group gone and the panel's one open, groups play no part in the checks that
    // follow, which are about canvases.
    engine::Object::DestroyImmediate(&own);
    group.blocksRaycasts = true;
    EXPECT_EQ(TopAt(150, 150), "Button");

    // A canvas added on the panel sorts what is below it; switched off, the root canvas draws it again.
    auto& raised = panel.gameObject().AddComponent<engine::Canvas>();
    raised.SetOverrideSorting(true);
    raised.SetSortingOrder(-1);
    // Cover hides the button in two ways: by canvas order while the raised canvas is on, and as a
    // later sibling while it is off. The hit is the same both times, so the checks also ask the
    // image for its canvas.
    AddImage(canvas.transform(), "Cover", 0, 0, 1080, 1920);
    EXPECT_EQ(TopAt(150, 150), "Cover");
    EXPECT_EQ(button.GetComponent<engine::Image>()->canvas(), &raised);
    raised.SetEnabled(false);
    EXPECT_EQ(TopAt(150, 150), "Cover");
    EXPECT_EQ(button.GetComponent<engine::Image>()->canvas(), &canvas);
    raised.SetEnabled(true);
    raised.SetSortingOrder(1);
    EXPECT_EQ(TopAt(150, 150), "Button");
}

TEST_F(EventSystemFixture, MasksClipHitsToTheirRectangles) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    AddImage(canvas.transform(), "Floor", 0, 0, 1080, 1920);
    engine::RectTransform& viewport = AddRect(canvas.transform(), "Viewport", 100, 100, 200, 200);
    auto& mask = viewport.gameObject().AddComponent<engine::RectMask2D>();
    // The outer mask spans 100 to 300 and this one 150 to 450, so their overlap runs from 150 to
    // 300. The content spans 50 to 650 and would be hit at all three points if nothing were
    // clipped.
    engine::RectTransform& inner = AddRect(viewport, "Inner", 50, 50, 300, 300);
    inner.gameObject().AddComponent<engine::RectMask2D>();
    AddImage(inner, "Content", -100, -100, 600, 600);

    EXPECT_EQ(TopAt(200, 200), "Content"); // inside both masks
    EXPECT_EQ(TopAt(120, 120), "Floor");   // inside the outer mask, outside the inner one
    EXPECT_EQ(TopAt(400, 400), "Floor");   // inside the inner mask, outside the outer one
    engine::Vector3 min;
    engine::Vector3 max;
    ASSERT_TRUE(engine::RectMask2D::ClipCorners(inner.gameObject(), min, max));
    EXPECT_EQ(engine::Vector2(min.x, min.y), engine::Vector2(150, 150));
    EXPECT_EQ(engine::Vector2(max.x, max.y), engine::Vector2(300, 300));
    mask.SetEnabled(false);
    // The point (400, 400) is still inside the inner mask, which goes on clipping.
    EXPECT_EQ(TopAt(400, 400), "Content") << "a disabled mask clips nothing";
}

TEST_F(EventSystemFixture, TheBackKeyIsDownForTheFrameThatHandledIt) {
    events.PressBackKey();
    EXPECT_FALSE(events.backKeyDown()) << "queued until the input step";
    Frame();
    EXPECT_TRUE(events.backKeyDown());
    EXPECT_EQ(events.PointerData(0), nullptr) << "the back key is no pointer";
    // A frame without a new press is enough to clear the key, so nothing has to release it.
    Frame();
    EXPECT_FALSE(events.backKeyDown());
}

// The first touch as the frame left it: "began", "moved", "held", "ended", "cancelled" or "none", with
// its finger.
std::string FirstTouch(const engine::EventSystem& events) {
    engine::Touch touch;
    if (!events.GetFirstTouch(touch)) {
        return "none";
    }
    // The phase is used as an index, so the names must stand in the same order as the phases in
    // the enum.
    static const char* const names[] = {"began", "moved", "held", "ended", "cancelled"};
    return std::string(names[static_cast<int>(touch.phase)]) + " " + std::to_string(touch.fingerId);
}

TEST_F(EventSystemFixture, TheFirstTouchLivesFromItsPressToTheFrameItLifts) {
    bool open = true;
    events.SetInputGate([&] { return open; });
    // Each entry queues its input, runs one frame and names the touch expected after it. The
    // entries build on each other: a finger put down in one is still down in the next, so they
    // cannot be reordered.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[] {}, "none"},
        {[&] {
             events.Press({10, 10}, 3);
         },
         "began 3"},
        {[] {}, "held 3"},
        {[&] {
             events.MoveTo({20, 10}, 3);
         },
         "moved 3"},
        {[&] {
             // A second finger does not take over while the first is down, and lifting it two
             // steps on leaves finger 3 untouched.
             events.Press({50, 50}, 4);
         },
         "held 3"},
        {[&] { events.Release(4); }, "held 3"},
        {[&] { events.Release(3); }, "ended 3"},
        {[] {}, "none"},
        {[&] {
             // Movement without a press is hovering and makes no touch.
             events.MoveTo({30, 30}, 0);
         },
         "none"},
        {[&] {
             events.Press({30, 30}, 0);
             // The press and the move fall into one frame, and the frame reports the beginning
             // rather than the movement.
             events.MoveTo({40, 30}, 0);
         },
         "began 0"},
        {[&] {
             // The gate closes while the finger is down, so its lift ends the touch as cancelled
             // instead of ended.
             open = false;
             events.Release(0);
         },
         "cancelled 0"},
        {[&] {
             // A press behind a closed gate starts no touch at all.
             events.Press({30, 30}, 1);
         },
         "none"},
        {[&] {
             open = true;
             events.Press({30, 30}, 2);
             // Down and up within one frame still shows as a touch, already ended.
             events.Release(2);
         },
         "ended 2"},
    };
    for (const auto& [input, expected] : steps) {
        input();
        Frame();
        EXPECT_EQ(FirstTouch(events), expected);
    }
    // No frame has run since the last step, so the lifted finger can still be read along with its
    // position.
    engine::Touch touch;
    ASSERT_TRUE(events.GetFirstTouch(touch));
    EXPECT_EQ(touch.position, Vector2(30, 30));
}

TEST_F(EventSystemFixture, AClickRunsPressReleaseAndClickOnTheTargetAndItsParents) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::RectTransform& panel = AddRect(canvas.transform(), "Panel", 0, 0, 1080, 1920);
    panel.gameObject().AddComponent<PointerLog>(lines);
    // The icon is what the pointer hits, but it has no handler yet, so the events go up to the
    // panel.
    engine::Image& icon = AddImage(panel, "Icon", 100, 100, 100, 100);

    events.Click({150, 150});
    EXPECT_TRUE(lines.empty()) << "input waits for the next frame";
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click",
                                               "Panel.Exit"}));

    lines.clear();
    icon.gameObject().AddComponent<PointerLog>(lines);
    events.Click(icon.gameObject());
    Frame();
    // Enter and Exit reach the icon and the panel, innermost first. Down, Up and Click stop at the
    // nearest handler, so the panel gets none of them now.
    EXPECT_EQ(lines, (std::vector<std::string>{"Icon.Enter", "Panel.Enter", "Icon.Down", "Icon.Up",
                                               "Icon.Click", "Icon.Exit", "Panel.Exit"}));
}

// Counts clicks through a handler that is not its first base.
class ClickCount : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    // With MonoBehaviour as the first base, the handler part generally has a different address
    // from the component, so a handler pointer must come from a real conversion.
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// What a component is as each handler is kept with the component: one destroyed and another added in its
// place gets exactly the events the new one handles, and a switched-off one none.
TEST_F(EventSystemFixture, AReplacedHandlerGetsOnlyTheEventsItHandles) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Image& icon = AddImage(canvas.transform(), "Icon", 100, 100, 100, 100);
    auto& log = icon.gameObject().AddComponent<PointerLog>(lines);
    events.Click(icon.gameObject());
    Frame();
    // Enter, Down, Up, Click and Exit make five.
    ASSERT_EQ(lines.size(), 5u);

    lines.clear();
    engine::Object::DestroyImmediate(&log);
    // This component handles clicks alone. If the object still counted as handling what the
    // destroyed log did, the other events would go to the wrong component.
    auto& counter = icon.gameObject().AddComponent<ClickCount>();
    events.Click(icon.gameObject());
    Frame();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(counter.clicks, 1);

    // The disabled counter stays on the object beside the new log, so the click has to pass over
    // it and reach the log.
    counter.SetEnabled(false);
    icon.gameObject().AddComponent<PointerLog>(lines);
    events.Click(icon.gameObject());
    Frame();
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Icon.Enter", "Icon.Down", "Icon.Up", "Icon.Click", "Icon.Exit"}));
}

class RoundButton final : public engine::Button {};

// A search for buttons finds the button classes built on it too, and no other control.
TEST_F(EventSystemFixture, ButtonSearchesFindButtonsOfEveryKindAndNothingElse) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Button& plain = AddButton(canvas.transform(), "Plain", 0, 0, 100, 100);
    engine::Image& icon = AddImage(canvas.transform(), "Round", 200, 0, 100, 100);
    RoundButton& round = icon.gameObject().AddComponent<RoundButton>();
    // A toggle beside the round button, and one alone on Other, check that a control which is a
    // Selectable but no Button is not taken for one.
    icon.gameObject().AddComponent<engine::Toggle>();
    engine::Image& other = AddImage(canvas.transform(), "Other", 400, 0, 100, 100);
    other.gameObject().AddComponent<engine::Toggle>();

    EXPECT_EQ(icon.gameObject().GetComponent<engine::Button>(), &round);
    EXPECT_EQ(other.gameObject().GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(other.gameObject().GetComponent<engine::Selectable>(), nullptr);
    EXPECT_EQ(canvas.gameObject().GetComponentsInChildren<engine::Button>(),
              (std::vector<engine::Button*>{&plain, &round}));
}

// A press that lands on nothing gives no click wherever it lifts; a finger that moved onto a target still
// leaves it when it lifts, and a pointer down again afterwards starts afresh.
TEST_F(EventSystemFixture, APressOnNothingClicksNothingWhereverItLifts) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Button& button = AddButton(canvas.transform(), "Button", 100, 100, 200, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.gameObject().AddComponent<PointerLog>(lines);

    events.Press({900, 900});
    events.Release();
    Frame();
    EXPECT_TRUE(lines.empty());
    // A lifted finger hovers over nothing, unlike a pointer that merely moved.
    EXPECT_FALSE(events.IsPointerOverGameObject());

    events.Press({900, 900});
    events.MoveTo({150, 150});
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 0);
    // Moving onto the button gives it an Enter, and lifting gives it an Exit. Down, Up and Click
    // are missing because the press did not land on it.
    EXPECT_EQ(lines, (std::vector<std::string>{"Button.Enter", "Button.Exit"}));
    EXPECT_FALSE(events.IsPointerOverGameObject());
    // Lifting the finger also drops its pointer data, so the click below starts with a fresh
    // press.
    EXPECT_EQ(events.PointerData(0), nullptr);

    lines.clear();
    events.Click({150, 150});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Click",
                                               "Button.Exit"}));
}

TEST_F(EventSystemFixture, AClosedGateHoldsBackPressesAndReleasesButNotMoves) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Button& button = AddButton(canvas.transform(), "Button", 100, 100, 200, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.gameObject().AddComponent<PointerLog>(lines);
    bool open = false;
    // The gate is a function asked as input arrives, so changing the local flag is enough to open
    // or close it.
    events.SetInputGate([&] { return open; });

    events.Press({150, 150});
    events.MoveTo({160, 150});
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 0);
    // There is no Exit either: the release was held back, so the pointer still counts as over the
    // button.
    EXPECT_EQ(lines, (std::vector<std::string>{"Button.Enter"})) << "a blocked pointer still hovers";

    open = true;
    lines.clear();
    events.Click({150, 150});
    Frame();
    EXPECT_EQ(clicks, 1);

    // A press that started before the gate closed never gets its release.
    events.Press({150, 150});
    Frame();
    open = false;
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    open = true;
    // The earlier press never got its release. This click must count as a new one all the same,
    // bringing the total to 2 and not 3.
    events.Click({150, 150});
    Frame();
    EXPECT_EQ(clicks, 2);
}

// A tap that begins during a block and ends after it: the press was never seen, so neither is the tap.
TEST_F(EventSystemFixture, ATapAcrossTheEndOfABlockIsNeitherAPressNorAClick) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Button& button = AddButton(canvas.transform(), "Button", 100, 100, 200, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.gameObject().AddComponent<PointerLog>(lines);
    bool open = false;
    events.SetInputGate([&] { return open; });
    events.Press({150, 150});
    Frame();
    open = true;
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 0);
    // Just Down and Click are ruled out. The pointer may still hover, so the list is not expected
    // to be empty.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Button.Down"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Button.Click"), 0);
}

TEST_F(EventSystemFixture, DragsBeginOnlyBeyondTheThresholdAndTakeTheClickAway) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::RectTransform& list = AddRect(canvas.transform(), "List", 0, 0, 1080, 1920);
    list.gameObject().AddComponent<engine::Image>();
    // The log sits on the list and not on the item, because a drag goes to the nearest object
    // upwards that handles drags.
    auto& dragLog = list.gameObject().AddComponent<PointerLog>(lines);
    engine::Button& item = AddButton(list, "Item", 100, 100, 200, 200);
    int clicks = 0;
    item.onClick.AddListener([&] { ++clicks; });
    events.SetPixelDragThreshold(15);

    events.Press({150, 150});
    events.MoveTo({160, 150}); // 10 px: no drag yet
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "List.BeginDrag"), 0);

    lines.clear();
    events.Press({150, 150});
    Frame();
    EXPECT_EQ(item.currentSelectionState(), Selection::Pressed);
    // From 150 to 170 is 20 pixels, past the threshold of 15, so the list starts its drag and the
    // item loses its press.
    events.MoveTo({170, 150});
    Frame();
    events.MoveTo({170, 180});
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 1) << "a drag of the list is no click on the item";
    // Each of the two moves gives one Drag, the first right after BeginDrag. There is no
    // List.Down, since the button took the press before it could reach the list.
    EXPECT_EQ(lines, (std::vector<std::string>{"List.Enter", "List.BeginDrag", "List.Drag", "List.Drag",
                                               "List.EndDrag", "List.Exit"}));
    // The last move went from (170, 150) to (170, 180), so the delta covers that step alone and
    // not the 20 pixels before it.
    EXPECT_EQ(dragLog.lastDelta, Vector2(0.0f, 30.0f));
    EXPECT_EQ(item.currentSelectionState(), Selection::Normal);
}

TEST_F(EventSystemFixture, ButtonsAndTogglesFollowInteractableAndTheirStates) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Button& button = AddButton(canvas.transform(), "Button", 0, 0, 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto* graphic = button.targetGraphic.get();
    ASSERT_NE(graphic, nullptr);

    events.Press({50, 50});
    Frame();
    EXPECT_EQ(button.currentSelectionState(), Selection::Pressed);
    EXPECT_EQ(graphic->tint(), button.colors.pressedColor);
    events.Release();
    Frame();
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    // The tint follows at once, without a frame, while the pressed state above needed one to
    // handle its input.
    EXPECT_EQ(graphic->tint(), button.colors.disabledColor);
    events.Click({50, 50});
    Frame();
    EXPECT_EQ(clicks, 1);

    engine::Image& box = AddImage(canvas.transform(), "Toggle", 200, 0, 100, 100);
    auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    events.Click({250, 50});
    Frame();
    // A new toggle starts out on, so the first click switches it off and records the single false.
    EXPECT_FALSE(toggle.isOn());
    // Sets the toggle back on without telling the listeners. The next click is refused by the
    // group, so neither step adds to the changes.
    toggle.SetIsOnWithoutNotify(true);
    auto& group = box.gameObject().AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    events.Click({250, 50});
    Frame();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
}

// A click selects the field; what is typed then goes into it and the erase key takes whole characters;
// typing without a selected field goes nowhere.
TEST_F(EventSystemFixture, AClickedInputFieldTakesTheTypingAndShowsItAsTyped) {
    engine::Canvas& canvas = AddCanvas("Canvas");
    engine::Image& box = AddImage(canvas.transform(), "Name", 0, 0, 400, 100);
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    auto& shown = engine::RectTransform::Create("Shown", &box.transform()).AddComponent<engine::Text>();
    // Keeps the text from being hit, so the click lands on the box that carries the field.
    shown.raycastTarget = false;
    field.textComponent = shown;
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });

    events.TypeText("lost");
    Frame();
    EXPECT_EQ(field.text(), "") << "nothing is selected yet";
    // The click and the typing wait in the same queue and are handled in order, so the field is
    // selected by the time the text arrives.
    events.Click({50, 50});
    events.TypeText("J\xC3\xB6");
    events.TypeText("<b>");
    Frame();
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.text(), "J\xC3\xB6<b>");
    EXPECT_EQ(field.textComponent->text(), "J\xC3\xB6<b>");
    EXPECT_EQ(field.textComponent->PlainText(), "J\xC3\xB6<b>") << "shown as typed, no markup";
    // The three erasures run in one frame but take one character each, so each reports its own
    // change: "<b" and "<" are seen on the way.
    for (int i = 0; i < 3; ++i) {
        events.DeleteBackward();
    }
    Frame();
    EXPECT_EQ(field.text(), "J\xC3\xB6") << "three characters erased";
    events.DeleteBackward();
    Frame();
    EXPECT_EQ(field.text(), "J") << "the two-byte letter goes whole";
    // Each piece of typed text is one change, however many characters it has. The text typed
    // before the click appears nowhere, so it was dropped and not saved for later.
    EXPECT_EQ(changes, (std::vector<std::string>{"J\xC3\xB6", "J\xC3\xB6<b>", "J\xC3\xB6<b", "J\xC3\xB6<",
                                                 "J\xC3\xB6", "J"}));

    field.characterLimit = 3;
    // The field holds "J", so two of the three letters fit. The result is 3 characters but 5
    // bytes, which shows that the limit counts characters.
    events.TypeText("\xC3\xB6\xC3\xB6\xC3\xB6");
    Frame();
    EXPECT_EQ(field.text(), "J\xC3\xB6\xC3\xB6") << "cut at three characters";
}

} // namespace
