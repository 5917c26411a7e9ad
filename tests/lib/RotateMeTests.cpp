/*
 * The component turns a transform around an axis by an angle, or towards a direction. The tests
 * check that it acts on its own transform unless another one was chosen before activation.
 */
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/RotateMe.h"

#include <gtest/gtest.h>

namespace {

TEST(RotateMeTest, TurnsItsOwnTransformByDefault) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Arrow");
    auto& rotate = object.AddComponent<vyr::RotateMe>();
    rotate.axis = engine::Vector3::forward();
    rotate.SetAngle(90.0f);
    EXPECT_TRUE(object.transform().localRotation() == engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // Facing a direction means that the transform's forward axis points along it, whatever the
    // angle was before.
    rotate.SetLookdir(engine::Vector3::right());
    EXPECT_EQ(object.transform().forward(), engine::Vector3::right());
}

TEST(RotateMeTest, TurnsTheChosenTransform) {
    engine::World world;
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    engine::GameObject& object = engine::GameObject::Create("Stick");
    // The object stays inactive until the other transform is assigned, so that activation does not
    // find the field unset and settle on its own transform.
    object.SetActive(false);
    auto& rotate = object.AddComponent<vyr::RotateMe>();
    rotate.rotate = &marker.transform();
    rotate.axis = engine::Vector3::up();
    object.SetActive(true);
    rotate.SetAngle(45.0f);
    EXPECT_TRUE(marker.transform().localRotation() == engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // The component's own transform must stay unturned.
    EXPECT_TRUE(object.transform().localRotation() == engine::Quaternion::identity());
}

} // namespace
