/*
 * Checks when a UI script is told that its rectangle changed size. Each test changes a panel or
 * its child through the setters and reads the counters of the probes attached to both.
 */
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIBehaviour.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using engine::RectTransform;

class SizeProbe : public engine::UIBehaviour {
public:
    int notices = 0;
    engine::Vector2 seenSize;
    void OnRectTransformDimensionsChange() override {
        ++notices;
        // Measured inside the notice, so the new size must already be in place when the hook runs.
        seenSize = RectTransform::Of(gameObject())->rect().size();
    }
};

struct NoticeFixture : ::testing::Test {
    // Members are built in this order: the world before its objects, and the rectangles before
    // their probes.
    engine::World world;
    RectTransform& parent = *RectTransform::Of(RectTransform::Create("Panel"));
    RectTransform& child = *RectTransform::Of(RectTransform::Create("Fill", &parent));
    SizeProbe& parentProbe = parent.gameObject().AddComponent<SizeProbe>();
    SizeProbe& childProbe = child.gameObject().AddComponent<SizeProbe>();

    NoticeFixture() {
        child.SetAnchorMin({0.0f, 0.0f});
        child.SetAnchorMax({1.0f, 1.0f});
        child.SetSizeDelta({0.0f, 0.0f});
        // The setup above may resize the child, so counting starts only now.
        parentProbe.notices = 0;
        childProbe.notices = 0;
    }
};

TEST_F(NoticeFixture, ASizeChangeTellsEveryRectangleItResizes) {
    parent.SetSizeDelta({300.0f, 50.0f});
    EXPECT_EQ(parentProbe.notices, 1);
    EXPECT_EQ(childProbe.notices, 1); // stretched with its parent
    EXPECT_EQ(childProbe.seenSize, engine::Vector2(300.0f, 50.0f));
}

TEST_F(NoticeFixture, ChangesThatKeepTheSizeTellNobody) {
    parent.SetPivot({0.0f, 0.0f});
    parent.SetAnchoredPosition({40.0f, 40.0f});
    parent.SetSizeDelta(parent.sizeDelta());
    EXPECT_EQ(parentProbe.notices, 0);
    EXPECT_EQ(childProbe.notices, 0);
}

TEST_F(NoticeFixture, APinnedChildIsNotResizedWithItsParent) {
    child.SetAnchorMin({0.5f, 0.5f});
    child.SetAnchorMax({0.5f, 0.5f});
    child.SetSizeDelta({10.0f, 10.0f});
    // Pinning resized the child itself. With both anchors at one point its size is the size delta
    // alone, 10 by 10 whatever the parent measures.
    childProbe.notices = 0;
    parent.SetSizeDelta({500.0f, 500.0f});
    EXPECT_EQ(parentProbe.notices, 1);
    EXPECT_EQ(childProbe.notices, 0);
}

} // namespace
