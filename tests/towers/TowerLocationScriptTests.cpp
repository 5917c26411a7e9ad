/*
 * Puts towers on spots and checks what a drop, an unlock, an initialisation and a passing frame do
 * to them. A spot goes through Initialize and then Unlock before it takes towers; PlaceTower
 * decides a drop at once, while w.Frame runs the upkeep that stands a tower on its spot and
 * refreshes the animator flags. Spot and tower point at each other through CurrentTower and
 * parent, so the drop checks look at both ends.
 */
#include "app/GameController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/SpriteRenderer.h"
#include "game/ArtSettings.h"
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
    // Also true for a merge: the dropped tower leaves its old spot although it does not become the
    // target's CurrentTower.
    bool sourceEmpty;
    bool merged;
    bool swapped;
};

// The spot animator's flags.
std::shared_ptr<const engine::RuntimeAnimatorController> SpotAnimation() {
    // The flags are declared up front so that the spot has parameters to set and the tests can
    // read them back with GetBool.
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    for (const char* flag : {"IsStash", "IsPremium", "IsLoaded", "IsUnlocked", "IsInUse"}) {
        controller->AddParameter(flag, engine::AnimatorControllerParameterType::Bool);
    }
    controller->AddState({"Idle", {}, 1.0f});
    return controller;
}

struct DropFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    std::shared_ptr<vyr::TowerCardState> slow = w.Card(TowerType::SLOW);
    std::shared_ptr<vyr::TowerCardState> dot = w.Card(TowerType::DOT);

    // Gives a spot that is ready to take towers. Tests that need a locked or not yet initialised
    // spot call w.Spot directly instead.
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
        // The cases share one world and earlier towers stay in it, so each case gets its own
        // column, 10 units further along.
        x += 10.0f;
        vyr::TowerLocationScript& source = OpenSpot({x, 0, 0});
        // For its own spot, source and target are one object, which then passes through Initialize
        // and Unlock a second time. The locked target is initialised but not unlocked, so the lock
        // is the one thing that refuses the drop.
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
            // Kind and level equal those of the dropped tower, as in the merge case, so it is this
            // flag alone that turns the drop down.
            other->isMerging = true;
            break;
        default:
            break;
        }
        // Read before the drop, because a merge raises the level of the receiving tower: 2 here
        // becomes 3 afterwards.
        const int otherLevel = other != nullptr ? other->Level() : 0;

        target.PlaceTower(&dropped);

        // A tower dropped on its own spot is still there although its row says droppedOnTarget is
        // false, hence the extra condition.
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
        // Reached by the last three rows: merging tower, locked spot and own spot. A refusal must
        // leave both links of the dropped tower intact and must not change the level or the place
        // of a tower on the target.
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

TEST_F(DropFixture, ASpotOpensQuietlyOrInFrontOfThePlayer) {
    vyr::TowerLocationScript& stashSpot = w.Spot({0, 0, 0}, true);
    auto& animator = stashSpot.gameObject().AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(SpotAnimation());
    stashSpot.animator = animator;
    stashSpot.Initialize(w.game);
    int shown = 0;
    // Both spots count into the same variable, so a final value of 1 shows that the quiet unlock
    // fired nothing and the loud one fired once. The return value is separate from this: it tells
    // a stash spot from a board spot.
    stashSpot.onUnlocked.AddListener([&] { ++shown; });
    EXPECT_TRUE(stashSpot.Unlock(true)) << "a stash spot says so";
    // No frame has run yet, so the flag does not wait for the per-frame update.
    EXPECT_TRUE(animator.GetBool("IsLoaded"));
    EXPECT_EQ(shown, 0);
    vyr::TowerLocationScript& boardSpot = w.Spot({3, 0, 0});
    boardSpot.Initialize(w.game);
    boardSpot.onUnlocked.AddListener([&] { ++shown; });
    EXPECT_FALSE(boardSpot.Unlock(false));
    EXPECT_EQ(shown, 1);
}

TEST_F(DropFixture, SpotsAreHiddenUntilInitialisedAndPremiumOnesStayOpen) {
    // Set before Initialize, which gives the plain sprite its colour; that colour is checked below
    // without a frame in between.
    w.art.darkTheme.towerSpotColor = engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
    w.art.premiumTowerLocationUnlocked = "PremiumOpen";
    vyr::TowerLocationScript& plain = w.Spot({0, 0, 0});
    auto& plainSprite = plain.gameObject().AddComponent<engine::SpriteRenderer>();
    plain.visual = plainSprite;
    vyr::TowerLocationScript& premium = w.Spot({3, 0, 0});
    // Must be set before Initialize, since that call opens a premium spot without any Unlock.
    premium.isPremium = true;
    auto& premiumSprite = premium.gameObject().AddComponent<engine::SpriteRenderer>();
    premium.visual = premiumSprite;
    // The sprites came after the spots woke: hide them as creation would have.
    plainSprite.SetEnabled(false);
    premiumSprite.SetEnabled(false);

    plain.Initialize(w.game);
    premium.Initialize(w.game);
    EXPECT_TRUE(plainSprite.enabled());
    EXPECT_EQ(plainSprite.color, w.art.darkTheme.towerSpotColor);
    EXPECT_FALSE(plain.isUnlocked);
    EXPECT_TRUE(premium.isUnlocked) << "premium spots open when they initialise";
    w.Frame(0.1f);
    EXPECT_EQ(premiumSprite.sprite, "PremiumOpen");
    // Closing the spot by hand lasts until the next frame, which opens it again. Code that wants a
    // premium spot locked cannot do it through this flag.
    premium.isUnlocked = false;
    w.Frame(0.1f);
    EXPECT_TRUE(premium.isUnlocked) << "and are kept open";
}

TEST_F(DropFixture, EveryFrameARestingTowerStandsOnItsSpotAndAPooledOneIsForgotten) {
    vyr::TowerLocationScript& spot = OpenSpot({4, 2, 0});
    auto& animator = spot.gameObject().AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(SpotAnimation());
    spot.animator = animator;
    vyr::TowerBase& tower = w.Spawn(spot, slow, 1);
    // Moved well away from the spot at (4, 2), so that a frame which wrongly placed the dragged
    // tower would show in its position.
    tower.SetPosition({9, 9, 0});
    tower.dragged = true;
    w.Frame(0.1f);
    EXPECT_EQ(tower.Position(), engine::Vector3(9, 9, 0)) << "a dragged tower is left where it is";
    EXPECT_TRUE(animator.GetBool("IsUnlocked"));
    EXPECT_TRUE(animator.GetBool("IsInUse"));
    tower.dragged = false;
    w.Frame(0.1f);
    EXPECT_EQ(tower.Position(), engine::Vector3(4, 2, 0));
    tower.Despawn();
    w.Frame(0.1f);
    EXPECT_FALSE(spot.CurrentTower) << "back in its pool";
    EXPECT_FALSE(animator.GetBool("IsInUse"));
}

// The spot skips placing a tower that already stands on it: whatever moved the tower, the spot or one
// of their parents since, the next frame stands the tower on the spot again.
TEST_F(DropFixture, ARestingTowerIsStoodOnItsSpotAgainWhateverMovedSinceTheLastFrame) {
    struct MoveCase {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; their auto
        // parameters take on these types, and each lambda leaves out the names it does not use.
        void (*move)(vyr::TowerLocationScript& spot, vyr::TowerBase& tower, engine::Transform& holder);
    };
    const MoveCase cases[] = {
        {"the tower moved",
         [](auto&, vyr::TowerBase& tower, auto&) {
             tower.SetPosition({9, 9, 0});
         }},
        {"the spot moved",
         [](vyr::TowerLocationScript& spot, auto&, auto&) {
             spot.SetPosition({5, 3, 0});
         }},
        {"the tower's parent moved",
         [](auto&, vyr::TowerBase& tower, engine::Transform& holder) {
             // The tower is carried along by its parent without being positioned itself, so a spot
             // that looked just at the tower's own local values would miss the move.
             tower.transform().SetParent(&holder);
             holder.SetPosition({-2, 7, 0});
         }},
        {"the spot's parent moved",
         [](vyr::TowerLocationScript& spot, auto&, engine::Transform& holder) {
             spot.transform().SetParent(&holder);
             // With the holder at the origin, doubling its scale carries the spot from (4, 2) to
             // (8, 4) while its local position stays the same.
             holder.SetLocalScale({2, 2, 1});
         }},
        {"the tower was turned",
         [](auto&, vyr::TowerBase& tower, auto&) {
             tower.transform().SetLocalPosition({1, 1, 0});
             tower.transform().SetLocalEulerAngles({0, 0, 30});
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        vyr::TowerLocationScript& spot = OpenSpot({4, 2, 0});
        engine::Transform& holder = w.app.world.CreateGameObject("Holder").transform();
        vyr::TowerBase& tower = w.Spawn(spot, slow, 1);
        w.Frame(0.1f);
        EXPECT_EQ(tower.Position(), spot.Position());
        // The first frame places the tower; this second one finds it already in place, which is
        // when the spot may skip the work. The move then has to be noticed from that resting
        // state.
        w.Frame(0.1f);
        c.move(spot, tower, holder);
        w.Frame(0.1f);
        EXPECT_EQ(tower.Position(), spot.Position());
        // Every case opens its spot at the same place, so the tower goes back to its pool and one
        // frame passes before the next case begins.
        tower.Despawn();
        w.Frame(0.1f);
    }
}

TEST_F(DropFixture, ATowerTakingASpotIsStoodOnIt) {
    vyr::TowerLocationScript& spot = OpenSpot({4, 2, 0});
    vyr::TowerBase& first = w.Spawn(spot, slow, 1);
    w.Frame(0.1f);
    vyr::TowerLocationScript& other = OpenSpot({0, 0, 0});
    vyr::TowerBase& second = w.Spawn(other, dot, 1);
    w.Frame(0.1f);
    // The old spot lets go first; otherwise two spots would hold the tower and each would pull it
    // to its own place.
    other.LoseTower();
    second.SetPosition(first.Position() + engine::Vector3(1, 0, 0));
    // Assigned directly, without PlaceTower, and with the tower one unit off. Having placed the
    // first tower must not count as having placed this one.
    spot.CurrentTower = second;
    w.Frame(0.1f);
    EXPECT_EQ(second.Position(), spot.Position());
}

} // namespace
