/*
 * Checks that the list of active graphics follows enabling, disabling, deactivation and
 * destruction, by comparing it with images picked by index.
 */
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Graphic;

struct EnabledFixture : ::testing::Test {
    engine::World world;
    std::vector<engine::Image*> images;

    EnabledFixture() {
        for (int i = 0; i < 6; ++i) {
            images.push_back(&engine::RectTransform::Create("Image").AddComponent<engine::Image>());
        }
    }
    std::vector<const Graphic*> Expected(std::initializer_list<int> order) const {
        std::vector<const Graphic*> graphics;
        for (int i : order) {
            graphics.push_back(images[static_cast<std::size_t>(i)]);
        }
        return graphics;
    }
    // Copies the list into const pointers so that it has the same type as Expected and the two can
    // be compared directly.
    static std::vector<const Graphic*> Listed() {
        const std::vector<Graphic*>& listed = Graphic::ActiveGraphics();
        return {listed.begin(), listed.end()};
    }
};

// The event system's ray casts walk this list; a graphic that comes back goes to the end.
TEST_F(EnabledFixture, ListsTheEnabledGraphicsInTheOrderTheyWereEnabled) {
    ASSERT_EQ(Listed(), Expected({0, 1, 2, 3, 4, 5}));
    images[1]->SetEnabled(false);
    images[3]->gameObject().SetActive(false);
    EXPECT_EQ(Listed(), Expected({0, 2, 4, 5}));
    images[1]->SetEnabled(true);
    // From here on images[2] dangles, so the later steps leave that index out.
    engine::Object::DestroyImmediate(&images[2]->gameObject());
    // Image 1 was second before it was disabled; enabled again, it now follows 5.
    EXPECT_EQ(Listed(), Expected({0, 4, 5, 1}));
    // Most of them gone between two reads, and some back again.
    for (int i : {0, 4, 5, 1}) {
        images[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    images[4]->SetEnabled(true);
    images[3]->gameObject().SetActive(true);
    images[0]->SetEnabled(true);
    // The order is that of enabling, not of index, and it makes no difference whether the
    // component or its object was switched back on.
    EXPECT_EQ(Listed(), Expected({4, 3, 0}));
}

} // namespace
