/*
 * Checks that colouring a mesh writes one clamped 32-bit colour per vertex into the filter's own
 * copy, leaves the shared mesh alone and reuses the colour storage on later calls.
 */
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/World.h"
#include "lib/VertexColorizer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(VertexColorizerTest, ColoursEveryVertexOfItsOwnMesh) {
    engine::World world;
    auto shared = std::make_shared<engine::Mesh>("Quad");
    shared->vertices.resize(4);
    engine::GameObject& object = engine::GameObject::Create("Tile");
    // Kept inactive while it is wired, so meshFilter is already set when the colorizer becomes
    // active.
    object.SetActive(false);
    auto& filter = object.AddComponent<engine::MeshFilter>();
    filter.SetSharedMesh(shared);
    auto& colorizer = object.AddComponent<vyr::VertexColorizer>();
    colorizer.meshFilter = &filter;
    object.SetActive(true);

    colorizer.SetColor({1.0f, 0.5f, -1.0f, 2.0f});
    EXPECT_EQ(colorizer.PrevColor(), engine::Color(1.0f, 0.5f, -1.0f, 2.0f));
    const auto& colors = filter.sharedMesh()->colors32;
    ASSERT_EQ(colors.size(), 4u);
    for (const engine::Color32& c : colors) {
        // 0.5 becomes 127 because 127.5 loses its fraction; -1 is held at 0 and 2 at 255.
        // PrevColor above still returns the unclamped input.
        EXPECT_EQ(c, (engine::Color32{255, 127, 0, 255})); // clamped, fraction dropped
    }
    EXPECT_TRUE(shared->colors32.empty()); // the shared mesh is untouched
    // An unchanged address after the second SetColor shows that neither the mesh nor its colour
    // array was replaced.
    const engine::Color32* storage = colors.data();
    colorizer.SetColor(engine::Color::black());
    EXPECT_EQ(filter.sharedMesh()->colors32.data(), storage); // reused
}

} // namespace
