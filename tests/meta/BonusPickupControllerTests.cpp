#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/CreepScript.h"
#include "battle/StageScript.h"
#include "economy/MediumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "lib/Percentage.h"
#include "meta/BonusPickupController.h"
#include "meta/MediumCurrencyBag.h"
#include "meta/MoneyBag.h"
#include "meta/PlayerController.h"
#include "meta/RouletteBag.h"
#include "platform/DeviceClock.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t startUtcMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC
constexpr std::int64_t ticksPerSecond = 10'000'000;

template <class Bag>
engine::Prefab Plain(const char* name) {
    return {name, [](engine::GameObject& root) { root.AddComponent<Bag>(); }};
}

// The bags' controller on a plain game with a stepped wall clock; bags without an animator hide at once.
struct BagFixture : ::testing::Test {
    vyrtest::AppWorld app;
    std::int64_t wallMs = startUtcMs;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::BonusPickupController* bags = nullptr;

    BagFixture() {
        platform::DeviceClock::Instance().Reset({[this] { return wallMs; },
                                                 [this] { return wallMs - startUtcMs; },
                                                 [] { return std::int64_t{0}; }});
        appController.gameObject().SetActive(true);
        appController.gameSettings = settings;
        game = &app.MakeGameController();
        game->gameState.emplace();
        game->playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        game->playerController->Initialize(*game);
        auto& stage = app.world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();
        stage.gameController = *game;
        game->stageActive = stage;
        bags = &app.world.CreateGameObject("Bags").AddComponent<vyr::BonusPickupController>();
        bags->moneyBagPrefab = Plain<vyr::MoneyBag>("MoneyBag");
        bags->rouletteBagPrefab = Plain<vyr::RouletteBag>("RouletteBag");
        bags->mediumCurrencyBagPrefab = Plain<vyr::MediumCurrencyBag>("MediumCurrencyBag");
        bags->Initialize(*game);
    }
    ~BagFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }
    std::int64_t Now() const { return vyr::BaseGameController::CurrentTime().Ticks(); }
    // Frames of 0.1 s; the game time runs with them unless a page holds the game.
    // Frames as the level manager drives the bags: their update runs in each frame the game runs.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            Step(0.1f);
            bags->HandleUpdate();
        }
    }
    void Step(float seconds, bool gameRuns = true) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            app.world.Step(0.1f);
            if (gameRuns) {
                game->SetGameTime(game->GameTime() + 0.1f);
            }
        }
    }
};

// Each draw of 1..99 drops the bag exactly when it is at most the chance's whole percent.
TEST_F(BagFixture, ADrawAtOrBelowTheChanceDropsTheBag) {
    engine::Random::InitState(7);
    for (const int percent : {0, 10, 99, 100}) {
        int drops = 0;
        for (int i = 0; i < 300; ++i) {
            engine::RandomGenerator next = engine::Random::Shared();
            const int draw = next.Range(1, 100);
            const bool dropped = bags->TrySpawn(*bags->moneyBag, {0, 0, 0}, vyr::Percentage(percent));
            EXPECT_EQ(dropped, draw <= percent) << percent << "% draw " << draw;
            drops += dropped ? 1 : 0;
            bags->CloseMoneyBag();
        }
        if (percent == 0) {
            EXPECT_EQ(drops, 0) << "0 % never drops";
        } else if (percent >= 99) {
            EXPECT_EQ(drops, 300) << percent << " % always drops";
        } else {
            EXPECT_GT(drops, 0);
            EXPECT_LT(drops, 300);
        }
    }
}

TEST_F(BagFixture, TwoKindsOnOneKillYieldOnlyTheFirst) {
    const vyr::Percentage always(100);
    EXPECT_TRUE(bags->TrySpawn(*bags->rouletteBag, {3, 1, 0}, always));
    EXPECT_FALSE(bags->TrySpawn(*bags->moneyBag, {3, 1, 0}, always)) << "the first bag lies at distance 0";
    EXPECT_TRUE(bags->TrySpawn(*bags->mediumCurrencyBag, {9, 1, 0}, always)) << "far enough away";
    EXPECT_EQ(bags->spawnedBags.size(), 2u);
}

// An event stage, as far as the bags ask.
struct EventStageForBags : vyr::StageScript {
    bool IsEventStage() const override { return true; }
};

// Each kind rolls only while it is eligible: whether a kill draws from the shared stream tells it, whatever
// the chance. On a regular stage without a stash tower the roulette bag never rolls.
TEST_F(BagFixture, EachKindRollsOnlyWhileEligible) {
    auto& creep = app.world.CreateGameObject("Creep").AddComponent<vyr::CreepScript>();
    vyr::StageScript& regular = *game->stageActive;
    auto& eventStage = app.world.CreateGameObject("EventStage_1").AddComponent<EventStageForBags>();
    eventStage.gameController = *game;
    const vyr::DateTime later = vyr::BaseGameController::CurrentTime().AddSecondsClamped(60.0);
    struct Case {
        const char* what;
        int playerWave; // zero-based
        bool repeating;
        bool onEventStage;
        bool moneyCooling;
        bool mediumCooling;
        int draws;
    };
    const Case cases[] = {
        {"nothing eligible", 7, false, false, false, false, 0},
        {"the medium-currency bag from one-based wave 9", 8, false, false, false, false, 1},
        {"its cooldown", 8, false, false, false, true, 0},
        {"the money bag while the wave repeats", 7, true, false, false, false, 1},
        {"both", 8, true, false, false, false, 2},
        {"the money bag's cooldown", 7, true, false, true, false, 0},
        {"no money bag on an event stage", 7, true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        game->playerController->SetWave(c.playerWave);
        vyr::StageScript& stage = c.onEventStage ? static_cast<vyr::StageScript&>(eventStage) : regular;
        stage.state.repeatCurrentWave = c.repeating;
        game->stageActive = stage;
        // Put back and hidden, so that each case starts from no bag out.
        bags->CloseMoneyBag();
        bags->CloseMediumCurrencyBag();
        bags->SetMoneyBagSpawnTime(c.moneyCooling ? later : vyr::DateTime());
        bags->SetMediumCurrencySpawnTime(c.mediumCooling ? later : vyr::DateTime());
        engine::RandomGenerator expected = engine::Random::Shared();
        bags->HandleKilledEnemy(creep);
        for (int i = 0; i < c.draws; ++i) {
            expected.Range(1, 100);
        }
        engine::RandomGenerator actual = engine::Random::Shared();
        EXPECT_EQ(actual.Range(0, 1'000'000), expected.Range(0, 1'000'000)) << c.what;
    }
}

// Closing for the boss call starts no money-bag cooldown; a paid money bag and every roulette and
// medium-currency close do.
TEST_F(BagFixture, WhichClosesStartACooldown) {
    const vyr::Percentage always(100);
    const std::int64_t before = bags->MoneyBagSpawnTime().Ticks();
    bags->TrySpawn(*bags->moneyBag, {0, 0, 0}, always);
    bags->CloseMoneyBag();
    EXPECT_EQ(bags->MoneyBagSpawnTime().Ticks(), before);
    EXPECT_FALSE(bags->moneyBag->Shown());
    EXPECT_TRUE(bags->spawnedBags.empty());
    bags->OnMoneyBagRewarded();
    EXPECT_EQ(bags->MoneyBagSpawnTime().Ticks(), Now() + 120 * ticksPerSecond);
    bags->CloseRouletteBag();
    EXPECT_EQ(bags->RouletteBagSpawnTime().Ticks(), Now() + 120 * ticksPerSecond);
    bags->CloseMediumCurrencyBag();
    EXPECT_EQ(bags->MediumCurrencySpawnTime().Ticks(), Now() + 1800 * ticksPerSecond);
}

TEST_F(BagFixture, TheTimedBagsCloseThemselvesAfterTenGameSeconds) {
    const vyr::Percentage always(100);
    bags->TrySpawn(*bags->rouletteBag, {0, 0, 0}, always);
    bags->TrySpawn(*bags->moneyBag, {5, 0, 0}, always);
    Run(9.0f);
    EXPECT_TRUE(bags->rouletteBag->Shown());
    // Its tenth second ends in the last frame, so the cooldown counts from now.
    Run(1.0f);
    EXPECT_FALSE(bags->rouletteBag->Shown());
    EXPECT_EQ(bags->RouletteBagSpawnTime().Ticks(), Now() + 120 * ticksPerSecond)
        << "the time-out's cooldown";
    EXPECT_TRUE(bags->moneyBag->Shown()) << "the money bag has no hide time";
}

// The show time is game time: frames in which a page holds the game (no bag update) do not use it up.
TEST_F(BagFixture, TheShowTimeWaitsWhileTheGameTimeStandsStill) {
    const vyr::Percentage always(100);
    bags->TrySpawn(*bags->mediumCurrencyBag, {0, 0, 0}, always);
    Run(5.0f);
    Step(30.0f, false);
    EXPECT_TRUE(bags->mediumCurrencyBag->Shown()) << "5 game seconds of 10";
    Run(4.0f);
    EXPECT_TRUE(bags->mediumCurrencyBag->Shown());
    Run(1.5f);
    EXPECT_FALSE(bags->mediumCurrencyBag->Shown());
}

// A new record refills at once; after three days away the allowance refills once, the next refill a day on.
TEST_F(BagFixture, TheRouletteAllowanceRefillsOnceAfterALongAbsence) {
    bags->HandleUpdate();
    EXPECT_EQ(bags->RouletteBagsRemaining(), 5);
    const std::int64_t day = 24LL * 3600 * ticksPerSecond;
    EXPECT_EQ(bags->RouletteBagResetTime().Ticks(), Now() + day);
    bags->SetRouletteBagsRemaining(0);
    bags->HandleUpdate();
    EXPECT_EQ(bags->RouletteBagsRemaining(), 0) << "not before the refill time";
    wallMs += 3LL * 24 * 3600 * 1000;
    bags->HandleUpdate();
    bags->HandleUpdate();
    EXPECT_EQ(bags->RouletteBagsRemaining(), 5);
    EXPECT_EQ(bags->RouletteBagResetTime().Ticks(), Now() + day) << "counted from now";
}

// A watched medium-currency video whose award still waits is paid at once when asked (before a save), and
// never twice.
TEST_F(BagFixture, AnOwedAwardIsPaidAtOnceAndOnlyOnce) {
    game->mediumCurrency =
        app.world.CreateGameObject("Currency").AddComponent<vyr::MediumCurrencyController>();
    game->mediumCurrency->Initialize(*game);
    bags->OnMediumCurrencyBagRewarded();
    EXPECT_TRUE(bags->HasOwedRewards());
    bags->PayOwedRewards();
    EXPECT_FALSE(bags->HasOwedRewards());
    EXPECT_DOUBLE_EQ(game->mediumCurrency->MediumCurrency().ToDouble(), 200.0);
    Step(4.0f);
    EXPECT_DOUBLE_EQ(game->mediumCurrency->MediumCurrency().ToDouble(), 200.0)
        << "the wait pays nothing more";
}

TEST_F(BagFixture, TheMediumCurrencyAwardArrivesAfterTheArtDelay) {
    game->artSettings = app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
    game->mediumCurrency =
        app.world.CreateGameObject("Currency").AddComponent<vyr::MediumCurrencyController>();
    game->mediumCurrency->Initialize(*game);
    bags->OnMediumCurrencyBagRewarded();
    Step(1.0f);
    EXPECT_DOUBLE_EQ(game->mediumCurrency->MediumCurrency().ToDouble(), 0.0);
    Step(3.0f);
    EXPECT_DOUBLE_EQ(game->mediumCurrency->MediumCurrency().ToDouble(), 200.0);
}

} // namespace
