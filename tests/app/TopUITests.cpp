/*
 * Tests the top bar of the game screen: its two rows of wave icons, the button that asks for the
 * boss with its difficulty badge, the world-map button, the progression bar and the hint to retry
 * a lost boss. Small worlds build on each other, each adding the objects its tests need. They link
 * the parts by hand and set the stage's state before Initialize, because the bar takes its first
 * look from that state. After that the tests change the state, call the bar's update methods as
 * the game would, and compare icons, texts and flags. The boss fight is judged by hits, the boss's
 * health divided by half the towers' damage per second.
 */
#include "app/GameController.h"
#include "app/ScreenTestSupport.h"
#include "app/TopUI.h"
#include "app/TopUIGroupBar.h"
#include "app/UIController.h"
#include "battle/LevelManagerScript.h"
#include "engine/HierarchySnapshot.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "game/WorldMapSetup.h"
#include "lib/GotoScene.h"
#include "lib/SetTextUI.h"
#include "lib/UIFillbar.h"
#include "meta/GoalUI.h"
#include "meta/PlayerController.h"
#include "meta/WorldMapButton.h"
#include "platform/AppAnalytics.h"
#include "platform/Localization.h"
#include "services/IronSourceController.h"
#include "services/LocalizationChange.h"
#include "services/UI_LoadingAd.h"
#include "towers/TowerController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UI_Tutorial.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Activeness = vyr::TopUIGroup::Activeness;
using GroupType = vyr::TopUIGroup::GroupType;

// A stage whose answers are plain fields, so that a test can set wave counts, goal and boss health
// without any stage data. The boss health is the same whatever wave is asked for.
class TestStage : public vyr::StageScript {
public:
    int wavesPerInvasion = 3;
    int goalWave = 20;
    vyr::BigValue bossHealth{100.0};
    bool eventStage = false;
    int InvasionWaveCount() const override { return wavesPerInvasion; }
    int StageEndWaveOneBased() const override { return goalWave; }
    // The bar is numbered from the invasion's first wave, which these tests set directly.
    int InvasionStartWaveZeroBased() const override { return state.waveTotal; }
    vyr::BigValue GetBossHealth(const vyr::BigValue&, int) const override { return bossHealth; }
    bool IsEventStage() const override { return eventStage; }
};

// Towers with a fixed damage per second, whatever argument is passed, so the hits a boss takes can
// be worked out by hand.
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
                // The bar writes an icon's state into the animator's integer parameter, so the
                // controller has to declare it under exactly this name. The snapshot test reads it
                // back as "Activeness=2" beside the state's name.
                auto controller = std::make_shared<engine::RuntimeAnimatorController>();
                controller->AddParameter("Activeness", engine::AnimatorControllerParameterType::Int);
                controller->AddState({"Icon", {}, 1.0f});
                group.animator = root.AddComponent<engine::Animator>();
                group.animator->SetRuntimeAnimatorController(controller);
                auto& label = engine::RectTransform::Create("Number", &root.transform());
                auto* text = &label.AddComponent<engine::Text>();
                // The listener holds a bare pointer to the text. That holds up because the text
                // hangs below the same root as the group that owns the event.
                group.onWaveNumberChanged.AddListener(
                    [text](int wave) { text->SetText(std::to_string(wave)); });
                group.visibilityNode = label;
            },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

// A player controller that reads `state` from the save game.
vyr::PlayerController& AddPlayer(vyrtest::ScreenWorld& s, const vyr::PlayerController::PlayerState& state) {
    // The state has to be in the save game before Initialize, which is when the controller reads
    // it.
    s.game->SaveGame().SetObject(vyr::PlayerController::SAVE_PlayerID, state);
    auto& playerController = s.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    playerController.Initialize(*s.game);
    s.game->playerController = playerController;
    return playerController;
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
        auto& worldMap = engine::RectTransform::Create("WorldMap", &bar.transform());
        top->worldMapButton = worldMap.AddComponent<vyr::WorldMapButton>();
        top->worldMapButton->worldMapBackgroundImage = worldMap.AddComponent<engine::Image>();
        auto& goal = engine::RectTransform::Create("Goal", &bar.transform());
        top->goalUI = goal.AddComponent<vyr::GoalUI>();
        top->goalUI->backgroundImage = goal.AddComponent<engine::Image>();
        // The bar gets its stage, level manager and towers from these links and not by a search,
        // so they must be set before Start.
        top->stage = stage;
        top->levelManager = levelManager;
        top->towerController = towers;
        menu->topUI = top;
        levelManager->gameController = game;
    }
    // Takes the zero-based first wave of the invasion and the zero-based wave within it. Start(3,
    // 1) means icons numbered from 4, with the second one, wave 5, being played. Both values go in
    // before Initialize, which builds the icons from them.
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
    // The invasion starts at zero-based wave 3, so its first icon is number 4. With three waves to
    // an invasion the current row is 4, 5, 6 and the next row 7, 8, 9.
    EXPECT_EQ(s.top->baseWave, 4);
    ASSERT_EQ(s.top->groups.size(), 3u);
    // Wave 1 within the invasion is being played: the icon before it is done, the one after it is
    // still to come.
    const Activeness expected[] = {Activeness::Completed, Activeness::Active, Activeness::Faded};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.top->groups[i]->currentActiveness, expected[i]) << i;
        // The last of the three waves is the boss, in both rows.
        EXPECT_EQ(s.top->groups[i]->currentType, i == 2 ? GroupType::Boss : GroupType::Regular) << i;
        EXPECT_EQ(s.top->groupsNextRound[i]->currentType, i == 2 ? GroupType::Boss : GroupType::Regular) << i;
    }
    // The snapshot covers the whole bar, so any object added to TopWorld or to the icon template
    // changes this text. The rectangle is that of an object 100 units wide and high around its
    // centre. The six icons stand in wave order, current row first, and only the boss icons carry
    // the boss colour.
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
                  "  FightBoss (inactive)\n" +                          //
                  "  WorldMap" + r + " image\n" + "  Goal" + r + " image\n");
}

TEST(TopUI, TheStripHoldsOneSetOfIconsAfterARestart) {
    TopWorld s;
    s.Start(3, 1);
    // A reference to an icon of the first set, kept to see later that it was really destroyed and
    // not just hidden.
    const engine::Ref<vyr::TopUIGroup> old = s.top->groups.front();
    s.top->Initialize(*s.menu); // a game-over restart initialises the bar again
    const auto active = [&s] {
        int count = 0;
        for (int i = 0; i < s.top->spawnNodeGroups->childCount(); ++i) {
            count += s.top->spawnNodeGroups->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        }
        return count;
    };
    // Checked before any frame passes: the old icons may still exist, but they must not be active
    // beside the new ones. Two rows of three make six.
    EXPECT_EQ(active(), 6);
    EXPECT_EQ(s.top->groups.size(), 3u);
    // After one frame the old set is gone altogether: the kept reference is empty and the node has
    // six children, inactive ones included.
    s.Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(s.top->spawnNodeGroups->childCount(), 6);
}

TEST(TopUI, TheGoalWaveIsMarkedAsBossInBothRows) {
    TopWorld s;
    // With the invasion starting at number 4, wave 5 is index 1. The same index is expected to be
    // marked in the second row.
    s.stage->goalWave = 5;
    // Waves past the goal show only on the last stage.
    s.stage->IsLastStage = true;
    s.Start(3, 0);
    EXPECT_EQ(s.top->groups[1]->currentType, GroupType::Boss);
    EXPECT_EQ(s.top->groupsNextRound[1]->currentType, GroupType::Boss);
    EXPECT_EQ(s.top->groups[0]->currentType, GroupType::Regular);
}

TEST(TopUI, TheFightBossButtonShowsWhileTheWaveRepeatsUntilTheBossIsAskedFor) {
    TopWorld s;
    // The third wave of the first invasion. Without a repeated wave there is nothing to ask for,
    // so the button starts hidden.
    s.Start(0, 2);
    EXPECT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    s.stage->state.repeatCurrentWave = true;
    s.top->UpdateFightBossButtonVisibility();
    EXPECT_TRUE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    // The bar is three icons wide and the boss is the third, so the middle of its icon lies at (2
    // + 0.5) / 3 of the width. The goal of wave 20 is well outside this invasion.
    EXPECT_FLOAT_EQ(s.top->fightBossButtonTransform->anchorMin().x, 2.5f / 3.0f)
        << "a goal beyond the invasion puts the button over the boss icon";
    // The click only puts the request to the level manager and hides the button; the repeated wave
    // is still set at this point.
    s.top->OnFightBossButtonClick();
    EXPECT_TRUE(s.levelManager->progressToNextWaveRequested);
    EXPECT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    EXPECT_FALSE(s.top->IsBossFightEasy());

    // The next invasion: the boss wave is cleared and the rows move on.
    s.levelManager->progressToNextWaveRequested = false;
    s.stage->state.repeatCurrentWave = false;
    s.stage->state.waveTotal = 3;
    s.stage->state.wave = 0;
    // The rows are moved first, since the appearance is worked out for the icons of the new
    // invasion. Its zero-based start of 3 makes the first number 4, and wave 0 makes the first
    // icon the active one.
    s.top->AnimateBarAndUpdateWaveGroups();
    s.top->UpdateWaveGroupsAppearance();
    s.top->UpdateFightBossButtonVisibility();
    EXPECT_EQ(s.top->baseWave, 4);
    EXPECT_EQ(s.top->groups[0]->currentActiveness, Activeness::Active);
    EXPECT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
}

// Half of 2.0 damage is 1 per hit, so the health equals the number of hits. Three hits lie below
// HitsHard and are easy, without a badge. Four is the first number to show the badge, which means
// the limit itself counts as hard, and ten, exactly HitsImpossible, still shows one.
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
        // The fight is judged for the button, which shows while the wave repeats, so this has to
        // be set before Start.
        s.stage->state.repeatCurrentWave = true;
        s.Start(0, 2);
        EXPECT_EQ(s.top->fightBossDifficultyBadge->activeSelf(), c.badge) << c.hits;
        EXPECT_EQ(s.top->IsBossFightEasy(), c.easy) << c.hits;
    }
}

// The badge with its label, the language switch with two languages, and a hard boss.
struct BadgeWorld : TopWorld {
    // Adds to the bar what the badge's text needs. Five health at 2.0 damage is five hits, between
    // the limits of 4 and 10, so the badge reads as hard until a test changes the damage.
    BadgeWorld() {
        auto& label = engine::RectTransform::Create("Text", &top->fightBossDifficultyBadge->transform());
        auto& setter = label.AddComponent<vyr::SetTextUI>();
        setter.textUI = label.AddComponent<engine::Text>();
        top->fightBossDifficultyText = setter;
        localization = world.CreateGameObject("Localization").AddComponent<vyr::LocalizationChange>();
        platform::Localization::AddLanguage("English", "en");
        platform::Localization::AddLanguage("German", "de");
        // Linked to the game before Start, so that the bar finds the language switch when it is
        // initialised and can listen to it.
        game->localizationChange = localization;
        platform::Localization::SetTranslation("English", "BossDifficultyHard", "Hard");
        platform::Localization::SetTranslation("German", "BossDifficultyHard", "Schwer");
        settings->topUI.HitsHard = 4;
        settings->topUI.HitsImpossible = 10;
        towers->dps = vyr::BigValue(2.0);
        stage->bossHealth = vyr::BigValue(5.0);
    }
    std::string BadgeText() const {
        return top->fightBossDifficultyText->GetComponent<engine::Text>()->text();
    }
    engine::Ref<vyr::LocalizationChange> localization;
};

TEST(TopUI, TheBossBadgeIsSetAgainWhenTheLanguageChanges) {
    BadgeWorld s;
    s.stage->state.repeatCurrentWave = true;
    s.Start(0, 2);
    s.top->Initialize(*s.menu); // a second initialisation, as a restart makes
    ASSERT_TRUE(s.top->fightBossDifficultyBadge->activeSelf());
    EXPECT_EQ(s.BadgeText(), "Hard");
    s.localization->ChangeLanguage("German");
    EXPECT_EQ(s.BadgeText(), "Schwer");
    // Two initialisations must leave one listener, or the badge would be set twice for each change
    // of language.
    EXPECT_EQ(s.localization->onLanguageChange.ListenerCount(), 1u);
    // Half of 100 is 50 a hit, so five health take a tenth of a hit: easy. The bar is not told of
    // the new damage; the change of language alone has to make it judge the fight again.
    s.towers->dps = vyr::BigValue(100.0);
    s.localization->ChangeLanguage("English");
    EXPECT_TRUE(s.top->IsBossFightEasy()) << "the badge was worked out again";
    EXPECT_FALSE(s.top->fightBossDifficultyBadge->activeSelf());
}

TEST(TopUI, ALanguageChangeWithoutTheFightBossButtonDoesNotJudgeTheFight) {
    BadgeWorld s;
    // The same damage that counts as easy in the test above, but no wave is repeated here, so the
    // button stays hidden and the easy flag must stay false.
    s.towers->dps = vyr::BigValue(100.0);
    s.Start(0, 2);
    ASSERT_FALSE(s.top->fightBossButtonTransform->gameObject().activeSelf());
    s.localization->ChangeLanguage("German");
    EXPECT_FALSE(s.top->IsBossFightEasy()) << "the tutorial would count an easy fight that nobody can start";
}

TEST(TopUI, TheBarLeavesTheLanguageEventWhenItGoes) {
    BadgeWorld s;
    s.Start(0, 2);
    ASSERT_EQ(s.localization->onLanguageChange.ListenerCount(), 1u);
    // Destroyed at once and not at the end of a frame, so the count can be checked in the next
    // statement.
    engine::Object::DestroyImmediate(&s.top->gameObject());
    EXPECT_EQ(s.localization->onLanguageChange.ListenerCount(), 0u);
    // Raises the event once more with the bar gone: a listener left behind would now run on a
    // destroyed object.
    s.localization->ChangeLanguage("German");
}

// A part of the bar that notes its initialisation and how many wave icons existed then.
template <class Base>
class Noted : public Base {
public:
    // Both pointers are set by the test before the bar is started; OnInitialize uses them without
    // a check.
    std::vector<std::string>* notes = nullptr;
    vyr::TopUI* bar = nullptr;

protected:
    // Takes the place of the part's own OnInitialize, which does not run here. The note holds the
    // object's name, the number of icons at that moment and whether the game controller was
    // already linked.
    void OnInitialize() override {
        notes->push_back(this->gameObject().Name() + " " + std::to_string(bar->groups.size()) + " " +
                         (this->gameController ? "linked" : "unlinked"));
    }
};

TEST(TopUI, TheStripTheWorldMapButtonAndTheGoalPanelAreInitialisedFirstInThisOrder) {
    TopWorld s;
    std::vector<std::string> notes;
    // Fills in the pointers and hands back the same component, so that a part can be added,
    // prepared and assigned in one expression.
    const auto noted = [&]<class T>(T& part) -> T& {
        part.notes = &notes;
        part.bar = s.top.get();
        return part;
    };
    // Added to the bar's own object, which is why its note starts with "TopUI".
    s.top->groupBar = noted(s.top->gameObject().AddComponent<Noted<vyr::TopUIGroupBar>>());
    s.top->worldMapButton = noted(engine::RectTransform::Create("Button", &s.top->transform())
                                      .AddComponent<Noted<vyr::WorldMapButton>>());
    s.top->goalUI =
        noted(engine::RectTransform::Create("Panel", &s.top->transform()).AddComponent<Noted<vyr::GoalUI>>());
    s.Start(0, 0);
    // The zeros show that the three parts are initialised before the first icon exists, and
    // "linked" that each has its game controller by then.
    EXPECT_EQ(notes, (std::vector<std::string>{"TopUI 0 linked", "Button 0 linked", "Panel 0 linked"}));
}

TEST(TopUI, TheThemeReachesTheGoalPanelAndTheWorldMapButton) {
    const engine::Color primary{0.1f, 0.2f, 0.3f, 1.0f};
    const engine::Color secondary{0.4f, 0.5f, 0.6f, 1.0f};
    const engine::Color goalIcon{0.7f, 0.8f, 0.9f, 1.0f};
    for (const bool eventStage : {false, true}) {
        TopWorld s;
        // Just the theme that should be used gets these colours. The other keeps its own, so a bar
        // that picked the wrong theme would fail the checks.
        vyr::Theme& theme = eventStage ? s.art->eventStageTheme : s.art->darkTheme;
        theme.primaryTopUIColor = primary;
        theme.secondaryTopUIColor = secondary;
        theme.goalIconColor = goalIcon;
        auto& locked = engine::RectTransform::Create("Locked", &s.top->worldMapButton->transform());
        s.top->worldMapButton->worldMapLockedImage = locked.AddComponent<engine::Image>();
        auto& icon = engine::RectTransform::Create("Icon", &s.top->goalUI->transform());
        // A goal needs its icon image before Start, because the theme's colours are handed out
        // during initialisation.
        s.top->goalUI->goals.push_back({vyr::GoalType::Chest, icon.AddComponent<engine::Image>(), nullptr});
        s.stage->eventStage = eventStage;
        s.Start(0, 0);
        EXPECT_EQ(s.top->goalUI->backgroundImage->color(), primary) << eventStage;
        EXPECT_EQ(s.top->goalUI->goals[0].mainImage->color(), goalIcon) << eventStage;
        EXPECT_EQ(s.top->worldMapButton->worldMapBackgroundImage->color(), primary) << eventStage;
        EXPECT_EQ(s.top->worldMapButton->worldMapLockedImage->color(), secondary) << eventStage;
    }
}

} // namespace

namespace {

// The top bar's world-map button with its label and marks, on a game whose stage is about to start.
struct ButtonWorld : vyrtest::ScreenWorld {
    // The label and the button sit on one object, so Label can read the text through the button.
    // The button itself is not initialised here; the stage has to bring it up to date when it
    // starts.
    ButtonWorld() {
        AddSettings();
        auto& top = engine::RectTransform::Create("TopUI", &menu->transform()).AddComponent<vyr::TopUI>();
        auto& object = engine::RectTransform::Create("WorldMap", &top.transform());
        button = object.AddComponent<vyr::WorldMapButton>();
        auto& label = object.AddComponent<vyr::SetTextUI>();
        label.textUI = object.AddComponent<engine::Text>();
        button->levelText = label;
        button->goBackBubble = engine::RectTransform::Create("GoBack", &object.transform());
        top.worldMapButton = button;
        // A starting stage is given only the game, so these links, from the game to the menu, to
        // the bar and to the button, are its way to the label.
        menu->topUI = top;
        game->inGameMenu = menu;
        auto& map = world.CreateGameObject("WorldMapSetup").AddComponent<vyr::WorldMapSetup>();
        // The order of this list gives the number on the button: Stage_2 is the second entry and
        // shows as 2.
        map.islands = {{"Stage_1", "Island_1"}, {"Stage_2", "Island_2"}, {"Stage_3", "Island_3"}};
        game->worldSetup = map;
    }
    std::string Label() const { return button->GetComponent<engine::Text>()->text(); }

    engine::Ref<vyr::WorldMapButton> button;
};

// An event stage in nothing but its answer, which is enough to switch the button to the event's
// number.
class EventStage : public vyr::StageScript {
public:
    bool IsEventStage() const override { return true; }
};

TEST(WorldMapButton, AStartingStageShowsItsPlaceOnTheWorldMapOrTheEventsNumber) {
    ButtonWorld s;
    // The object's name is what ties the stage to its entry in the list of islands.
    auto& stage = s.world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();
    s.game->stageActive = stage;
    stage.Initialize(*s.game);
    EXPECT_EQ(s.Label(), "2") << "the second island; no translation: the number alone";
    EXPECT_FALSE(s.button->goBackBubble->activeSelf());

    platform::Localization::SetTranslation("English", "eventCounter", "Event [value]");
    vyr::PlayerController::PlayerState player;
    // Three events already played make this the fourth, so the label reads "Event 4", with the
    // number in place of "[value]".
    player.eventsPlayed = 3;
    AddPlayer(s, player);
    auto& eventStage = s.world.CreateGameObject("Event_1").AddComponent<EventStage>();
    s.game->stageActive = eventStage;
    eventStage.Initialize(*s.game);
    EXPECT_EQ(s.Label(), "Event 4");
    EXPECT_TRUE(s.button->goBackBubble->activeSelf());
}

// The click on a running game, with a world map to go to.
struct ClickWorld : ButtonWorld {
    // Sets up all that the click needs to succeed: a scene to go to, a started game, an active
    // stage and no overlay. A test can then take away one condition at a time.
    ClickWorld() {
        // The scene's builder does nothing; registering it is enough for the loading to begin.
        world.Scenes().RegisterScene(5, "WorldMap", [](engine::World&) {});
        scenes = world.CreateGameObject("GotoScene").AddComponent<vyr::GotoScene>();
        game->goToScene = scenes;
        game->gameState.emplace();
        game->gameState->isStarted = true;
        // Collects the events the game reports, through a pointer to this world; the click is
        // expected to report "saved".
        game->onNotableEvent = [this](const char* event) { events.emplace_back(event); };
        // The world-map report names the stage it was opened from.
        game->stageActive = world.CreateGameObject("Stage_2").AddComponent<vyr::StageScript>();
        vyr::AppController& app = *vyr::BaseAppController::Instance();
        ads = world.CreateGameObject("Ads", &app.transform()).AddComponent<vyr::IronSourceController>();
        ads->waitForAd = world.CreateGameObject("WaitForAd").AddComponent<vyr::UI_LoadingAd>();
        ads->waitForAd->gameObject().SetActive(false);
        app.ironSource = ads;
        // Cleared here, so that a raised flag after the click can come only from the click.
        app.SetKeepLoadingScreenUp(false);
        button->Initialize(*game);
        // Comes last, so that nothing logged during the set-up is mistaken for an event of the
        // click.
        platform::AppAnalytics::Reset();
    }
    bool OpenedWorldMapEvent() const {
        const auto& logged = platform::AppAnalytics::Events();
        return std::any_of(logged.begin(), logged.end(),
                           [](const auto& event) { return event.name == "Progression_WorldMap_Opened"; });
    }

    engine::Ref<vyr::GotoScene> scenes;
    engine::Ref<vyr::IronSourceController> ads;
    std::vector<std::string> events;
};

// Saving, the report, the loading and the held loading screen must be the same with and without
// the loading-screen setting, so both run in a fresh world.
TEST(WorldMapButton, TheClickSavesAndLeavesForTheWorldMap) {
    for (const bool loadingScreen : {false, true}) {
        ClickWorld s;
        s.settings->useLoadingScreen = loadingScreen;
        s.button->GotoWorldMap();
        EXPECT_EQ(s.events, std::vector<std::string>{"saved"}) << loadingScreen;
        EXPECT_TRUE(s.OpenedWorldMapEvent()) << loadingScreen;
        EXPECT_TRUE(s.scenes->IsLoading()) << loadingScreen;
        EXPECT_TRUE(vyr::BaseAppController::Instance()->KeepLoadingScreenUp()) << loadingScreen;
    }
}

TEST(WorldMapButton, TheClickDoesNothingWhileTheWaitForAdOverlayIsUpOrTheGameDoesNotRun) {
    for (const bool overlay : {true, false}) {
        ClickWorld s;
        s.ads->waitForAd->gameObject().SetActive(overlay);
        // Exactly one obstacle in each round: the overlay over a running game, then a paused game
        // without the overlay. Each therefore has to stop the click by itself.
        s.game->gameState->isPaused = !overlay;
        s.button->GotoWorldMap();
        EXPECT_TRUE(s.events.empty()) << overlay << ": nothing saved";
        EXPECT_FALSE(s.OpenedWorldMapEvent()) << overlay;
        EXPECT_FALSE(s.scenes->IsLoading()) << overlay;
        EXPECT_FALSE(vyr::BaseAppController::Instance()->KeepLoadingScreenUp()) << overlay;
    }
}

} // namespace

namespace {

TEST(TopUI, TheProgressionBarFillsToThePlayersWave) {
    TopWorld s;
    auto& bar = engine::RectTransform::Create("Progression", &s.top->transform());
    s.top->stageProgression = bar.AddComponent<vyr::UIFillbar>();
    vyr::PlayerController::PlayerState player;
    // Zero-based wave 6 gives 7. The stage is at 3 + 1, or 5 counted from one, so a bar that
    // followed the stage would show a different number.
    player.wave = 6;
    AddPlayer(s, player);
    s.Start(3, 1);
    ASSERT_TRUE(bar.activeSelf());
    EXPECT_EQ(s.top->stageProgression->fillGoal, 7.0f) << "the player's one-based wave, not the stage's";
}

} // namespace

// ---- the boss-retry hint ----

// The bar on an active stage that repeats the wave before a failed boss, with the tutorial's overlay text.
struct BossRetryWorld : TopWorld {
    // Brings the tutorial to rest at PLAYING6 with a hard boss waiting: nine health at 2.0 damage
    // is nine hits, between 4 and 10. After the first hint another is due after two easy waves,
    // and two hints are the most there can be.
    BossRetryWorld() {
        settings->topUI.HitsHard = 4;
        settings->topUI.HitsImpossible = 10;
        settings->tutorials.bossRetryRemindInterval = 2;
        settings->tutorials.bossRetryRemindCount = 2;
        top->tutorialBossRetry = top->fightBossButtonTransform;
        auto& overlayObject = engine::RectTransform::Create("Tutorial", &menu->transform());
        auto& overlay = overlayObject.AddComponent<vyr::UI_Tutorial>();
        auto& text = engine::RectTransform::Create("Text", &overlayObject.transform());
        hint = text.AddComponent<vyr::SetTextUI>();
        hint->textUI = text.AddComponent<engine::Text>();
        overlay.setText = hint;
        text.SetActive(false); // as the overlay starts
        ui->tutorial = overlay;
        platform::Localization::AddLanguage("English", "en");
        platform::Localization::SetTranslation("English", "ftueBossRetry", "Try the boss again");
        stage->gameController = game;
        // The game has to know its stage, and the stage its game, before the tutorial is
        // initialised: clearing a wave goes from the stage to the tutorial, and the tutorial asks
        // about the stage in turn.
        game->stageActive = *stage;
        tutorial->Initialize(*game);
        tutorial->SetStep(vyr::TutorialStage::PLAYING6);
        towers->dps = vyr::BigValue(2.0);
        stage->bossHealth = vyr::BigValue(9.0);
        stage->state.repeatCurrentWave = true;
        // Comes last, so the bar finds the repeated wave, the damage and the boss's health in
        // place and judges the fight at once.
        Start(0, 1);
    }
    // The boss was lost again: the button is back and the fight judged with the board's damage.
    void LoseBossAgain(double dps) {
        // The earlier request has to be withdrawn first, since it keeps the button hidden even
        // while the wave repeats. The damage is set before the update, which judges the fight with
        // it.
        levelManager->progressToNextWaveRequested = false;
        towers->dps = vyr::BigValue(dps);
        top->UpdateFightBossButtonVisibility();
    }
    bool HintShown() const { return hint->gameObject().activeSelf(); }
    engine::Ref<vyr::SetTextUI> hint;
};

TEST(BossRetryHint, TheFirstHintComesAtOnceAndEachLaterOneAfterTwoEasyRepeatedWaves) {
    BossRetryWorld s;
    using S = vyr::TutorialStage;
    const auto step = [&s] { return s.tutorial->CurrentTutorial(); };
    ASSERT_FALSE(s.top->IsBossFightEasy());

    s.stage->ClearWave(); // a hard fight still brings the first hint
    EXPECT_EQ(step(), S::BOSS_RETRY);
    EXPECT_TRUE(s.tutorial->IsTutorial()) << "the hint holds the waves";
    EXPECT_TRUE(s.HintShown());
    EXPECT_EQ(s.hint->textUI->text(), "Try the boss again");

    // Asking for the boss is what ends the hint: the tutorial goes back to its resting step, the
    // text disappears and the hint is counted.
    s.levelManager->RequestProgressToNextWave();
    EXPECT_EQ(step(), S::PLAYING6);
    // A count of the hints answered, not a yes or no; it reaches 2 further down.
    EXPECT_EQ(s.tutorial->HasRetriedBoss(), 1);
    EXPECT_FALSE(s.HintShown());

    struct Wave {
        double dps;
        int counter;
        bool hint;
    };
    // Hard waves count nothing; the second easy one brings the hint and starts the count again.
    s.LoseBossAgain(2.0);
    // At 100 damage nine health take 9 / 50, about 0.2 hits, which is easy; at 2.0 they take nine,
    // which is hard. The counter goes 0, 1, 1 and would then reach 2, the interval, so the hint
    // comes and the counter returns to 0. The hard wave in between neither adds to it nor clears
    // it.
    for (const Wave w :
         {Wave{2.0, 0, false}, Wave{100.0, 1, false}, Wave{2.0, 1, false}, Wave{100.0, 0, true}}) {
        s.towers->dps = vyr::BigValue(w.dps);
        // Judges the fight with the new damage before the wave is cleared; without it the wave
        // would count by the previous judgement.
        s.top->UpdateFightBossButtonVisibility();
        s.stage->ClearWave();
        EXPECT_EQ(s.tutorial->RetryBossWaveCounter(), w.counter) << w.dps;
        EXPECT_EQ(step() == S::BOSS_RETRY, w.hint) << w.dps;
    }
    s.levelManager->RequestProgressToNextWave();
    EXPECT_EQ(s.tutorial->HasRetriedBoss(), 2);

    // Two hints shown: no more, however easy the fight.
    s.LoseBossAgain(100.0);
    // Four easy waves are twice the interval, so a third hint would have had time to appear. The
    // counter is not even raised any more.
    for (int wave = 0; wave < 4; ++wave) {
        s.stage->ClearWave();
    }
    EXPECT_EQ(step(), S::PLAYING6);
    EXPECT_EQ(s.tutorial->RetryBossWaveCounter(), 0);
}

TEST(BossRetryHint, AFightBossRequestAfterTheHintEndedCountsNothing) {
    BossRetryWorld s;
    using S = vyr::TutorialStage;
    // The first cleared wave brings the hint and the request ends it, which leaves one counted
    // hint to compare with.
    s.stage->ClearWave();
    s.levelManager->RequestProgressToNextWave();
    ASSERT_EQ(s.tutorial->HasRetriedBoss(), 1);

    // A second request with the hint gone, while another hint runs: neither counted nor ended.
    s.LoseBossAgain(2.0);
    s.tutorial->SetStep(S::TRASHCAN);
    s.levelManager->RequestProgressToNextWave();
    EXPECT_EQ(s.tutorial->HasRetriedBoss(), 1);
    EXPECT_EQ(s.tutorial->CurrentTutorial(), S::TRASHCAN);

    // The same request once more, now from the resting step and not during another hint: the count
    // stays at 1 here as well.
    s.LoseBossAgain(2.0);
    s.tutorial->SetStep(S::PLAYING6);
    s.levelManager->RequestProgressToNextWave();
    EXPECT_EQ(s.tutorial->HasRetriedBoss(), 1);
    EXPECT_EQ(s.tutorial->CurrentTutorial(), S::PLAYING6);
}

TEST(BossRetryHint, OnlyTheRepeatedWaveOfAStageCountsAndARefusedHintShowsNothing) {
    BossRetryWorld s;
    using S = vyr::TutorialStage;
    s.stage->state.repeatCurrentWave = false;
    // Asked directly, without a cleared wave. The first hint would otherwise come at once, so it
    // is the missing repeat alone that holds it back.
    s.tutorial->CheckBossRetry();
    EXPECT_EQ(s.tutorial->CurrentTutorial(), S::PLAYING6);

    s.stage->state.repeatCurrentWave = true;
    s.tutorial->SetStep(S::TRASHCAN);
    // The wave does repeat now, but the tutorial is busy with another step. The refused hint must
    // leave no trace: the step stays, no text shows and nothing is counted.
    s.stage->ClearWave();
    EXPECT_EQ(s.tutorial->CurrentTutorial(), S::TRASHCAN) << "another hint runs";
    EXPECT_FALSE(s.HintShown());
    EXPECT_EQ(s.tutorial->HasRetriedBoss(), 0);
}
