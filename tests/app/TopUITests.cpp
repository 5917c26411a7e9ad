#include "app/ScreenTestSupport.h"
#include "app/TopUI.h"
#include "app/TopUIGroupBar.h"
#include "battle/LevelManagerScript.h"
#include "engine/HierarchySnapshot.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"
#include "lib/UIFillbar.h"
#include "services/LocalizationChange.h"
#include "towers/TowerController.h"

#include <gtest/gtest.h>

namespace {

using Activeness = vyr::TopUIGroup::Activeness;
using GroupType = vyr::TopUIGroup::GroupType;

class TestStage : public vyr::StageScript {
public:
    int wavesPerInvasion = 3;
    int goalWave = 20;
    vyr::BigValue bossHealth{100.0};
    bool eventStage = false;
    int InvasionWaveCount() const override { return wavesPerInvasion; }
    int StageEndWaveOneBased() const override { return goalWave; }
    vyr::BigValue GetBossHealth() const override { return bossHealth; }
    bool IsEventStage() const override { return eventStage; }
};

class TestTowers : public vyr::TowerController {
public:
    vyr::BigValue dps{0.0};
    vyr::BigValue GetActiveTowersDPS(int) const override { return dps; }
};

// A wave icon with a label that shows its number.
engine::Prefab WaveIconTemplate() {
    return {"Wave",
            [](engine::GameObject& root) {
                auto& group = root.AddComponent<vyr::TopUIGroup>();
                group.background = root.AddComponent<engine::Image>();
                auto controller = std::make_shared<engine::RuntimeAnimatorController>();
                controller->AddParameter("Activeness", engine::AnimatorControllerParameterType::Int);
                controller->AddState({"Icon", {}, 1.0f});
                group.animator = root.AddComponent<engine::Animator>();
                group.animator->SetRuntimeAnimatorController(controller);
                auto& label = engine::RectTransform::Create("Number", &root.transform());
                auto* text = &label.AddComponent<engine::Text>();
                group.onWaveNumberChanged.AddListener(
                    [text](int wave) { text->SetText(std::to_string(wave)); });
                group.visibilityNode = label;
            },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

struct TopWorld : vyrtest::ScreenWorld {
    TopWorld() {
        AddSettings();
        stage = world.CreateGameObject("Stage").AddComponent<TestStage>();
        levelManager = world.CreateGameObject("LevelManager").AddComponent<vyr::LevelManagerScript>();
        towers = world.CreateGameObject("Towers").AddComponent<TestTowers>();
        auto& bar = engine::RectTransform::Create("TopUI", &menu->transform());
        top = bar.AddComponent<vyr::TopUI>();
        top->spawnNodeGroups = engine::RectTransform::Create("Groups", &bar.transform()).transform();
        auto& boss = engine::RectTransform::Create("FightBoss", &bar.transform());
        top->fightBossButtonTransform = engine::RectTransform::Of(boss);
        top->fightBossDifficultyBadge = engine::RectTransform::Create("Badge", &boss.transform());
        top->waveGroupTemplate = WaveIconTemplate();
        top->stage = stage;
        top->levelManager = levelManager;
        top->towerController = towers;
        menu->topUI = top;
        levelManager->gameController = game;
    }
    void Start(int invasionStart, int wave) {
        stage->state.waveTotal = invasionStart;
        stage->state.wave = wave;
        top->Initialize(*menu);
    }

    engine::Ref<TestStage> stage;
    engine::Ref<vyr::LevelManagerScript> levelManager;
    engine::Ref<TestTowers> towers;
    engine::Ref<vyr::TopUI> top;
};

TEST(TopUI, NumbersTheCurrentAndTheNextInvasion) {
    TopWorld s;
    s.art->darkTheme.primaryTopUIColor = engine::Color::white();
    s.art->darkTheme.bossWaveColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    s.Start(3, 1);
    EXPECT_EQ(s.top->baseWave, 4);
    ASSERT_EQ(s.top->groups.size(), 3u);
    const Activeness expected[] = {Activeness::Completed, Activeness::Active, Activeness::Faded};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.top->groups[i]->currentActiveness, expected[i]) << i;
        EXPECT_EQ(s.top->groups[i]->currentType, i == 2 ? GroupType::Boss : GroupType::Regular) << i;
        EXPECT_EQ(s.top->groupsNextRound[i]->currentType, i == 2 ? GroupType::Boss : GroupType::Regular) << i;
    }
    const std::string r = " rect=(-50.00, -50.00)-(50.00, 50.00)";
    const std::string icon = "    Wave(Clone)" + r + " image";
    const std::string boss = icon + " color=rgba(1.00, 0.00, 0.00, 1.00)";
    const auto number = [&r](int n) { return "      Number" + r + " text=\"" + std::to_string(n) + "\"\n"; };
    EXPECT_EQ(engine::HierarchySnapshot::Of(s.top->gameObject()),
              "TopUI" + r + "\n" + "  Groups" + r + "\n" +              //
                  icon + " animator[Icon] Activeness=0\n" + number(4) + // completed
                  icon + " animator[Icon] Activeness=2\n" + number(5) + // current
                  boss + " animator[Icon] Activeness=1\n" + number(6) + // the boss, to come
                  icon + " animator[Icon] Activeness=2\n" + number(7) + // next invasion
                  icon + " animator[Icon] Activeness=0\n" + number(8) + //
                  boss + " animator[Icon] Activeness=0\n" + number(9) + //
                  "  FightBoss (inactive)\n");
}

TEST(TopUI, TheGoalWaveIsMarkedAsBossInBothRows) {
    TopWorld s;
    s.stage->goalWave = 5;
    s.Start(3, 0);
    EXPECT_EQ(s.top->groups[1]->currentType, GroupType::Boss);
    EXPECT_EQ(s.top->groupsNextRound[1]->currentType, GroupType::Boss);
    EXPECT_EQ(s.top->groups[0]->currentType, GroupType::Regular);
}

TEST(TopUI, TheFightBossButtonShowsWhileTheWaveRepeatsUntilTheBossIsAskedFor) {
    TopWorld s;
    s.Start(0, 2);
    EXPECT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    s.stage->state.repeatCurrentWave = true;
    s.top->UpdateFightBossButtonVisibility();
    EXPECT_TRUE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.top->fightBossButtonTransform->anchorMin().x, 2.5f / 3.0f)
        << "a goal beyond the invasion puts the button over the boss icon";
    s.top->OnFightBossButtonClick();
    EXPECT_TRUE(s.levelManager->progressToNextWaveRequested);
    EXPECT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    EXPECT_FALSE(s.top->IsBossFightEasy());

    // The next invasion: the boss wave is cleared and the rows move on.
    s.levelManager->progressToNextWaveRequested = false;
    s.stage->state.repeatCurrentWave = false;
    s.stage->state.waveTotal = 3;
    s.stage->state.wave = 0;
    s.top->AnimateBarAndUpdateWaveGroups();
    s.top->UpdateWaveGroupsAppearance();
    s.top->UpdateFightBossButtonVisibility();
    EXPECT_EQ(s.top->baseWave, 4);
    EXPECT_EQ(s.top->groups[0]->currentActiveness, Activeness::Active);
    EXPECT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
}

TEST(TopUI, BossDifficultyBadge) {
    struct Case {
        double hits;
        bool badge, easy;
    };
    for (const Case c :
         {Case{3, false, true}, Case{4, true, false}, Case{9, true, false}, Case{10, true, false}}) {
        TopWorld s;
        s.settings->topUI.HitsHard = 4;
        s.settings->topUI.HitsImpossible = 10;
        s.towers->dps = vyr::BigValue(2.0); // half of it: one health per hit
        s.stage->bossHealth = vyr::BigValue(c.hits);
        s.stage->state.repeatCurrentWave = true;
        s.Start(0, 2);
        EXPECT_EQ(s.top->fightBossDifficultyBadge->activeSelf(), c.badge) << c.hits;
        EXPECT_EQ(s.top->IsBossFightEasy(), c.easy) << c.hits;
    }
}

TEST(TopUI, TheBossBadgeIsSetAgainWhenTheLanguageChanges) {
    TopWorld s;
    auto& localization = s.world.CreateGameObject("Localization").AddComponent<vyr::LocalizationChange>();
    localization.supportedLanguages = {"English", "German"};
    s.game->localizationChange = localization;
    s.settings->topUI.HitsHard = 4;
    s.settings->topUI.HitsImpossible = 10;
    s.towers->dps = vyr::BigValue(2.0);
    s.stage->bossHealth = vyr::BigValue(5.0);
    s.stage->state.repeatCurrentWave = true;
    s.Start(0, 2);
    ASSERT_TRUE(s.top->fightBossDifficultyBadge->activeSelf());
    s.towers->dps = vyr::BigValue(100.0);
    localization.ChangeLanguage("German");
    EXPECT_TRUE(s.top->IsBossFightEasy()) << "the badge was worked out again";
    EXPECT_FALSE(s.top->fightBossDifficultyBadge->activeSelf());
}

} // namespace
