/*
 * Checks that a MeshFilter copies its shared mesh on the first call of mesh() and returns that
 * copy from then on.
 */
#include "engine/GameObject.h"
#include "engine/MeshFilter.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(MeshFilterTest, HandsOutItsOwnCopyOnce) {
    engine::World world;
    auto shared = std::make_shared<engine::Mesh>("Quad");
    shared->vertices.resize(4);
    auto& filter = engine::GameObject::Create("Tile").AddComponent<engine::MeshFilter>();
    EXPECT_EQ(filter.mesh(), nullptr);
    filter.SetSharedMesh(shared);
    const std::shared_ptr<engine::Mesh> own = filter.mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Quad (Instance)");
    EXPECT_EQ(own->vertexCount(), 4);
    EXPECT_EQ(filter.mesh(), own);
    // The copy has also taken the shared mesh's place in the filter.
    EXPECT_EQ(filter.sharedMesh(), own);
}

} // namespace
