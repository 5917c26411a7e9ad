/*
 * Runs towers in a small simulated world and checks their numbers, timers, states, looks and
 * choice of targets. Tests change the card's setup, the settings or the creeps, advance the world
 * by frames of a chosen length and read the tower afterwards. Much of the behaviour is reworked
 * frame by frame, so a change usually shows after the next frame and not at the assignment. The
 * first fixture offers a board spot and a stash spot. The second adds creeps, and its tests follow
 * a creep from candidate to locked slot to the volley fired at it.
 */
#include "app/GameController.h"
#include "cards/CardCatalogue.h"
#include "cards/CardController.h"
#include "engine/CircleCollider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/PathPointScript.h"
#include "towers/TowerWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct TowerFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    std::shared_ptr<vyr::TowerCardState> stc = w.Card(vyr::TowerType::STC);
    vyr::TowerLocationScript& board = w.Spot({0.0f, 0.0f, 0.0f});
    vyr::TowerLocationScript& stash = w.Spot({2.0f, -3.0f, 0.0f}, true);
};

TEST_F(TowerFixture, DamageGrowsByTheMergeLevelAndTheDotDamageAlike) {
    w.balance.multiplierDamageTower = 2.1f;
    // The newest card's setup sits at the back of the list, and stc is the one card made so far,
    // so this edit reaches the tower's card.
    w.setups.back().stats.dotDamage.damageBase = 4.0f;
    vyr::TowerBase& tower = w.Spawn(board, stc, 3);
    const double base = stc->Damage();
    EXPECT_NEAR(tower.Damage().ToDouble(), base * 2.1 * 2.1 * 2.1, 1e-3);
    // The factor is applied once per level: 2.1 cubed is 9.261, times 10 gives 92.61.
    EXPECT_NEAR(tower.Damage().ToDouble(), 92.61, 1e-3) << "card damage 10 at level 3";
    EXPECT_NEAR(tower.DotDamage().ToDouble(), stc->DotDamage() * 9.261, 1e-3);
    tower.data.level = 0;
    EXPECT_NEAR(tower.Damage().ToDouble(), base, 1e-6) << "level 0 grows nothing";
}

TEST_F(TowerFixture, RangeIsRaisedToTheMinimumWhileTheLockDistanceKeepsTheCardsOwn) {
    w.settings.towerMinimumRange = 5.0f;
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    // The card's own range is 3, so a minimum of 5 wins here and a minimum of 1 has no effect
    // below.
    EXPECT_FLOAT_EQ(tower.Range(), 5.0f);
    w.settings.towerMinimumRange = 1.0f;
    EXPECT_FLOAT_EQ(tower.Range(), 3.0f);
    // Each frame's update sets the targeting circle to the same range, the minimum read again.
    auto& circle = tower.gameObject().AddComponent<engine::CircleCollider2D>();
    tower.targeting = circle;
    w.Frame(0.1f);
    EXPECT_FLOAT_EQ(circle.radius, 3.0f);
    w.settings.towerMinimumRange = 5.0f;
    w.Frame(0.1f);
    EXPECT_FLOAT_EQ(circle.radius, 5.0f);
}

TEST_F(TowerFixture, WithoutACardTheStatisticsAreZero) {
    vyr::TowerBase& tower = w.Spawn(board, stc, 2);
    // Dropping the card leaves a live tower whose getters must cope with a null card, giving -1
    // and NONE where 0 would be a real answer.
    tower.SetCard(nullptr);
    EXPECT_EQ(tower.Damage().ToDouble(), 0.0);
    EXPECT_EQ(tower.Range(), 0.0f);
    EXPECT_EQ(tower.DotSteps(), 0);
    EXPECT_EQ(tower.CardID(), -1);
    EXPECT_EQ(tower.Type(), vyr::TowerType::NONE);
}

TEST_F(TowerFixture, TheAttackTimerCountsGameTimeAndStandsStillWhileTheGameIsOnHold) {
    w.balance.speedTowerAttack = 0.1f;
    w.settings.adSettings.multiplierBonusTowerSpeed = 2.0f;
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    // Card speed 8 with the balance factor 0.1 is 0.8 seconds; the speed boost halves it.
    const float interval = w.game.IsBonusTowerSpeedActive() ? 0.4f : 0.8f;
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::Charging);
    // The timer holds the moment the attack is due, in game time, and not the seconds remaining.
    // That is why it can stay unchanged during a pause and still be right afterwards.
    EXPECT_NEAR(tower.TimeAttackCurrent(), w.game.GameTime() + interval, 1e-5);
    const float due = tower.TimeAttackCurrent();
    w.game.PauseGame();
    // Ten frames make one second, longer than the longest possible interval of 0.8, so a timer
    // that ignored the pause would have run out here.
    for (int i = 0; i < 10; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::Charging) << "no game time passed while on hold";
    EXPECT_FLOAT_EQ(tower.TimeAttackCurrent(), due);
    w.game.UnpauseGame();
    while (w.game.GameTime() <= due) {
        EXPECT_EQ(tower.FireState(), vyr::TowerFireState::Charging);
        w.Frame(0.05f);
    }
    // There is no creep to shoot at, so no volley restarts the timer and the state stays away from
    // Charging.
    EXPECT_NE(tower.FireState(), vyr::TowerFireState::Charging) << "the timer ran out";
}

// The barrage particles play exactly while a barrage tower may fire (on a shooting spot, or dragged) and
// stop otherwise, whichever of the two changed.
TEST_F(TowerFixture, TheBarageParticlesPlayExactlyWhileABarageTowerMayFire) {
    vyr::TowerBase& tower = w.Spawn(board, w.Card(vyr::TowerType::BARAGE), 1);
    auto& particles = w.app.world.CreateGameObject("Barage").AddComponent<engine::ParticleSystem>();
    tower.particlesBarage = particles;
    struct Step {
        bool allowed;
        bool dragged;
        bool barage;
        bool playing;
    };
    // Each step changes a single input from the one before, so a wrong result points at the input
    // that was missed. The last two take the barrage card away and give it back while the spot
    // still allows shooting.
    const Step steps[] = {{true, false, true, true}, {false, false, true, false},
                          {false, true, true, true}, {false, false, true, false},
                          {true, false, true, true}, {true, false, false, false},
                          {true, false, true, true}};
    // A reference of the test's own, since the tower gives up its barrage card when stc is set and
    // needs it again later.
    const std::shared_ptr<vyr::TowerCardState> barage = tower.card();
    for (const Step& step : steps) {
        board.allowedToShoot = step.allowed;
        tower.dragged = step.dragged;
        tower.SetCard(step.barage ? barage : stc);
        w.Frame(0.016f);
        EXPECT_EQ(particles.isPlaying(), step.playing)
            << "allowed " << step.allowed << " dragged " << step.dragged << " barage " << step.barage;
    }
}

TEST_F(TowerFixture, AStashTowerStaysInTheStashStateAndLeavingRestartsTheTimer) {
    vyr::TowerBase& tower = w.Spawn(stash, stc, 1);
    EXPECT_TRUE(tower.isInStash);
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::InStash);
    int changes = 0;
    tower.onChangeState.AddListener([&changes] { ++changes; });
    w.Frame(2.0f);
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::InStash);
    tower.SetState(false);
    // The event belongs to a real change of state: the first call leaves the stash and counts 1,
    // and the same call again leaves the count at 1.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::Charging);
    tower.SetState(false);
    EXPECT_EQ(changes, 1) << "no change, no notice";
}

TEST_F(TowerFixture, DroppedOnAStashSpotAfterDraggingGoesToTheStashWithoutNotice) {
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    int changes = 0;
    tower.onChangeState.AddListener([&changes] { ++changes; });
    tower.StartDragging();
    // The new spot has to be set before StopDragging, which decides from it whether the tower
    // belongs in the stash.
    tower.parent = stash;
    tower.StopDragging();
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::InStash);
    EXPECT_TRUE(tower.isInStash);
    EXPECT_EQ(changes, 0);
}

TEST_F(TowerFixture, AMergeRaisesTheLevelAtOnceAndTheLookAfterTheAnimation) {
    // A long animation leaves room to look inside it: 49 frames of 0.1 reach 4.9 seconds, just
    // short of the end, and the 0.2 after that passes it.
    w.art.timeMergeAnimation = 5.0f;
    vyr::TowerBase& receiver = w.Spawn(board, stc, 3, 1);
    vyr::TowerBase& dropped = w.Spawn(stash, stc, 3, 2);
    auto& label = receiver.gameObject().AddComponent<engine::Text>();
    receiver.textLevel = label;
    receiver.UpdateText(false);
    ASSERT_EQ(label.text(), "3");
    const double damageBefore = receiver.Damage().ToDouble();

    // A merge takes two calls, one for each tower: the receiver gains the level, while the dropped
    // one moves to the receiver's spot and waits there to be removed.
    receiver.Merge();
    dropped.MergeInto(&receiver);
    EXPECT_EQ(receiver.Level(), 4) << "at once";
    EXPECT_GT(receiver.Damage().ToDouble(), damageBefore) << "fires with the new level";
    EXPECT_TRUE(receiver.isMerging);
    EXPECT_TRUE(dropped.isMergingInto);
    EXPECT_FALSE(receiver.CanAutoMerge());
    EXPECT_FALSE(dropped.CanAutoMerge());
    EXPECT_EQ(dropped.parent.get(), &board);
    // The dropped tower is already marked as merging, so repeating the call has to be harmless.
    dropped.MergeInto(&receiver);
    EXPECT_EQ(w.towers.Count(), 2) << "a second merge-into changes nothing";

    // Counting starts after both merge calls, so the single change expected below is the one
    // reported when the animation ends.
    int changes = 0;
    w.game.onTowerChanges.AddListener([&changes] { ++changes; });
    for (int i = 0; i < 49; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_EQ(label.text(), "3") << "the label keeps the old level during the animation";
    EXPECT_EQ(w.towers.Count(), 2);
    w.Frame(0.2f);
    EXPECT_EQ(label.text(), "4");
    EXPECT_FALSE(receiver.isMerging);
    EXPECT_EQ(w.towers.Count(), 1) << "the dropped tower went back to the pool";
    EXPECT_FALSE(dropped.gameObject().activeSelf());
    // A pooled tower gives up its card, so a reference kept to it, like this one, must not be read
    // as a tower in play.
    EXPECT_EQ(dropped.card(), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(TowerFixture, TrashingSavesWithoutReportingAChange) {
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    int changes = 0;
    w.game.onTowerChanges.AddListener([&changes] { ++changes; });
    // Takes the tower out of the collection within the call, so the count is 0 without a frame in
    // between.
    tower.Despawn();
    EXPECT_EQ(w.towers.Count(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(TowerFixture, ARouletteLevelUpShowsTheLabelAfterTheDelays) {
    w.art.timeTowerRouletteDelay = 5.0f;
    w.art.timeTowerRouletteScale = 5.0f;
    w.art.timeTowerRouletteExplosion = 5.0f;
    vyr::TowerBase& tower = w.Spawn(board, stc, 2);
    auto& label = tower.gameObject().AddComponent<engine::Text>();
    tower.textLevel = label;
    tower.UpdateText(false);
    int ends = 0;
    tower.onEndRouletteLevelUp.AddListener([&ends] { ++ends; });
    // As with a merge, the level counts at once and the label lags behind. Delay and scaling take
    // 5 seconds each, so the label must hold the old level for 10 seconds.
    tower.LevelUpByRoulette(7);
    EXPECT_EQ(tower.Level(), 7);
    for (int i = 0; i < 100; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_EQ(label.text(), "2") << "10 seconds in";
    for (int i = 0; i < 3; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_EQ(label.text(), "7") << "after 10.1 seconds";
    EXPECT_EQ(ends, 0);
    for (int i = 0; i < 60; ++i) {
        w.Frame(0.1f);
    }
    // By now 163 frames, or 16.3 seconds, have passed, more than the 15 of the three phases
    // together, and the end was reported once.
    EXPECT_EQ(ends, 1);
}

TEST_F(TowerFixture, ARouletteBagAddsItsRewardAndPushLevelUpItsLevels) {
    vyr::TowerBase& tower = w.Spawn(board, stc, 2);
    tower.RouletteBagLevelUp();
    // The reward is read from the settings, so the test holds whatever its value. The push then
    // adds 3 to the starting 2, hence the 5 below.
    EXPECT_EQ(tower.Level(), 2 + w.settings.RouletteBagReward());
    tower.PushLevelUp(3);
    EXPECT_EQ(tower.Level(), 5 + w.settings.RouletteBagReward());
}

TEST_F(TowerFixture, SortingFollowsTheHeightAndTheFlags) {
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    tower.SetPosition({0.0f, 1.25f, 0.0f});
    // The order is minus ten times the height, rounded: 1.25 gives -12.5 and so -13, and -0.31
    // gives 3.1 and so 3. Towers lower on the screen get the higher order and are drawn in front.
    EXPECT_EQ(tower.SortingPos(), -13);
    tower.SetPosition({0.0f, -0.31f, 0.0f});
    EXPECT_EQ(tower.SortingPos(), 3);
    auto& group = tower.gameObject().AddComponent<engine::SortingGroup>();
    tower.sortingGroup = group;
    // The sorting group was attached after the tower was placed, so it needs this call to take
    // over the order.
    tower.ResetVisual();
    EXPECT_EQ(group.sortingOrder(), 3);
    tower.SetDragged(true);
    EXPECT_EQ(group.sortingLayerID(), engine::SortingLayer::NameToID("Grabbed"));
    // The tower is still flagged as dragged, so this also shows that the upgrade layer takes
    // precedence over the grabbed one.
    tower.SetUpgradeLayer();
    EXPECT_EQ(group.sortingLayerID(), engine::SortingLayer::NameToID("TowerUpgrade"));
    EXPECT_EQ(group.sortingOrder(), 6);
    tower.UnsetUpgradeLayer();
    tower.SetDragged(false);
    EXPECT_EQ(group.sortingLayerID(), engine::SortingLayer::NameToID("Towers"));
}

TEST_F(TowerFixture, AMovedTowerGlidesToItsNewSpotAndDoesNothingElseMeanwhile) {
    w.art.speedTowerMovement = 2.0f;
    w.art.curveTowerSwap = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    vyr::TowerLocationScript& other = w.Spot({4.0f, 0.0f, 0.0f});
    tower.parent = other;
    tower.MoveToOtherLocation();
    EXPECT_TRUE(tower.movingToNewPosition);
    // After 0.3 seconds the tower must be between the two spots, and after the next five frames,
    // at 0.8 seconds, exactly on the new one. The loose bounds in the middle leave the precise
    // path to the curve.
    for (int i = 0; i < 3; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_GT(tower.Position().x, 0.5f);
    EXPECT_LT(tower.Position().x, 4.0f);
    for (int i = 0; i < 5; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_FLOAT_EQ(tower.Position().x, 4.0f);
    EXPECT_FALSE(tower.movingToNewPosition);
}

// A script on one of a tower's parts: it runs its hook when its object is switched on.
struct HookOnEnable : engine::MonoBehaviour {
    std::function<void()> hook;

protected:
    void OnEnable() override {
        // Calling an empty std::function throws, so a part that is enabled before its hook is set
        // has to pass quietly.
        if (hook) {
            hook();
        }
    }
};

HookOnEnable& SwitchedOffPart(engine::World& world, const char* name) {
    engine::GameObject& part = world.CreateGameObject(name);
    // Switched off before the component is added, so OnEnable does not run until the tower turns
    // the part on. By then the test has set the hook.
    part.SetActive(false);
    return part.AddComponent<HookOnEnable>();
}

// A part switched on during the frame runs other scripts, which may move the tower or take its controller
// away: the rest of the frame sees what they did.
TEST_F(TowerFixture, TheFrameSeesWhatAScriptOnASwitchedPartChanged) {
    vyr::TowerBase& tower = w.Spawn(board, stc, 1);
    vyr::TowerLocationScript& other = w.Spot({4.0f, 0.0f, 0.0f});
    HookOnEnable& top = SwitchedOffPart(w.app.world, "Top");
    tower.spriteTop = top.gameObject().AddComponent<engine::SpriteRenderer>();
    // Runs in the middle of the tower's frame. A frame that had remembered the old spot from its
    // start would keep the tower registered there.
    top.hook = [&] { tower.parent = other; };
    w.Frame(0.016f);
    // If the part had stayed off, the hook would not have run and the check after it would say
    // nothing, so the test stops here in that case.
    ASSERT_TRUE(top.gameObject().activeSelf()) << "the tower may fire: its top shows";
    EXPECT_EQ(other.CurrentTower.get(), &tower) << "the tower moved there while its top switched on";

    auto& circle = tower.gameObject().AddComponent<engine::CircleCollider2D>();
    tower.targeting = circle;
    // A radius that the range would not produce: finding it unchanged proves that the frame did
    // not write to the circle.
    circle.radius = 123.0f;
    HookOnEnable& hyper = SwitchedOffPart(w.app.world, "HyperMode");
    tower.particlesHyperMode = hyper.gameObject().AddComponent<engine::ParticleSystem>();
    hyper.hook = [&] { tower.gameController = nullptr; };
    w.Frame(0.016f);
    ASSERT_TRUE(hyper.gameObject().activeSelf()) << "the speed boost runs: hyper mode is on";
    EXPECT_FLOAT_EQ(circle.radius, 123.0f) << "without a controller the frame stops before the range";
}

// The card's range is worked out once a frame, for the targeting circle and the lock distance alike,
// whether or not the tower has a circle: a grown range locks a creep in the very frame it grew.
TEST_F(TowerFixture, AGrownCardRangeLocksACreepInTheFrameItGrew) {
    // With no minimum the card's range alone decides. The creep stands 4 away, outside the first
    // range of 3 and inside the second of 5.
    w.settings.towerMinimumRange = 0.0f;
    for (const bool withCircle : {true, false}) {
        vyr::TowerBase& tower = w.Spawn(board, stc, 1, withCircle ? 1 : 2);
        engine::CircleCollider2D* circle =
            withCircle ? &tower.gameObject().AddComponent<engine::CircleCollider2D>() : nullptr;
        tower.targeting = circle;
        vyr::CreepScript& creep = w.Creep({4.0f, 0.0f, 0.0f}, 100.0, 10.0f);
        tower.AddCandidate(creep);
        const auto locked = [&] { return tower.TargetsLockedOn().front().get() == &creep; };
        // Refers to the setup itself, so assigning to it changes the range of a tower that is
        // already in play.
        vyr::MinMaxFloat& range = w.setups.back().stats.range;
        range = vyr::MinMaxFloat(3.0f, 3.0f);
        w.Frame(0.016f);
        EXPECT_FALSE(locked()) << "out of range; circle " << withCircle;
        range = vyr::MinMaxFloat(5.0f, 5.0f);
        w.Frame(0.016f);
        EXPECT_TRUE(locked()) << "in the new range; circle " << withCircle;
        if (circle != nullptr) {
            EXPECT_FLOAT_EQ(circle->radius, 5.0f);
        }
        // Clears the spot and the creep, so that the second pass starts without leftovers from the
        // first.
        tower.Despawn();
        creep.gameObject().SetActive(false);
    }
}

// The world may tear the collection down before the towers; a tower's card still reaches its
// definition to release the card's looks.
TEST_F(TowerFixture, ATowerTornDownAfterItsCollectionReleasesTheLooksThroughItsCard) {
    // Registers a loader for the path that builds empty looks in memory, so no asset file is
    // needed.
    engine::Resources::Register<const vyr::TowerVisuals>(
        "Towers/STCLooks", [] { return std::make_shared<const vyr::TowerVisuals>(); });
    vyr::CardCatalogue catalogue;
    vyr::TowerSetup& definition = catalogue.towers.emplace_back();
    definition.cardID = vyr::CardID::C_TowerSTC;
    definition.type = vyr::TowerType::STC;
    definition.lazyPhases.resourcePath = "Towers/STCLooks";
    auto& collection = w.app.world.CreateGameObject("Cards").AddComponent<vyr::CardController>();
    collection.gameController = w.game;
    // The definition is filled in completely before this call, and the card is looked up by its ID
    // only afterwards.
    collection.ApplyCatalogue(catalogue);
    const std::shared_ptr<vyr::TowerCardState> card = collection.GetTowerCardSetup(vyr::CardID::C_TowerSTC);
    ASSERT_TRUE(card && card->towerSetup);
    vyr::TowerBase& tower = w.Spawn(board, card, 1);
    // Read again after both objects are destroyed, so it depends on the definition outliving the
    // collection.
    const vyr::LazyTowerVisuals& looks = card->towerSetup->lazyPhases;
    // Placing the tower loaded the looks. Without this check the unloaded state at the end could
    // just mean that they were never loaded.
    ASSERT_TRUE(looks.IsLoaded());

    // The collection goes first on purpose, the order in which the tower can no longer ask it for
    // anything. DestroyImmediate works at once, so no frame is needed before the checks.
    engine::Object::DestroyImmediate(&collection.gameObject());
    engine::Object::DestroyImmediate(&tower.gameObject());
    EXPECT_FALSE(looks.IsLoaded()) << "the last tower of the card released its looks";
    EXPECT_TRUE(looks.usedBy.empty());
}

} // namespace

namespace {

// Places one tower at the origin with four creeps around it, each one unit away and thus well
// inside the card's range of 3. Tests may trim the list of creeps before calling TowerWith, which
// hands the tower whatever the list holds at that moment.
struct TargetingFixture : ::testing::Test {
    vyrtest::TowerWorld w;
    vyr::TowerLocationScript& board = w.Spot({0.0f, 0.0f, 0.0f});

    // Three ground creeps in range, one armoured, one flying; the tower sees each entering.
    vyr::TowerBase& TowerWith(vyr::TargetingType rule, std::vector<vyr::TowerType> targets, int targetCount) {
        auto card = w.Card(vyr::TowerType::STC);
        // Changes the setup of the card just made, before the tower is spawned with it.
        w.setups.back().targetingBehaviour = rule;
        w.setups.back().targets = std::move(targets);
        w.setups.back().stats.targetCount = targetCount;
        vyr::TowerBase& tower = w.Spawn(board, card, 1);
        for (vyr::CreepScript* creep : creeps) {
            tower.AddCandidate(*creep);
        }
        return tower;
    }
    std::vector<int> Locked(const vyr::TowerBase& tower) const {
        std::vector<int> ids;
        for (const engine::Ref<vyr::ICreepScript>& slot : tower.TargetsLockedOn()) {
            // An empty slot becomes 0, which is free for this because the creeps' ids start at 1.
            ids.push_back(slot ? slot->ID() : 0);
        }
        return ids;
    }

    // The ids follow the order of creation, so reordering these members would break the expected
    // lists. The number after the life is how far the creep has come, which the first and last
    // rules sort by.
    vyr::CreepScript& a = w.Creep({1.0f, 0.0f, 0.0f}, 100.0, 30.0f);                      // id 1
    vyr::CreepScript& b = w.Creep({0.0f, 1.0f, 0.0f}, 100.0, 80.0f, vyr::TowerType::DOT); // id 2
    vyr::CreepScript& c = w.Creep({-1.0f, 0.0f, 0.0f}, 100.0, 50.0f, vyr::TowerType::AB); // id 3
    vyr::CreepScript& air = w.Creep({0.0f, -1.0f, 0.0f}, 100.0, 90.0f, vyr::TowerType::AIR);
    // Has to stay below the creeps: members are initialised in the order of declaration, and this
    // list takes their addresses.
    std::vector<vyr::CreepScript*> creeps{&a, &b, &c, &air};
};

TEST_F(TargetingFixture, EachRuleLocksItsOrderAmongTheCandidates) {
    // Makes c the weakest, at 20 life against the 100 of the others.
    c.state.lifeCurrent = vyr::BigValue(20.0);
    struct Case {
        vyr::TargetingType rule;
        std::vector<vyr::TowerType> targets;
        std::vector<int> locked;
    };
    // Progress is 30, 80 and 50 for the ids 1 to 3, so the first rule gives 2, 3, 1 and the last
    // rule the reverse. The flyer is furthest at 90 yet appears only when AIR is listed, and then
    // alone, with two slots left empty.
    for (const Case& t : std::vector<Case>{
             {vyr::TargetingType::AttackFirst, {}, {2, 3, 1}},
             {vyr::TargetingType::AttackLast, {}, {1, 3, 2}},
             {vyr::TargetingType::AttackWeakest, {}, {3, 0, 0}},
             {vyr::TargetingType::TargetsAsPriority, {vyr::TowerType::AB, vyr::TowerType::NONE}, {2, 3, 1}},
             {vyr::TargetingType::AttackFirst, {vyr::TowerType::AIR}, {4, 0, 0}},
             {vyr::TargetingType::None, {}, {0, 0, 0}},
         }) {
        vyr::TowerBase& tower = TowerWith(t.rule, t.targets, 3);
        w.Frame(0.016f);
        std::vector<int> got = Locked(tower);
        // Behind the weakest creep the others tie at 100 life, so their order is not fixed. The
        // list is cut to its first entry and padded with zeros to compare.
        if (t.rule == vyr::TargetingType::AttackWeakest) {
            got.resize(1);
            got.resize(3, 0);
        }
        EXPECT_EQ(got, t.locked) << static_cast<int>(t.rule);
        tower.Despawn();
    }
}

TEST_F(TargetingFixture, NotAffectedSkipsCreepsThatAlreadyCarryTheTowersEffectAndNoEffectMeansNoTarget) {
    vyr::TowerBase& none = TowerWith(vyr::TargetingType::AttackNotAffected, {}, 3);
    w.Frame(0.016f);
    EXPECT_EQ(Locked(none), (std::vector<int>{0, 0, 0})) << "no slow, stun or damage over time";
    none.Despawn();
    auto card = w.Card(vyr::TowerType::SLOW);
    w.setups.back().stats.slow = vyr::MinMaxFloat(0.5f, 0.5f);
    w.setups.back().targetingBehaviour = vyr::TargetingType::AttackNotAffected;
    vyr::TowerBase& slowing = w.Spawn(board, card, 1);
    // At 80, b is the furthest ground creep and would be taken. Already slowed, it is passed over
    // for c at 50.
    b.state.timeSlowCurrent = 1.0f;
    for (vyr::CreepScript* creep : creeps) {
        slowing.AddCandidate(*creep);
    }
    w.Frame(0.016f);
    EXPECT_EQ(Locked(slowing), (std::vector<int>{3})) << "the furthest creep not yet slowed";
}

TEST_F(TargetingFixture, LockedCreepsLeaveTheirSlotWhenDeadProtectedOrOutOfTheCardsRange) {
    vyr::TowerBase& tower = TowerWith(vyr::TargetingType::AttackFirst, {}, 3);
    w.Frame(0.016f);
    ASSERT_EQ(Locked(tower), (std::vector<int>{2, 3, 1}));
    b.state.isDead = true;
    // Five units away, beyond the card's range of 3. With b dead as well, a moves up from the last
    // slot to the first.
    c.SetPosition({-5.0f, 0.0f, 0.0f});
    w.Frame(0.016f);
    EXPECT_EQ(Locked(tower), (std::vector<int>{1, 0, 0}));
    // The two are a and c, so the flyer handed over at the start is not counted among the
    // candidates.
    EXPECT_EQ(tower.Candidates().size(), 2u) << "the dead creep left the candidates, the far one stays";
    c.SetPosition({-1.0f, 0.0f, 0.0f});
    // Protection belongs to the path point the creep is on, not to the creep. It frees the slot of
    // a just as c comes back into range.
    a.state.pathPoint->protectedPath = true;
    w.Frame(0.016f);
    EXPECT_EQ(Locked(tower), (std::vector<int>{3, 0, 0}));
}

TEST_F(TargetingFixture, ANewTargetTakesTheFirstFreeSlotBehindTheLockedOnesWhichKeepTheirOrder) {
    creeps = {&a, &c};
    vyr::TowerBase& tower = TowerWith(vyr::TargetingType::AttackFirst, {}, 3);
    w.Frame(0.016f);
    ASSERT_EQ(Locked(tower), (std::vector<int>{3, 1, 0}));
    tower.AddCandidate(b);
    w.Frame(0.016f);
    // By progress b, at 80, would come before 50 and 30, but it only gets the free third slot.
    EXPECT_EQ(Locked(tower), (std::vector<int>{3, 1, 2})) << "the locked ones are not sorted again";
    vyr::CreepScript& late = w.Creep({0.5f, 0.5f, 0.0f}, 100.0, 95.0f);
    tower.AddCandidate(late);
    c.SetPosition({-5.0f, 0.0f, 0.0f});
    w.Frame(0.016f);
    // With c out of range the locked 1 and 2 move up one place each, and the newcomer takes the
    // slot that opens at the end.
    EXPECT_EQ(Locked(tower), (std::vector<int>{1, 2, late.ID()})) << "the gap closes before the slot fills";
    a.state.isDead = true;
    w.Frame(0.016f);
    EXPECT_EQ(Locked(tower), (std::vector<int>{2, late.ID(), 0})) << "no candidate left to fill the gap";
}

// A locked creep can outlast its place among the candidates: a dead one leaves the list whenever another
// creep leaves. It is still let go of in the next frame, though no candidate is left to choose from.
TEST_F(TargetingFixture, ALockedCreepThatLeftTheCandidatesIsLetGoOfWhenItDies) {
    creeps = {&b, &a};
    vyr::TowerBase& tower = TowerWith(vyr::TargetingType::AttackFirst, {}, 1);
    w.Frame(0.016f);
    ASSERT_EQ(Locked(tower), (std::vector<int>{2}));
    b.state.isDead = true;
    // Removing a also sweeps out the dead b, which empties the candidates while b is still locked.
    // Letting go of it is left to the next frame.
    tower.RemoveTarget(&a);
    ASSERT_TRUE(tower.Candidates().empty()) << "the dead creep left with the one that went";
    ASSERT_EQ(Locked(tower), (std::vector<int>{2}));
    w.Frame(0.016f);
    EXPECT_EQ(Locked(tower), (std::vector<int>{0}));
}

// With candidates its rule does not take, or with no candidate at all.
TEST_F(TargetingFixture, ATowerWithoutATargetTurnsReadyOnceAndFiresNothing) {
    vyr::BulletController& pool = w.UseBullets<vyr::BulletScript>();
    for (const bool listed : {true, false}) {
        // The first pass offers creeps that the None rule refuses, and the second offers none at
        // all. Both must end in the same state.
        if (!listed) {
            creeps.clear();
        }
        vyr::TowerBase& tower = TowerWith(vyr::TargetingType::None, {}, 2);
        int ready = 0;
        int volleys = 0;
        tower.onReadyToFire.AddListener([&ready] { ++ready; });
        tower.onFire.AddListener([&volleys] { ++volleys; });
        for (int i = 0; i < 30; ++i) {
            w.Frame(0.1f);
        }
        EXPECT_EQ(Locked(tower), (std::vector<int>{0, 0})) << "listed " << listed;
        EXPECT_EQ(tower.FireState(), vyr::TowerFireState::Ready) << "listed " << listed;
        EXPECT_EQ(ready, 1) << "it keeps attacking every frame but says so once; listed " << listed;
        EXPECT_EQ(volleys, 0);
        EXPECT_EQ(pool.ActiveCount(), 0);
        // The listeners refer to counters that end with this pass, and the tower goes back to a
        // pool. Left attached, they could write to variables that no longer exist.
        tower.onReadyToFire.RemoveAllListeners();
        tower.onFire.RemoveAllListeners();
        tower.Despawn();
    }
}

// Every bullet of a volley carries the tower's numbers as they are when it leaves: a listener of the
// volley that changes the tower changes what the bullets after it carry.
TEST_F(TargetingFixture, EachBulletOfAVolleyCarriesTheTowersNumbersAsTheyAreWhenItLeaves) {
    vyr::BulletController& pool = w.UseBullets<vyr::BulletScript>();
    vyr::TowerBase& tower = TowerWith(vyr::TargetingType::AttackFirst, {}, 2);
    // Set after the tower was spawned and still expected on the bullets, so these values are read
    // from the setup when firing.
    w.setups.back().stats.splash = vyr::MinMaxFloat(0.5f, 0.5f);
    w.setups.back().stats.dotSteps = 3;
    // The bullets of the next volley, in the order they left.
    const auto nextVolley = [&] {
        std::vector<std::pair<int, double>> carried;
        // Runs until a frame launches something, for 4 seconds at most, so a tower that does not
        // fire fails the size check instead of hanging the test.
        for (int i = 0; i < 40 && carried.empty(); ++i) {
            const auto before = static_cast<float>(engine::Time::time());
            w.Frame(0.1f);
            for (const auto& bullet : pool.ActiveItems()) {
                // The pool may still hold bullets of the volley before, so those that started
                // after the previous frame's time are the new ones.
                if (bullet->startTime > before) {
                    carried.emplace_back(bullet->level, bullet->damage.ToDouble());
                    EXPECT_FLOAT_EQ(bullet->splash, 0.5f);
                    EXPECT_EQ(bullet->dotSteps, 3);
                }
            }
        }
        return carried;
    };
    const std::vector<std::pair<int, double>> quiet = nextVolley();
    ASSERT_EQ(quiet.size(), 2u) << "one volley at the two locked creeps";
    EXPECT_EQ(quiet[0], quiet[1]);
    EXPECT_EQ(quiet[0].first, 1);

    // The listener runs between the two bullets: the first has left with level 1, and the second
    // picks up level 2.
    tower.onFire.AddListener([&tower] { ++tower.data.level; });
    const std::vector<std::pair<int, double>> heard = nextVolley();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 1);
    EXPECT_EQ(heard[1].first, 2) << "the level the listener raised";
    // One level more is one factor more, so the ratio of the two damages is the merge multiplier
    // itself, whatever the card's base damage is.
    EXPECT_NEAR(heard[1].second / heard[0].second, w.balance.multiplierDamageTower, 1e-5);
}

TEST_F(TargetingFixture, ATowerOnASpotThatMayNotShootLocksButNeitherTurnsNorFires) {
    board.allowedToShoot = false;
    vyr::BulletController& pool = w.UseBullets<vyr::BulletScript>();
    vyr::TowerBase& tower = TowerWith(vyr::TargetingType::AttackFirst, {}, 1);
    // Three seconds let the attack timer run out while firing is forbidden, so the tower is due as
    // soon as the spot allows it.
    for (int i = 0; i < 30; ++i) {
        w.Frame(0.1f);
    }
    EXPECT_EQ(Locked(tower), (std::vector<int>{2}));
    EXPECT_EQ(pool.ActiveCount(), 0);
    board.allowedToShoot = true;
    int volleys = 0;
    tower.onFire.AddListener([&volleys] { ++volleys; });
    w.Frame(0.1f);
    EXPECT_EQ(volleys, 1) << "the timer had run out: it fires in the first frame it may";
    // The volley restarted the timer, so the wait on the forbidden spot earns one volley and not a
    // burst of missed ones.
    EXPECT_EQ(tower.FireState(), vyr::TowerFireState::Charging);
}

} // namespace
