#include "towers/TowerLocationScript.h"
#include "towers/TowerWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::TowerType;

// What stands on the spot a tower is dropped on.
enum class Target { Empty, EqualTower, OtherType, OtherLevel, MergingTower, Locked, OwnSpot };

struct DropCase {
    const char* name;
    Target target;
    bool stash;
    // Where the dropped tower stands afterwards, and the level on the target.
    bool droppedOnTarget;
    bool sourceEmpty;
    bool merged;
    bool swapped;
};

struct DropFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    std::shared_ptr<vyr::TowerCardState> slow = w.Card(TowerType::SLOW);
    std::shared_ptr<vyr::TowerCardState> dot = w.Card(TowerType::DOT);

    vyr::TowerLocationScript& OpenSpot(engine::Vector3 at, bool stash = false) {
        vyr::TowerLocationScript& spot = w.Spot(at, stash);
        spot.Initialize(w.game);
        spot.Unlock(true);
        return spot;
    }
};

TEST_F(DropFixture, TheDropRuleMovesSwapsOrMergesAndNeverLosesATower) {
    const DropCase cases[] = {
        {"empty board spot", Target::Empty, false, true, true, false, false},
        {"empty stash spot", Target::Empty, true, true, true, false, false},
        {"equal tower", Target::EqualTower, false, false, true, true, false},
        {"other kind", Target::OtherType, false, true, false, false, true},
        {"other level", Target::OtherLevel, true, true, false, false, true},
        {"tower still merging", Target::MergingTower, false, false, false, false, false},
        {"locked spot", Target::Locked, false, false, false, false, false},
        {"its own spot", Target::OwnSpot, false, false, false, false, false},
    };
    float x = 0.0f;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10.0f;
        vyr::TowerLocationScript& source = OpenSpot({x, 0, 0});
        vyr::TowerLocationScript& target = c.target == Target::OwnSpot ? source : w.Spot({x, 3, 0}, c.stash);
        target.Initialize(w.game);
        if (c.target != Target::Locked) {
            target.Unlock(true);
        }
        vyr::TowerBase& dropped = w.Spawn(source, slow, 2);
        vyr::TowerBase* other = nullptr;
        switch (c.target) {
        case Target::EqualTower:
            other = &w.Spawn(target, slow, 2);
            break;
        case Target::OtherType:
            other = &w.Spawn(target, dot, 2);
            break;
        case Target::OtherLevel:
            other = &w.Spawn(target, slow, 3);
            break;
        case Target::MergingTower:
            other = &w.Spawn(target, slow, 2);
            other->isMerging = true;
            break;
        default:
            break;
        }
        const int otherLevel = other != nullptr ? other->Level() : 0;

        target.PlaceTower(&dropped);

        EXPECT_EQ(target.CurrentTower.get() == &dropped, c.droppedOnTarget || c.target == Target::OwnSpot);
        EXPECT_EQ(source.CurrentTower.get() == nullptr, c.sourceEmpty && !c.swapped);
        if (c.merged) {
            EXPECT_EQ(target.CurrentTower.get(), other) << "the receiving tower stays";
            EXPECT_EQ(other->Level(), otherLevel + 1);
            EXPECT_TRUE(dropped.isMergingInto);
        } else {
            EXPECT_FALSE(dropped.isMergingInto);
            EXPECT_EQ(dropped.Level(), 2);
        }
        if (c.swapped) {
            EXPECT_EQ(source.CurrentTower.get(), other) << "the other tower travels to the old spot";
            EXPECT_EQ(other->parent.get(), &source);
            EXPECT_TRUE(other->movingToNewPosition);
        }
        if (!c.droppedOnTarget && !c.merged) {
            EXPECT_EQ(source.CurrentTower.get(), &dropped) << "a refused drop keeps the tower where it was";
            EXPECT_EQ(dropped.parent.get(), &source);
            if (other != nullptr) {
                EXPECT_EQ(target.CurrentTower.get(), other);
                EXPECT_EQ(other->Level(), otherLevel);
            }
        } else if (c.droppedOnTarget) {
            EXPECT_EQ(dropped.parent.get(), &target);
        }
    }
}

} // namespace
