/*
 * Sets a Scaler's size with and without a re-enable, while a second component on the same object
 * counts the OnEnable calls.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/Scaler.h"

#include <gtest/gtest.h>

namespace {

class EnableCounter : public engine::MonoBehaviour {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

TEST(ScalerTest, ScalesAroundItsOffsetAndReEnablesOnRequest) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Icon");
    auto& counter = object.AddComponent<EnableCounter>();
    auto& scaler = object.AddComponent<vyr::Scaler>();
    scaler.baseScale = {2.0f, 1.0f, 1.0f};
    scaler.offset = {0.5f, 0.0f, 0.0f};
    // The size multiplies baseScale before offset is added, so x is 2 * 2 + 0.5 = 4.5. The one
    // enable counted is the component's first.
    scaler.SetScaleNoVis(2.0f);
    EXPECT_EQ(object.transform().localScale(), engine::Vector3(4.5f, 2.0f, 2.0f));
    EXPECT_EQ(counter.enables, 1);
    scaler.SetScale(1.0f);
    EXPECT_EQ(object.transform().localScale(), engine::Vector3(2.5f, 1.0f, 1.0f));
    EXPECT_EQ(counter.enables, 2);
}

} // namespace
