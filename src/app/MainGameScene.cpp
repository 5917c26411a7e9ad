#include "app/MainGameScene.h"

#include "app/BoostScreens.h"
#include "app/BottomGUIController.h"
#include "app/CardScreens.h"
#include "app/FoldOutMenuUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/MetaPopups.h"
#include "app/OfferScreens.h"
#include "app/QuitConfirmationUI.h"
#include "app/ReimbursementController.h"
#include "app/SimplePopupUI.h"
#include "app/SpriteSheet.h"
#include "app/StoreScreens.h"
#include "app/TopUI.h"
#include "app/TopUIGroup.h"
#include "app/TopUIGroupBar.h"
#include "app/TournamentScreens.h"
#include "app/UIController.h"
#include "app/UILayout.h"
#include "app/UIResourced.h"
#include "app/UI_InfoTop.h"
#include "battle/BossFXController.h"
#include "battle/CreepTemplates.h"
#include "battle/DamageController.h"
#include "battle/EnemyArmorBreakParticleController.h"
#include "battle/EnemyController.h"
#include "battle/EnemyDeathParticleController.h"
#include "battle/EnemyInfoScript.h"
#include "battle/EnemyPool.h"
#include "battle/EnemySplashController.h"
#include "battle/EnemySplashManager.h"
#include "battle/LevelManagerScript.h"
#include "battle/NewBossUI.h"
#include "battle/RetryBossScript.h"
#include "battle/StageBalanceController.h"
#include "battle/StageCamera.h"
#include "battle/StageController.h"
#include "battle/StageLayout.h"
#include "battle/StageScript.h"
#include "battle/StageTemplate.h"
#include "battle/UI_BossFX.h"
#include "battle/WaveUIController.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyUnlockUI.h"
#include "cards/BoonController.h"
#include "cards/CardCatalogue.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardTexts.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CollectionButtonUIController.h"
#include "cards/CollectionUIController.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/LootboxOpeningView.h"
#include "cards/SwitchCardUI.h"
#include "economy/GlobalMoneyController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/OldOfferController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/SceneManager.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/World.h"
#include "game/ArtSettings.h"
#include "game/ExclamationMarker.h"
#include "game/IphoneXCameraFix.h"
#include "game/SettingsFile.h"
#include "game/SettingsLoadError.h"
#include "game/UIStyle.h"
#include "game/WorldMapSetup.h"
#include "lib/ContentCache.h"
#include "lib/DevLog.h"
#include "lib/GotoScene.h"
#include "lib/OpenHyperlinks.h"
#include "lib/SetTextCore.h"
#include "lib/SetTextUI.h"
#include "lib/TutorialFocusCircle.h"
#include "lib/TutorialFocusRoundedRect.h"
#include "meta/AchievementController.h"
#include "meta/AdRewardsController.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusPickupController.h"
#include "meta/BonusUIController.h"
#include "meta/BoostComboScript.h"
#include "meta/GoalUI.h"
#include "meta/MediumCurrencyBag.h"
#include "meta/MoneyBag.h"
#include "meta/PlayerController.h"
#include "meta/RouletteBag.h"
#include "meta/TournamentController.h"
#include "meta/WorldMapButton.h"
#include "services/ABTestController.h"
#include "services/CheckForGDPR.h"
#include "services/GDPRScreen.h"
#include "services/HapticController.h"
#include "services/LocalizationChange.h"
#include "services/NotificationController.h"
#include "services/RateUsController.h"
#include "services/RateUsStar.h"
#include "services/RequestPermissionScript.h"
#include "services/TarnputModule.h"
#include "services/UIRateUs.h"
#include "towers/AutoMergeController.h"
#include "towers/BulletController.h"
#include "towers/BulletManager.h"
#include "towers/BulletTemplates.h"
#include "towers/EffectsController.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerController.h"
#include "towers/TowerPickupUI.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerStateController.h"
#include "towers/TowerTemplates.h"
#include "towers/TrashScript.h"
#include "tutorial/DirectedPlacementScript.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandPress.h"
#include "tutorial/UI_Tutorial.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vyr {

namespace {

template <class T>
T& Add(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<T>();
}

// Stage templates stay inactive; the stage controller activates a copy of the player's one.
void AddStages(engine::GameObject& root, StageController& stages, std::vector<StageLayout> layouts) {
    engine::GameObject& holder = engine::GameObject::Create("StageTemplates", &root.transform());
    holder.SetActive(false);
    engine::World& world = *engine::World::Current();
    for (StageLayout& layout : layouts) {
        const std::string name = layout.name;
        engine::GameObject& object =
            world.Instantiate(StageTemplate::Prefab(std::move(layout)), &holder.transform());
        object.SetName(name);
        (StageController::IsEventStageID(name) ? stages.eventStages : stages.stages)
            .emplace_back(object.GetComponent<StageScript>());
    }
}

// What the stage hand's step asks, above the tower it starts from: white on the dark battlefield.
void AddStageHandText(engine::GameObject& hand) {
    constexpr float pixels = 100.0f; // canvas pixels per unit
    engine::RectTransform& canvas =
        *engine::RectTransform::Of(engine::RectTransform::Create("Canvas", &hand.transform()));
    // Two lines, so that the text stays at least 14 pixels high on a phone without running off it, and
    // narrow enough to stay clear of the buy hint beside it over the first stash slot.
    canvas.SetLocalPosition({0.0f, 1.1f, 0.0f});
    canvas.SetSizeDelta({4.2f * pixels, 1.0f * pixels});
    canvas.SetLocalScale({1.0f / pixels, 1.0f / pixels, 1.0f});
    canvas.gameObject().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform& label = *engine::RectTransform::Of(engine::RectTransform::Create("Text", &canvas));
    label.SetSizeDelta({4.2f * pixels, 1.0f * pixels});
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.SetText("Drag the tower where the hand goes");
    text.fontSize = 34;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}

// The tutorial's hand on the stage: hidden until a step points from a tower to a spot.
void AddStageHand(engine::GameObject& root, StageController& stages) {
    auto& hand = Add<DirectedPlacementScript>(root, "StageHand");
    engine::GameObject& pointer = engine::GameObject::Create("Hand", &hand.transform());
    pointer.AddComponent<engine::SpriteRenderer>().sprite = "Hand";
    hand.hand = pointer.transform();
    hand.circle = engine::GameObject::Create("Circle", &hand.transform()).transform();
    AddStageHandText(hand.gameObject());
    hand.gameObject().SetActive(false);
    stages.directedPlacement = hand;
}

// A pool copying a template kept (inactive) under the holder.
template <class Pool>
Pool& AddPool(engine::GameObject& parent, const char* name, engine::GameObject& holder,
              engine::Prefab prefab) {
    auto& pool = Add<Pool>(parent, name);
    engine::GameObject& copy = engine::World::Current()->Instantiate(prefab, &holder.transform());
    copy.SetName(prefab.name);
    pool.prefab = copy.GetComponent<typename std::remove_reference_t<decltype(*pool.prefab)>>();
    return pool;
}

// The creep pools with their safe zone, the floating numbers and the splashes; the holder of the
// templates they copy.
engine::Animator& AddAnimator(engine::GameObject& object,
                              const std::shared_ptr<const engine::RuntimeAnimatorController>& controller);

// A bag on the pickup layer, tapped through its collider; "Show" off plays its hide, whose end hides it.
template <class Bag>
engine::Prefab BagTemplate(const char* name) {
    return {name, [](engine::GameObject& root) {
                root.SetLayer(GameController::layerPickup);
                auto& bag = root.AddComponent<Bag>();
                root.AddComponent<engine::SpriteRenderer>().sprite = "BonusBag";
                root.AddComponent<engine::CircleCollider2D>().isTrigger = true;
                auto controller = std::make_shared<engine::RuntimeAnimatorController>();
                controller->name = "BonusBag";
                controller->AddParameter(BonusPickup::ShowParameter,
                                         engine::AnimatorControllerParameterType::Bool);
                controller->AddState({"Shown", {"Idle", 1.0f, true, {}}, 1.0f});
                controller->AddState({"Hiding", {"Hide", 0.25f, false, {{0.25f, "OnHideComplete"}}}, 1.0f});
                controller->defaultState = "Shown";
                controller->AddTransition(
                    {"Shown",
                     "Hiding",
                     {{engine::AnimatorConditionMode::IfNot, BonusPickup::ShowParameter, 0.0f}},
                     false,
                     1.0f,
                     false});
                controller->AddTransition(
                    {"Hiding",
                     "Shown",
                     {{engine::AnimatorConditionMode::If, BonusPickup::ShowParameter, 0.0f}},
                     false,
                     1.0f,
                     false});
                bag.animator = AddAnimator(root, controller);
            }};
}

engine::GameObject& AddBattlePools(LevelManagerScript& levelManager) {
    engine::GameObject& self = levelManager.gameObject();
    engine::GameObject& holder = engine::GameObject::Create("BattleTemplates", &self.transform());
    holder.SetActive(false);
    auto& enemies = Add<EnemyController>(self, "Enemies");
    engine::GameObject& safeZone = engine::GameObject::Create("SafeZone", &enemies.transform());
    safeZone.transform().SetPosition({-1000.0f, -1000.0f, 0.0f});
    const auto addEnemyPool = [&](const char* name, EnemyType kind, const char* creep) {
        auto& pool = AddPool<EnemyPool>(enemies.gameObject(), name, holder, CreepTemplates::Creep(creep));
        pool.contains = kind;
        pool.safeZone = safeZone.transform();
        return engine::Ref<EnemyPool>(pool);
    };
    enemies.grunts = addEnemyPool("Grunts", EnemyType::Grunt, "Grunt");
    enemies.flying = addEnemyPool("Flying", EnemyType::Flying, "Flying");
    enemies.bosses = addEnemyPool("Bosses", EnemyType::GruntBoss, "Boss");
    levelManager.enemies = enemies;
    levelManager.damageVisuals = AddPool<DamageController>(self, "DamageNumbers", holder,
                                                           CreepTemplates::DamageNumber("DamageNumber"));
    levelManager.resistanceVisuals = AddPool<DamageController>(
        self, "ResistedNumbers", holder, CreepTemplates::DamageNumber("ResistedNumber"));
    levelManager.rewardVisuals = AddPool<DamageController>(self, "RewardNumbers", holder,
                                                           CreepTemplates::DamageNumber("RewardNumber"));
    auto& splashes = Add<EnemySplashManager>(self, "Splashes");
    splashes.smallSplashes = AddPool<EnemySplashController>(splashes.gameObject(), "Small", holder,
                                                            CreepTemplates::Splash("SplashSmall"));
    splashes.bigSplashes = AddPool<EnemySplashController>(splashes.gameObject(), "Big", holder,
                                                          CreepTemplates::Splash("SplashBig"));
    levelManager.enemySplashes = splashes;
    return holder;
}

// One particle burst per creep death kind and one for broken armour.
void AddCreepBursts(EffectsController& effects) {
    const auto burst = [&effects]<class Starter>(const char* name) -> Starter& {
        engine::GameObject& object = engine::GameObject::Create(name, &effects.transform());
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        auto& starter = object.AddComponent<Starter>();
        starter.control = particles;
        return starter;
    };
    effects.gruntDeath = burst.template operator()<EnemyDeathParticleController>("GruntDeath");
    effects.flyingDeath = burst.template operator()<EnemyDeathParticleController>("FlyingDeath");
    effects.bossDeath = burst.template operator()<EnemyDeathParticleController>("BossDeath");
    effects.armorBreaking = burst.template operator()<EnemyArmorBreakParticleController>("ArmorBreaking");
}

// The buy button's world canvas: 2 units across on the stage.
constexpr float buyButtonPixels = 200.0f;
constexpr float buyButtonScale = 2.0f / buyButtonPixels;
constexpr const char* TrashSprite = "Trash";
constexpr engine::Color buyButtonColour{0.1f, 0.35f, 0.15f};
constexpr engine::Color buyButtonFillColour{0.15f, 0.5f, 0.25f};

engine::RectTransform& AddSizedRect(const char* name, engine::Transform& parent) {
    engine::RectTransform& rect = *engine::RectTransform::Of(engine::RectTransform::Create(name, &parent));
    rect.SetSizeDelta({buyButtonPixels, buyButtonPixels});
    return rect;
}

// The stash bar's buy button on a world canvas the stage moves to its anchor, under the holder the
// stage scales; its click buys a tower, its label shows the price the bar announces.
void AddBuyButton(StashUIController& stash) {
    engine::RectTransform& anchor = AddSizedRect("RouletteCanvas", stash.transform());
    anchor.SetLocalScale({buyButtonScale, buyButtonScale, 1.0f});
    anchor.gameObject().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform& holder = AddSizedRect("Holder", anchor);
    engine::GameObject& object = AddSizedRect("BuyButton", holder).gameObject();
    auto& buy = object.AddComponent<RouletteButtonScript>();
    // A dark green button, so the white price on it reads.
    object.AddComponent<engine::Image>().SetColor(buyButtonColour);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(&stash, &StashUIController::BuyTower);
    buy.button = button;
    auto& fill = AddSizedRect("FillBar", object.transform()).gameObject().AddComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    fill.SetColor(buyButtonFillColour);
    buy.fillBarRoulette = fill;
    auto& cost = AddSizedRect("TowerCost", object.transform()).gameObject().AddComponent<SetTextUI>();
    auto& label = cost.gameObject().AddComponent<engine::Text>();
    label.raycastTarget = false;
    label.fontSize = 48; // two lines: what it does and its price
    label.alignment = engine::TextAnchor::MiddleCenter;
    cost.textUI = label;
    buy.txtTowerCost = cost;
    stash.onRouletteCostChange.AddListener([text = engine::Ref<SetTextCore>(cost)](const std::string& price) {
        if (text) {
            text->SetText("Buy\n$ " + price);
        }
    });
    stash.buttonRoulette = buy;
}

// A label of the stash bar's world canvases; white on the dark battlefield.
constexpr float stashLabelPixels = 300.0f;

SetTextUI& AddStashLabel(const char* name, engine::Transform& parent, int fontSize) {
    engine::RectTransform& rect = *engine::RectTransform::Of(engine::RectTransform::Create(name, &parent));
    rect.SetSizeDelta({stashLabelPixels, buyButtonPixels / 3.0f});
    auto& setText = rect.gameObject().AddComponent<SetTextUI>();
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.raycastTarget = false;
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    setText.textUI = text;
    return setText;
}

// The stage money between the trash and the buy button (each stage moves it to its money anchor), and
// under it the marker that shows while automatic merging runs.
void AddMoney(StashUIController& stash) {
    engine::RectTransform& canvas = AddSizedRect("MoneyCanvas", stash.transform());
    canvas.SetLocalScale({buyButtonScale, buyButtonScale, 1.0f});
    canvas.gameObject().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    SetTextUI& money = AddStashLabel("Money", canvas, 48);
    stash.onMoneyChanged.AddListener([text = engine::Ref<SetTextCore>(money)](const std::string& amount) {
        if (text) {
            text->SetText("$ " + amount);
        }
    });
    stash.txtMoney = money;
    SetTextUI& marker = AddStashLabel("AutoMerge", money.transform(), 34);
    marker.transform().SetLocalPosition({0.0f, -60.0f, 0.0f});
    marker.SetText("Auto merge on");
    marker.gameObject().SetActive(false);
    stash.autoMergeVisuals = marker.gameObject();
}

// The stash bar's trash: a spot of its own that every stage moves to its trash anchor; the board binds it.
void AddTrash(StashUIController& stash) {
    engine::GameObject& object = engine::GameObject::Create("Trashcan", &stash.transform());
    auto& trash = object.AddComponent<TrashScript>();
    auto& marker = object.AddComponent<engine::SpriteRenderer>();
    marker.sprite = TrashSprite;
    trash.visual = marker;
    stash.trashcan = trash;
    // Under the sprite, so a player knows where a tower is thrown away.
    engine::RectTransform& canvas = AddSizedRect("LabelCanvas", object.transform());
    canvas.SetLocalScale({buyButtonScale, buyButtonScale, 1.0f});
    canvas.SetLocalPosition({0.0f, -0.75f, 0.0f});
    canvas.gameObject().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    AddStashLabel("Label", canvas, 40).SetText("Trash");
}

void AddLevelManager(engine::GameObject& root, GameController& controller) {
    auto& levelManager = Add<LevelManagerScript>(root, "LevelManager");
    levelManager.bossFX = Add<BossFXController>(levelManager.gameObject(), "BossFX");
    engine::GameObject& holder = AddBattlePools(levelManager);
    levelManager.towers =
        AddPool<TowerController>(levelManager.gameObject(), "Towers", holder, TowerTemplates::Tower("Tower"));
    auto& bullets = Add<BulletManager>(levelManager.gameObject(), "Bullets");
    for (BulletTemplates::Entry& entry : BulletTemplates::ForPools(*controller.artSettings)) {
        const std::string name = entry.prefab.name;
        bullets.*entry.pool =
            AddPool<BulletController>(bullets.gameObject(), name.c_str(), holder, std::move(entry.prefab));
    }
    levelManager.bullets = bullets;
    levelManager.stashUI = Add<StashUIController>(levelManager.gameObject(), "StashUI");
    AddBuyButton(*levelManager.stashUI);
    AddTrash(*levelManager.stashUI);
    AddMoney(*levelManager.stashUI);
    auto& bags = Add<BonusPickupController>(levelManager.gameObject(), "BonusPickup");
    bags.moneyBagPrefab = BagTemplate<MoneyBag>("MoneyBag");
    bags.rouletteBagPrefab = BagTemplate<RouletteBag>("RouletteBag");
    bags.mediumCurrencyBagPrefab = BagTemplate<MediumCurrencyBag>("MediumCurrencyBag");
    levelManager.bonusPickupController = bags;
    controller.levelManager = levelManager;
}

void AddComponents(engine::GameObject& root, GameController& c, const MainGameScene::Description& description,
                   std::vector<StageLayout> stageLayouts) {
    // Paths, spots and creeps stay on the default layer under the towers, bullets fly over them; a
    // grabbed tower goes over the others and the roulette's upgrade over everything.
    engine::SortingLayer::SetLayers(
        {"Default", "Towers", BulletTemplates::SortingLayer, "Grabbed", "TowerUpgrade"});
    c.abTestController = Add<ABTestController>(root, "ABTestController");
    MainGameScene::AddStageCamera(root, c, description.camera);
    c.stageController = Add<StageController>(root, "Stages");
    AddStages(root, *c.stageController, std::move(stageLayouts));
    AddStageHand(root, *c.stageController);
    AddLevelManager(root, c);
    c.playerController = Add<PlayerController>(root, "Player");
    c.cardController = Add<CardController>(root, "Cards");
    c.towerStateController = Add<TowerStateController>(root, "TowerStates");
    c.towerStateController->towerStates.resize(
        static_cast<std::size_t>(std::max(0, description.towerStates)));
    c.tutorialController = Add<TutorialController>(root, "Tutorial");
    c.globalMoneyController = Add<GlobalMoneyController>(root, "GlobalMoney");
    c.inputModule = Add<TarnputModule>(root, "Input");
    // Pointers reach the interface through the input module, which holds them back while input is blocked.
    Add<engine::EventSystem>(root, "EventSystem")
        .SetInputGate([input = engine::Ref<TarnputModule>(c.inputModule.get())] {
            return !input || input->PassesPointerEvents();
        });
    c.mediumCurrency = Add<MediumCurrencyController>(root, "MediumCurrency");
    c.premium = Add<PremiumCurrencyController>(root, "Gems");
    c.goToScene = Add<GotoScene>(root, "GotoScene");
    c.worldSetup = Add<WorldMapSetup>(root, "WorldMapSetup");
    c.worldSetup->islands = description.islands;
    c.achievements = Add<AchievementController>(root, "Achievements");
    c.effects = Add<EffectsController>(root, "Effects");
    AddCreepBursts(*c.effects);
    c.notifications = Add<NotificationController>(root, "Notifications");
    c.checkForGDPR = Add<CheckForGDPR>(root, "CheckForGDPR");
    c.localizationChange = Add<LocalizationChange>(root, "Localization");
    c.offerController = Add<OldOfferController>(root, "Offers");
    c.tournament = Add<TournamentController>(root, "Tournament");
    c.boonController = Add<BoonController>(root, "Boons");
    c.reimbursement = Add<ReimbursementController>(root, "Reimbursement");
    c.autoMerge = Add<AutoMergeController>(root, "AutoMerge");
    // These register themselves with the game controller (and its restart list) when created.
    Add<RateUsController>(root, "RateUs");
    Add<AdRewardsController>(root, "AdRewards");
    Add<HapticController>(root, "Haptics");
}

template <class T>
T& AddUI(engine::Component& parent, const char* name) {
    return engine::RectTransform::Create(name, &parent.transform()).AddComponent<T>();
}

// One wave icon of the top bar.
constexpr float waveIconSpacing = 20.0f;

engine::Prefab WaveGroupTemplate() {
    return {"WaveGroup",
            [](engine::GameObject& root) {
                auto& group = root.AddComponent<TopUIGroup>();
                auto& background = root.AddComponent<engine::Image>();
                // The theme tints it in the bar's own colour; the sprite's shade and rim set it apart.
                background.type = engine::Image::Type::Sliced;
                group.background = background;
                group.visibilityNode = engine::RectTransform::Create("Visibility", &root.transform());
            },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

// The button shows the stage's number; its marks wait for a newly available island.
// The world-map button: its clickable part hides while the button is locked (the lock shows instead), the
// stage number stays; the events-unlocked hint's frame and hand point at it.
void AddWorldMapButton(TopUI& top) {
    auto& button = AddUI<WorldMapButton>(top, "WorldMap");
    button.worldMapBackgroundImage = button.gameObject().AddComponent<engine::Image>();
    engine::GameObject& usable = engine::RectTransform::Create("Open", &button.transform());
    usable.AddComponent<engine::Image>();
    usable.AddComponent<engine::Button>().onClick.AddListener(&button, &WorldMapButton::GotoWorldMap);
    button.worldMap = usable;
    engine::GameObject& locked = engine::RectTransform::Create("Locked", &button.transform());
    button.worldMapLockedImage = locked.AddComponent<engine::Image>();
    locked.SetActive(false);
    auto& label = AddUI<SetTextUI>(button, "Level");
    label.textUI = label.gameObject().AddComponent<engine::Text>();
    // The tap goes through the number to the button under it.
    label.textUI->raycastTarget = false;
    button.levelText = label;
    // The number says what it counts.
    button.termLevelNormal = "topBarStage";
    button.termLevelEvent = "topBarEvent";
    const auto hiddenMark = [&button](const char* name) {
        engine::GameObject& mark = engine::RectTransform::Create(name, &button.transform());
        mark.SetActive(false);
        return engine::Ref<engine::GameObject>(mark);
    };
    button.exclamationMark = hiddenMark("ExclamationMark");
    button.flair = hiddenMark("Flair");
    button.goBackBubble = hiddenMark("GoBackBubble");
    engine::GameObject& focus = engine::RectTransform::Create("FocusCircle", &button.transform());
    auto& frame = engine::RectTransform::Create("Frame", &focus.transform()).AddComponent<engine::Image>();
    frame.raycastTarget = false;
    button.focusCircle = focus.AddComponent<FocusScript>();
    button.focusCircle->borderList.emplace_back(frame);
    engine::GameObject& hand = *hiddenMark("TutorialHand").get();
    auto& handImage = hand.AddComponent<engine::Image>();
    handImage.sprite = "Hand";
    handImage.raycastTarget = false;
    button.tutorialHand = hand.transform();
    top.worldMapButton = button;
}

engine::Ref<SetTextCore> AddLabel(engine::GameObject& parent, const char* name);

// The goal display: one icon with its fill per goal kind, the goal's wave, and a tap for the leaderboard.
void AddGoalDisplay(TopUI& top) {
    auto& goal = AddUI<GoalUI>(top, "Goal");
    goal.backgroundImage = goal.gameObject().AddComponent<engine::Image>();
    goal.gameObject().AddComponent<engine::Button>().onClick.AddListener(&goal, &GoalUI::TryOpenLeaderboard);
    for (const auto& [type, name] :
         {std::pair{GoalType::Chest, "Chest"}, std::pair{GoalType::Events, "Events"},
          std::pair{GoalType::Gems, "Gems"}, std::pair{GoalType::Allies, "Allies"},
          std::pair{GoalType::MediumCurrency, "MediumCurrency"}}) {
        engine::GameObject& icon = engine::RectTransform::Create(name, &goal.transform());
        engine::GameObject& fill = engine::RectTransform::Create("Fill", &icon.transform());
        auto& fillImage = fill.AddComponent<engine::Image>();
        fillImage.type = engine::Image::Type::Filled;
        goal.goals.push_back({type, icon.AddComponent<engine::Image>(), fillImage});
        icon.SetActive(false);
    }
    goal.goalNumber = AddLabel(goal.gameObject(), "GoalNumber");
    goal.goalNumber->stringFormat = "Wave {0}"; // the wave whose end gives the goal's reward
    goal.eventUnlockParticles =
        engine::GameObject::Create("EventUnlock", &goal.transform()).AddComponent<engine::ParticleSystem>();
    top.goalUI = goal;
}

void AddTopBar(InGameMenu& menu) {
    auto& top = AddUI<TopUI>(menu, "TopUI");
    top.barImage = top.gameObject().AddComponent<engine::Image>();
    top.groupBar = AddUI<TopUIGroupBar>(top, "GroupBar");
    top.groupBar->topUI = top;
    engine::GameObject& strip = engine::RectTransform::Create("Groups", &top.transform());
    // The icons follow each other from the strip's left edge, the next invasion's row after the
    // current one; what runs past the right edge is hidden.
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = waveIconSpacing;
    row.spacing = waveIconSpacing;
    strip.AddComponent<engine::RectMask2D>();
    top.spawnNodeGroups = strip.transform();
    // What the squares under it are.
    engine::RectTransform& caption =
        *engine::RectTransform::Of(engine::RectTransform::Create("WavesCaption", &top.transform()));
    caption.SetAnchorMin({0.0f, 0.5f});
    caption.SetAnchorMax({1.0f, 0.5f});
    caption.SetSizeDelta({-480.0f, 50.0f});
    caption.SetAnchoredPosition({0.0f, 82.0f});
    auto& captionText = caption.gameObject().AddComponent<engine::Text>();
    captionText.SetText("Waves up to the boss");
    captionText.fontSize = UIStyle::Current().typeScale.small;
    captionText.alignment = engine::TextAnchor::MiddleCenter;
    captionText.raycastTarget = false;
    captionText.SetColor(UIStyle::Current().palette.ink); // on the bar's light colour
    engine::GameObject& boss = engine::RectTransform::Create("FightBoss", &top.transform());
    top.fightBossButtonTransform = engine::RectTransform::Of(boss);
    // The boss-retry hint points at the button itself.
    top.tutorialBossRetry = top.fightBossButtonTransform;
    // A tap on it asks the level manager for the boss.
    boss.AddComponent<engine::Image>();
    boss.AddComponent<engine::Button>().onClick.AddListener(&top, &TopUI::OnFightBossButtonClick);
    // Its text is set by the layout file.
    engine::RectTransform::Create("Label", &boss.transform()).AddComponent<engine::Text>().raycastTarget =
        false;
    top.fightBossDifficultyBadge = engine::RectTransform::Create("Badge", &boss.transform());
    top.waveGroupTemplate = WaveGroupTemplate();
    AddWorldMapButton(top);
    AddGoalDisplay(top);
    menu.topUI = top;
}

void AddFoldOutMenu(InGameMenu& menu) {
    auto& foldOut = AddUI<FoldOutMenuUIController>(menu, "FoldOutMenu");
    foldOut.blocker = engine::RectTransform::Create("Blocker", &foldOut.transform());
    foldOut.autoMergeContainer = engine::RectTransform::Create("AutoMerge", &foldOut.transform());
    menu.foldOutMenu = foldOut;
}

engine::Animator& AddAnimator(engine::GameObject& object,
                              const std::shared_ptr<const engine::RuntimeAnimatorController>& controller) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    return animator;
}

// A page's title across its top.
engine::Ref<SetTextCore> AddPageTitle(engine::Component& page, const char* text) {
    engine::Ref<SetTextCore> title = AddLabel(page.gameObject(), "Title");
    engine::RectTransform& rect = *engine::RectTransform::Of(title->gameObject());
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-240.0f, 90.0f});
    rect.SetAnchoredPosition({0.0f, -20.0f});
    engine::Text& shown = *title->gameObject().GetComponent<engine::Text>();
    shown.fontSize = UIStyle::Current().typeScale.title;
    shown.alignment = engine::TextAnchor::MiddleCenter;
    shown.SetColor(UIStyle::Current().palette.ink);
    shown.raycastTarget = false;
    title->SetTextNoFormat(text);
    return title;
}

// A text label under the parent.
engine::Ref<SetTextCore> AddLabel(engine::GameObject& parent, const char* name) {
    auto& object = engine::RectTransform::Create(name, &parent.transform());
    auto& label = object.AddComponent<SetTextUI>();
    label.textUI = object.AddComponent<engine::Text>();
    return engine::Ref<SetTextCore>(label);
}

// The battle's popups, loaded when they are first asked for: the boss retry, the new-creep notice, the
// merge reminder and the tower-pickup notices.
// A lazily loaded page's template: its parts, then the page animation.
void RegisterPopup(const char* path, const MainGameScene::PageAnimation& lengths,
                   std::function<void(engine::GameObject&)> parts, bool withRect = false) {
    engine::Prefab prefab{path, [lengths, parts = std::move(parts)](engine::GameObject& root) {
                              parts(root);
                              auto* page = root.GetComponent<InfoPopup>();
                              page->animator = AddAnimator(root, MainGameScene::PageAnimator(lengths));
                              page->closeDelay = lengths.closeLength;
                          }};
    if (withRect) {
        prefab.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
    }
    engine::Resources::RegisterPrefab(path, std::move(prefab));
}

// Where a prompt's part sits: its centre from the page's centre, and its size.
engine::GameObject& Place(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = *engine::RectTransform::Of(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// A prompt's page: an opaque panel over the middle of the screen that takes the touches meant for it.
void AddPromptPanel(engine::GameObject& root) {
    engine::RectTransform& rect = *engine::RectTransform::Of(root);
    rect.SetAnchorMin({0.08f, 0.3f});
    rect.SetAnchorMax({0.92f, 0.7f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<engine::Image>().SetColor(UIStyle::Current().palette.page);
}

// A text of the style's type scale, centred in its rectangle.
engine::Text& Styled(engine::GameObject& object, int fontSize, const engine::Color& ink) {
    engine::Text& text = *object.GetComponent<engine::Text>();
    text.fontSize = UIStyle::AtLeastMinimum(fontSize);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor(ink);
    text.raycastTarget = false;
    return text;
}

// A label over the whole of its parent.
void Fill(engine::GameObject& object) {
    engine::RectTransform& rect = *engine::RectTransform::Of(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// A rectangle spanning a share of its parent, from `min` to `max` of its size.
engine::RectTransform& Span(engine::Transform& parent, const char* name, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::RectTransform& rect = *engine::RectTransform::Of(engine::RectTransform::Create(name, &parent));
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// The quick shop's header under its title: the balances it sells (coins only while it sells coins) and
// its close sign in the corner.
void AddQuickShopHeader(UI_QuickShop& page) {
    const UIStyle::Description& style = UIStyle::Current();
    auto& header = Span(page.transform(), "InfoTop", {0.04f, 0.8f}, {0.96f, 0.88f})
                       .gameObject()
                       .AddComponent<UI_InfoTop>();
    const auto balance = [&header, &style](const char* name, float from, const char* format) {
        engine::Ref<SetTextCore> label =
            AddLabel(Span(header.transform(), name, {from, 0.0f}, {from + 0.5f, 1.0f}).gameObject(), "Label");
        Fill(label->gameObject());
        Styled(label->gameObject(), style.typeScale.body, style.palette.ink);
        label->stringFormat = format;
        return label;
    };
    header.setCurrencyHard = balance("Gems", 0.0f, "Gems: {0}");
    header.setCurrencyMedium = balance("Coins", 0.5f, "Coins: {0}");
    engine::RectTransform& close = Span(page.transform(), "Close", {0.87f, 0.915f}, {0.97f, 0.99f});
    close.gameObject().AddComponent<engine::Image>().SetColor(style.palette.decline);
    header.buttonClose = close.gameObject().AddComponent<engine::Button>();
    engine::Ref<SetTextCore> sign = AddLabel(close.gameObject(), "Sign");
    Fill(sign->gameObject());
    Styled(sign->gameObject(), style.typeScale.heading, style.palette.lightInk);
    sign->SetTextNoFormat("\u00D7");
    page.topUI = header;
}

// A label of the prompt showing the term's text: the title in the title size, the rest in the body's.
engine::Ref<SetTextCore> AddPromptLabel(engine::GameObject& page, const char* name, const char* term,
                                        engine::Vector2 position) {
    engine::Ref<SetTextCore> label = AddLabel(page, name);
    Place(label->gameObject(), position, {860.0f, 120.0f});
    const UIStyle::TypeScale& sizes = UIStyle::Current().typeScale;
    Styled(label->gameObject(), std::string_view(name) == "Title" ? sizes.title : sizes.body,
           UIStyle::Current().palette.ink);
    if (term != nullptr) {
        label->SetText(LocalizationChange::Translate(term));
    }
    return label;
}

// A button of the prompt that calls the action; its label shows the term's text, centred on it.
engine::Button& AddPromptButton(engine::GameObject& page, const char* name, const char* term, float x,
                                std::function<void()> action,
                                const engine::Color& colour = UIStyle::Current().palette.button) {
    auto& object = engine::RectTransform::Create(name, &page.transform());
    Place(object, {x, -260.0f}, {270.0f, 110.0f});
    object.AddComponent<engine::Image>().SetColor(colour);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(action));
    engine::Ref<SetTextCore> label = AddLabel(object, "Label");
    Fill(label->gameObject());
    Styled(label->gameObject(), UIStyle::Current().typeScale.body, UIStyle::Current().palette.lightInk);
    label->SetText(LocalizationChange::Translate(term));
    return button;
}

void AddRetryBossParts(engine::GameObject& root);

void AddBattleScreens(UIResourced& screens, const MainGameScene::PageAnimation& lengths) {
    RegisterPopup("UI/RetryBoss", lengths, AddRetryBossParts, true);
    // What a creep of the coming wave is: its picture, its name and what it does; a button (named
    // without an answer word, so the automatic player closes it with the back key as before) dismisses it.
    const auto creepNotice = [](engine::GameObject& root, InfoPopup& page, const char* picture,
                                engine::Ref<engine::Image>& sprite, engine::Ref<SetTextCore>& title,
                                engine::Ref<SetTextCore>& info) {
        AddPromptPanel(root);
        // Until the wave writes the creep's name.
        title = AddPromptLabel(root, "Title", "creepNoticeTitle", {0.0f, 270.0f});
        sprite =
            Place(engine::RectTransform::Create(picture, &root.transform()), {0.0f, 130.0f}, {140.0f, 140.0f})
                .AddComponent<engine::Image>();
        info = AddPromptLabel(root, "Info", nullptr, {0.0f, -40.0f});
        Place(info->gameObject(), {0.0f, -40.0f}, {820.0f, 200.0f});
        AddPromptButton(root, "Dismiss", "noticeGotIt", 0.0f, [&page] { page.Close(); });
    };
    RegisterPopup(
        "UI/EnemyInfo", lengths,
        [creepNotice](engine::GameObject& root) {
            auto& page = root.AddComponent<EnemyInfoScript>();
            creepNotice(root, page, "Creep", page.CreepSprite, page.CreepTitle, page.CreepInfo);
        },
        true);
    // The new-boss notice has no screen number: it is reached through its template.
    RegisterPopup(
        MainGameScene::NewBossPopup, lengths,
        [creepNotice](engine::GameObject& root) {
            auto& page = root.AddComponent<NewBossUI>();
            creepNotice(root, page, "Boss", page.BossSprite, page.BossTitle, page.BossInfo);
        },
        true);
    screens.SetLoader(LazyScreens::RetryBoss,
                      std::make_unique<UIResourced::LazyPopup<RetryBossScript>>("UI/RetryBoss"));
    screens.SetLoader(LazyScreens::EnemyInfo,
                      std::make_unique<UIResourced::LazyPopup<EnemyInfoScript>>("UI/EnemyInfo"));
    // The notices that only inform: a title, a text and a close button.
    const auto notice = [lengths](const char* path, const char* term, auto addPage) {
        RegisterPopup(
            path, lengths,
            [addPage, term = std::string(term)](engine::GameObject& root) {
                AddPromptPanel(root);
                InfoPopup& page = addPage(root);
                AddPromptLabel(root, "Title", (term + "Title").c_str(), {0.0f, 250.0f});
                engine::Ref<SetTextCore> info =
                    AddPromptLabel(root, "Info", (term + "Info").c_str(), {0.0f, 20.0f});
                Place(info->gameObject(), {0.0f, 20.0f}, {820.0f, 260.0f});
                AddPromptButton(
                    root, "Close", "noticeClose", 0.0f, [&page] { page.ClickClose(); },
                    UIStyle::Current().palette.decline);
            },
            true);
    };
    const auto simplePage = [](engine::GameObject& root) -> InfoPopup& {
        return root.AddComponent<SimplePopupUI>();
    };
    const auto pickupPage = [](engine::GameObject& root) -> InfoPopup& {
        return root.AddComponent<TowerPickupUI>();
    };
    notice("UI/MergeReminder", "mergeReminder", simplePage);
    screens.SetLoader(LazyScreens::MergeReminder,
                      std::make_unique<UIResourced::LazyPopup<SimplePopupUI>>("UI/MergeReminder"));
    // One page class, three templates: the tower-pickup notice and the flying and armoured creep notices.
    for (const auto& [screen, path, term] : {std::tuple{LazyScreens::NewTower, "UI/NewTower", "towerPickup"},
                                             std::tuple{LazyScreens::EnemyAA, "UI/EnemyAA", "towerAA"},
                                             std::tuple{LazyScreens::EnemyAB, "UI/EnemyAB", "towerAB"}}) {
        notice(path, term, pickupPage);
        screens.SetLoader(screen, std::make_unique<UIResourced::LazyPopup<TowerPickupUI>>(path));
    }
}

// A group of the page's parts over the whole panel, shown or hidden together.
engine::GameObject& AddPanelGroup(engine::GameObject& page, const char* name) {
    engine::GameObject& group = engine::RectTransform::Create(name, &page.transform());
    engine::RectTransform& rect = *engine::RectTransform::Of(group);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return group;
}

// The boss-retry popup: the share of life the boss comes back with, then the video and "No thanks" while a
// video can be watched, or a notice and "No thanks" without one.
void AddRetryBossParts(engine::GameObject& root) {
    AddPromptPanel(root);
    auto& page = root.AddComponent<RetryBossScript>();
    // Queued behind another page it waits out of sight, its buttons out of reach.
    page.hiddenWhileWaiting = root.AddComponent<engine::CanvasGroup>();
    AddPromptLabel(root, "Title", "retryBossTitle", {0.0f, 260.0f});
    engine::Ref<SetTextCore> health = AddPromptLabel(root, "BossHealth", nullptr, {0.0f, 130.0f});
    health->stringFormat = LocalizationChange::Translate("retryBossHealth");
    health->ValidateStringFormat();
    // Hidden until the first request writes it: never an empty label.
    health->gameObject().SetActive(false);
    page.onPushBossHealthRemaining.AddListener([health](const std::string& share) {
        if (health) {
            health->SetText(share);
        }
    });
    engine::GameObject& active = AddPanelGroup(root, "Active");
    const UIStyle::Palette& colours = UIStyle::Current().palette;
    AddPromptButton(
        active, "Watch", "retryBossWatch", -160.0f, [&page] { page.Accept(); }, colours.accept);
    AddPromptButton(
        active, "Decline", "retryBossNoThanks", 160.0f, [&page] { page.Decline(); }, colours.decline);
    page.buttonActive = active;
    engine::GameObject& offline = AddPanelGroup(root, "Offline");
    AddPromptLabel(offline, "Info", "retryBossOffline", {0.0f, -90.0f});
    AddPromptButton(
        offline, "Decline", "retryBossNoThanks", 0.0f, [&page] { page.Decline(); }, colours.decline);
    offline.SetActive(false);
    page.buttonOffline = offline;
}

// The player prompts, loaded when they are first asked for: the rate-us stars, the consent popup and
// the permission pre-prompt.
void AddPromptScreens(UIResourced& screens, const MainGameScene::PageAnimation& lengths) {
    RegisterPopup(
        "UI/RateUs", lengths,
        [](engine::GameObject& root) {
            AddPromptPanel(root);
            auto& page = root.AddComponent<UIRateUs>();
            // The rate-us handling loads it also when no prompt is due any more (the tries are spent): a
            // loaded prompt that is never requested must not cover the board and take its touches.
            root.SetActive(false);
            AddPromptLabel(root, "Title", "rateUsTitle", {0.0f, 260.0f});
            AddPromptLabel(root, "Question", "rateUsQuestion", {0.0f, 140.0f});
            for (int i = 1; i <= 5; ++i) {
                auto& star = engine::RectTransform::Create("Star" + std::to_string(i), &root.transform());
                Place(star, {static_cast<float>(i - 3) * 150.0f, 0.0f}, {120.0f, 120.0f});
                auto& visual = star.AddComponent<RateUsStar>();
                visual.image = star.AddComponent<engine::Image>();
                visual.activeVisual = "sprites/star_full";
                visual.inactiveVisual = "sprites/star_empty";
                star.AddComponent<engine::Button>().onClick.AddListener([&page, i] { page.PressedStar(i); });
                // The star's sign on its square, which turns gold up to the chosen star.
                engine::Ref<SetTextCore> sign = AddLabel(star, "Sign");
                Fill(sign->gameObject());
                Styled(sign->gameObject(), UIStyle::Current().typeScale.heading,
                       UIStyle::Current().palette.ink);
                sign->SetTextNoFormat("\u2605");
                page.stars.emplace_back(visual);
            }
            const UIStyle::Palette& colours = UIStyle::Current().palette;
            AddPromptButton(
                root, "Submit", "rateUsSubmit", -290.0f, [&page] { page.HandleRating(); }, colours.accept);
            AddPromptButton(root, "Later", "rateUsLater", 0.0f, [&page] { page.Later(); });
            AddPromptButton(
                root, "No", "rateUsNo", 290.0f, [&page] { page.No(); }, colours.decline);
        },
        true);
    screens.SetLoader(LazyScreens::RateUs, std::make_unique<UIResourced::LazyPopup<UIRateUs>>("UI/RateUs"));
    RegisterPopup(
        "UI/GDPR", lengths,
        [](engine::GameObject& root) {
            AddPromptPanel(root);
            auto& page = root.AddComponent<GDPRScreen>();
            const UIStyle::Description& style = UIStyle::Current();
            AddPromptLabel(root, "Title", "gdprTitle", {0.0f, 270.0f});
            auto& text = Place(engine::RectTransform::Create("Text", &root.transform()), {0.0f, 120.0f},
                               {820.0f, 180.0f});
            text.AddComponent<engine::Text>().SetText(LocalizationChange::Translate("gdprText"));
            Styled(text, style.typeScale.small, style.palette.ink);
            page.hyperlinkText = text.AddComponent<OpenHyperlinks>();
            // The switch shows its state: an empty box until the player agrees, then a ticked one.
            auto& consent = Place(engine::RectTransform::Create("Consent", &root.transform()), {0.0f, -60.0f},
                                  {560.0f, 100.0f});
            auto& consentImage = consent.AddComponent<engine::Image>();
            consentImage.SetColor(style.palette.button);
            auto& toggle = consent.AddComponent<engine::Toggle>();
            toggle.SetIsOnWithoutNotify(false);
            engine::Ref<SetTextCore> consentLabel = AddLabel(consent, "Label");
            Fill(consentLabel->gameObject());
            Styled(consentLabel->gameObject(), style.typeScale.body, style.palette.lightInk);
            const std::string agree = LocalizationChange::Translate("gdprConsent");
            const auto showConsent = [consentLabel, image = engine::Ref<engine::Image>(consentImage),
                                      agree](bool on) {
                if (consentLabel) {
                    consentLabel->SetTextNoFormat((on ? "\u2611 " : "\u2610 ") + agree);
                }
                if (image) {
                    image->SetColor(on ? UIStyle::Current().palette.accept
                                       : UIStyle::Current().palette.button);
                }
            };
            showConsent(false);
            toggle.onValueChanged.AddListener([&page, showConsent](bool on) {
                showConsent(on);
                page.ChangeConsent(on);
            });
            // Accepting waits for the consent switch.
            engine::Button& accept = AddPromptButton(
                root, "Accept", "gdprAccept", -160.0f, [&page] { page.SaveConsent(); }, style.palette.accept);
            accept.SetInteractable(false);
            page.onChangeConsent.AddListener([&accept](bool on) { accept.SetInteractable(on); });
            AddPromptButton(
                root, "Close", "requestNo", 160.0f, [&page] { page.ClickClose(); }, style.palette.decline);
        },
        true);
    screens.SetLoader(LazyScreens::GDPR, std::make_unique<UIResourced::LazyPopup<GDPRScreen>>("UI/GDPR"));
    RegisterPopup(
        "UI/RequestPermission", lengths,
        [](engine::GameObject& root) {
            AddPromptPanel(root);
            auto& page = root.AddComponent<RequestPermissionScript>();
            page.icon = Place(engine::RectTransform::Create("Icon", &root.transform()), {0.0f, 40.0f},
                              {140.0f, 140.0f})
                            .AddComponent<engine::Image>();
            // Until the request writes its own.
            page.setTitle = AddPromptLabel(root, "Title", "requestTitle", {0.0f, 260.0f});
            page.setQuestion = AddPromptLabel(root, "Question", nullptr, {0.0f, 150.0f});
            const UIStyle::Palette& colours = UIStyle::Current().palette;
            AddPromptButton(
                root, "Yes", "requestYes", -160.0f, [&page] { page.OnClickYes(); }, colours.accept);
            AddPromptButton(
                root, "No", "requestNo", 160.0f, [&page] { page.OnClickNo(); }, colours.decline);
        },
        true);
    screens.SetLoader(
        LazyScreens::RequestPermission,
        std::make_unique<UIResourced::LazyPopup<RequestPermissionScript>>("UI/RequestPermission"));
}

// The wave banners: hidden until a wave starts or ends.
void AddWaveBanners(InGameMenu& menu) {
    auto& waves = AddUI<WaveUIController>(menu, "WaveUI");
    for (const auto& [banner, name] :
         {std::pair{&waves.waveIndicator, "WaveIndicator"}, std::pair{&waves.bossIndicator, "BossIndicator"},
          std::pair{&waves.waveCleared, "WaveCleared"}, std::pair{&waves.waveFailed, "WaveFailed"},
          std::pair{&waves.bossCleared, "BossCleared"}}) {
        engine::GameObject& object = engine::RectTransform::Create(name, &waves.transform());
        object.SetActive(false);
        *banner = object;
    }
    waves.waveIndicatorText = AddLabel(*waves.waveIndicator, "Number");
    menu.waveUI = waves;
}

// The boss overlay: shown for a boss wave; its hide animation ends by hiding it.
void AddBossOverlay(InGameMenu& menu, const MainGameScene::PageAnimation& lengths) {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "BossFX";
    controller->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Shown", {"Idle", 1.0f, true, {}}, 1.0f});
    controller->AddState(
        {"Hiding",
         {"Hide", lengths.closeLength, false, {{lengths.closeLength, "AnimationEvent_Hide"}}},
         1.0f});
    controller->defaultState = "Shown";
    controller->AddTransition(
        {"", "Hiding", {{engine::AnimatorConditionMode::If, "Hide", 0.0f}}, false, 1.0f, false});
    controller->AddTransition({"Hiding", "Shown", {}, true, 1.0f, false});
    auto& overlay = AddUI<UI_BossFX>(menu, "BossFX");
    overlay.animator = AddAnimator(overlay.gameObject(), controller);
    menu.bossFX = overlay;
}

// A button with a label under the parent; the layout places and styles both.
engine::Button& AddLabelledButton(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = engine::RectTransform::Create(name, &parent.transform());
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    engine::RectTransform::Create("Label", &object.transform()).AddComponent<engine::Text>().raycastTarget =
        false;
    return button;
}

// The quit confirmation's question and its two answers.
void AddQuitQuestion(QuitConfirmationUI& quit) {
    AddLabel(quit.gameObject(), "Question");
    AddLabelledButton(quit.gameObject(), "Exit").onClick.AddListener(&quit, &QuitConfirmationUI::ClickExit);
    AddLabelledButton(quit.gameObject(), "Cancel")
        .onClick.AddListener(&quit, &QuitConfirmationUI::ClickCancel);
}

// The information view with its background, its pages holder, the lazily loaded screens and the quit
// confirmation.
void AddInfoView(InGameMenu& menu, GameController& c, const MainGameScene::PageAnimation& lengths) {
    const auto pageAnimator = MainGameScene::PageAnimator(lengths);
    auto& info = AddUI<InfoScript>(menu, "Info");
    engine::GameObject& background = engine::RectTransform::Create("Background", &info.transform());
    info._animator = AddAnimator(background, pageAnimator);
    info.backgroundImage = background.AddComponent<engine::Image>();
    info.backgroundImage->SetEnabled(false);
    info.FindSceneLinks();
    auto& pages = AddUI<InfoPagesScript>(menu, "Pages");
    pages.uIResourced = AddUI<UIResourced>(pages, "UIResourced");
    AddBattleScreens(*pages.uIResourced, lengths);
    AddPromptScreens(*pages.uIResourced, lengths);
    const auto page = [&]<class Page>(std::type_identity<Page>, const char* name) -> Page& {
        auto& resident = AddUI<Page>(pages, name);
        resident.animator = AddAnimator(resident.gameObject(), pageAnimator);
        resident.closeDelay = lengths.closeLength;
        resident.gameObject().SetActive(false);
        return resident;
    };
    pages.collectionUI = page(std::type_identity<CollectionUIController>{}, "Collection");
    pages.cardComparisonUI = page(std::type_identity<CardComparisonUIController>{}, "CardComparison");
    pages.cardOverview = page(std::type_identity<CardOverviewUIController>{}, "CardOverview");
    pages.cardInspect = AddUI<CardInspectAnimScript>(pages, "CardInspect");
    pages.cardInspect->gameObject().SetActive(false);
    pages.cardUpgrade = page(std::type_identity<CardUpgradeScreen>{}, "CardUpgrade");
    pages.switchTowers = page(std::type_identity<SwitchCardUI>{}, "SwitchTowers");
    pages.allyOverview = page(std::type_identity<AllyOverviewUI>{}, "AllyOverview");
    pages.allyUnlock = page(std::type_identity<AllyUnlockUI>{}, "AllyUnlock");
    pages.premiumCurrencyShopUI = page(std::type_identity<UI_Shop>{}, "Shop");
    pages.lootboxOpen = page(std::type_identity<LootboxOpeningScript>{}, "LootboxOpening");
    // The opening steps through its own triggers besides the page's show and hide.
    auto openingAnimator = std::make_shared<engine::RuntimeAnimatorController>(*pageAnimator);
    for (const AnimatorParameter* trigger :
         {&pages.lootboxOpen->openChestTrigger, &pages.lootboxOpen->overviewTrigger,
          &pages.lootboxOpen->rerollTrigger, &pages.lootboxOpen->extraCardTrigger}) {
        openingAnimator->AddParameter(trigger->Parameter(), engine::AnimatorControllerParameterType::Trigger);
    }
    // A tap opens the chest; the end of its opening starts the cards' reveal.
    const std::string& openChest = pages.lootboxOpen->openChestTrigger.Parameter();
    openingAnimator->AddState(
        {"ChestOpening", {"OpenChest", 0.3f, false, {{0.3f, "StartCardReveal"}}}, 1.0f});
    openingAnimator->AddTransition(
        {"", "ChestOpening", {{engine::AnimatorConditionMode::If, openChest, 0.0f}}, false, 1.0f, false});
    openingAnimator->AddTransition({"ChestOpening", "Open", {}, true, 1.0f, false});
    pages.lootboxOpen->animator->SetRuntimeAnimatorController(openingAnimator);
    pages.getGems = page(std::type_identity<UI_QuickShop>{}, "QuickShop");
    pages.quitConfirmation = page(std::type_identity<QuitConfirmationUI>{}, "QuitConfirmation");
    for (const auto& [titled, title] :
         {std::pair<InfoPopup*, const char*>{pages.cardUpgrade.get(), "Upgrade"},
          std::pair<InfoPopup*, const char*>{pages.getGems.get(), "Get gems"},
          std::pair<InfoPopup*, const char*>{pages.collectionUI.get(), "Cards"},
          std::pair<InfoPopup*, const char*>{pages.cardComparisonUI.get(), "Compare cards"},
          std::pair<InfoPopup*, const char*>{pages.cardOverview.get(), "Card"},
          std::pair<InfoPopup*, const char*>{pages.switchTowers.get(), "Swap a card"}}) {
        AddPageTitle(*titled, title);
    }
    AddQuitQuestion(*pages.quitConfirmation);
    AddQuickShopHeader(*pages.getGems);
    CardScreens::Furnish(pages);
    // Its claim button: the first tap shows the overview, the next grants the box.
    engine::GameObject& claim = engine::RectTransform::Create("Claim", &pages.lootboxOpen->transform());
    // Below the overview's cards and over them, so a tap on it is never a tap on a card.
    engine::RectTransform::Of(claim)->SetLocalPosition({0.0f, -450.0f, 0.0f});
    claim.AddComponent<engine::Image>();
    // The layout gives its look; the page's view says what it does at each step.
    engine::Ref<SetTextCore> claimLabel = AddLabel(claim, "Label");
    if (auto* view = pages.lootboxOpen->gameObject().GetComponent<LootboxOpeningView>()) {
        view->claimLabel = claimLabel;
    }
    auto& claimButton = claim.AddComponent<engine::Button>();
    claimButton.onClick.AddListener(pages.lootboxOpen.get(), &LootboxOpeningScript::ClaimLootbox);
    pages.lootboxOpen->claimButton = claimButton;
    CardScreens::RegisterLazyScreens(*pages.uIResourced, pageAnimator);
    TournamentScreens::RegisterLazyScreens(*pages.uIResourced, pageAnimator, lengths.closeLength);
    MetaPopups::RegisterLazyScreens(*pages.uIResourced, pageAnimator, lengths.closeLength);
    BoostScreens::RegisterLazyScreens(*pages.uIResourced, pageAnimator, lengths.closeLength);
    TournamentScreens::AddStartPage(pages, pageAnimator, lengths.closeLength);
    menu.info = info;
    menu.infoPages = pages;
    c.infoBox = info;
    c.infoBoxObject = info.gameObject();
}

// The tutorial overlay over the menu: focus cut-outs, the pressing hand and the hint text.
UI_Tutorial& AddTutorialOverlay(UIController& ui) {
    auto& overlay = AddUI<UI_Tutorial>(ui, "Tutorial");
    const auto focus = [&overlay]<class T>(std::type_identity<T>, const char* name) {
        auto& shape = AddUI<T>(overlay, name);
        // The hole lets the touches through to what it shows.
        shape.gameObject().template AddComponent<engine::Image>().raycastTarget = false;
        shape.GetRequiredComponents();
        shape.gameObject().SetActive(false);
        return engine::Ref<T>(shape);
    };
    overlay.focusCircle = focus(std::type_identity<TutorialFocusCircle>{}, "FocusCircle");
    overlay.focusRect = focus(std::type_identity<TutorialFocusRoundedRect>{}, "FocusRounded");
    auto& hand = AddUI<TutorialHandPress>(overlay, "PressingHand");
    hand.hand = engine::RectTransform::Create("Hand", &hand.transform()).transform();
    hand.circle = engine::RectTransform::Create("Circle", &hand.transform()).transform();
    overlay.pressingHand = hand;
    auto& text = AddUI<SetTextUI>(overlay, "Text");
    text.textUI = text.gameObject().AddComponent<engine::Text>();
    // The hint only reads; taps go to what it points at.
    text.textUI->raycastTarget = false;
    overlay.setText = text;
    return overlay;
}

// Which of a boost's three buttons shows follows the game's calls: an end brings up the idle one, an
// offer the extension one (with the time it adds), a start or an extension the running one. The game hides
// the running one while boosts are locked, so a start only brings it back from one of the other two; and
// since the permanent boosts report a start every frame, the starts are listened to only while one of the
// other two shows (the bar raises an event nobody listens to without working out its text).
void BindBoostStates(const engine::Ref<BonusButtonScript>& running,
                     const engine::Ref<BonusButtonScript>& idle, const engine::Ref<BonusButtonScript>& extend,
                     std::initializer_list<engine::DesignerEvent<std::string>*> starts,
                     engine::DesignerEvent<std::string>& offer, engine::DesignerEvent<>& end,
                     std::string offerText) {
    const auto show = [running, idle, extend](const engine::Ref<BonusButtonScript>& shown) {
        for (const engine::Ref<BonusButtonScript>& state : {running, idle, extend}) {
            if (state) {
                state->gameObject().SetActive(state.get() == shown.get());
            }
        }
    };
    struct Waiting {
        std::vector<engine::DesignerEvent<std::string>*> starts;
        bool listening = false;
        engine::ListenerKey Key() const { return engine::ListenerKey::Of(this); }
    };
    auto waiting = std::make_shared<Waiting>();
    waiting->starts.assign(starts.begin(), starts.end());
    const auto awaitStart = [show, running, waiting] {
        if (waiting->listening) {
            return;
        }
        waiting->listening = true;
        for (engine::DesignerEvent<std::string>* start : waiting->starts) {
            start->AddListener(waiting->Key(), [show, running, waiting](const std::string&) {
                show(running);
                waiting->listening = false;
                for (engine::DesignerEvent<std::string>* each : waiting->starts) {
                    each->RemoveListener(waiting->Key());
                }
            });
        }
    };
    offer.AddListener([show, extend, awaitStart, offerText = std::move(offerText)](const std::string& added) {
        show(extend);
        awaitStart();
        engine::Text* label = extend ? extend->GetComponentInChildren<engine::Text>() : nullptr;
        if (label != nullptr) {
            label->SetText(offerText + added);
        }
    });
    end.AddListener([show, idle, awaitStart] {
        show(idle);
        awaitStart();
    });
}

// The bonus bar's six boost buttons (running, not running, extension offered; money then tower speed),
// their indicators and the two segmented boost bars.
void AddBoostButtons(BonusUIController& bar) {
    // Inside the bottom bar: a column each boost, its button over its segmented bar (the layout places them).
    float column = 0.08f;
    const auto place = [](engine::GameObject& object, float x, float size) {
        engine::RectTransform& rect = *engine::RectTransform::Of(object);
        rect.SetAnchorMin({x, 0.0f});
        rect.SetAnchorMax({x, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta({size, size});
        rect.SetAnchoredPosition({0.0f, 8.0f});
    };
    const auto button = [&bar, &column, place](const char* name, BonusButtonType type,
                                               void (BonusUIController::*use)()) {
        auto& rect = engine::RectTransform::Create(name, &bar.transform());
        place(rect, column, 56.0f);
        column += 0.07f;
        rect.AddComponent<engine::Image>();
        rect.AddComponent<engine::Button>().onClick.AddListener(&bar, use);
        // Says which boost it starts (the words come from the layout).
        engine::RectTransform::Create("Label", &rect.transform()).AddComponent<engine::Text>().raycastTarget =
            false;
        auto& script = rect.AddComponent<BonusButtonScript>();
        script.type = type;
        script.timerBar = engine::RectTransform::Create("TimerBar", &rect.transform());
        script.timerBarHyperMode = engine::RectTransform::Create("TimerBarHyper", &rect.transform());
        return engine::Ref<BonusButtonScript>(script);
    };
    const auto money = &BonusUIController::UseMoneyBonus;
    const auto tower = &BonusUIController::UseTowerSpeedBonus;
    bar.bonusMoney = button("BonusMoney", BonusButtonType::MONEY, money);
    bar.bonusMoneyInactive = button("BonusMoneyInactive", BonusButtonType::MONEY, money);
    bar.bonusMoneyExtend = button("BonusMoneyExtend", BonusButtonType::MONEY, money);
    bar.bonusTowerSpeed = button("BonusTowerSpeed", BonusButtonType::TOWERSPEED, tower);
    bar.bonusTowerSpeedInactive = button("BonusTowerSpeedInactive", BonusButtonType::TOWERSPEED, tower);
    bar.bonusTowerSpeedExtend = button("BonusTowerSpeedExtend", BonusButtonType::TOWERSPEED, tower);
    // The layout stacks a boost's three states in one place, so one shows at a time: the running one
    // until the game says otherwise.
    for (const auto* state : {&bar.bonusMoneyInactive, &bar.bonusMoneyExtend, &bar.bonusTowerSpeedInactive,
                              &bar.bonusTowerSpeedExtend}) {
        (*state)->gameObject().SetActive(false);
    }
    BindBoostStates(bar.bonusMoney, bar.bonusMoneyInactive, bar.bonusMoneyExtend,
                    {&bar.onStartMoneyBonus, &bar.onStartMoneyBonusOnLoad, &bar.onExtendMoneyBonus},
                    bar.onOfferExtendMoneyBonus, bar.onEndMoneyBonus, "Money boost\n+");
    BindBoostStates(
        bar.bonusTowerSpeed, bar.bonusTowerSpeedInactive, bar.bonusTowerSpeedExtend,
        {&bar.onStartTowerSpeedBonus, &bar.onStartTowerSpeedBonusOnLoad, &bar.onExtendTowerSpeedBonus},
        bar.onOfferExtendTowerSpeedBonus, bar.onEndTowerSpeedBonus, "Speed boost\n+");
    bar.moneyBoostIndicator = engine::RectTransform::Create("MoneyIndicator", &bar.bonusMoney->transform());
    bar.towerBoostIndicator =
        engine::RectTransform::Create("TowerIndicator", &bar.bonusTowerSpeed->transform());
    // Under its boost's button, so that it shows only while the button does.
    const auto boostBar = [&column, place](engine::Transform& owner, const char* name) {
        auto& rect = engine::RectTransform::Create(name, &owner);
        place(rect, column, 40.0f);
        column += 0.07f;
        auto& script = rect.AddComponent<BoostComboScript>();
        script.boostBar = rect.AddComponent<engine::Image>();
        script.barFill =
            engine::RectTransform::Create("Fill", &rect.transform()).AddComponent<engine::Image>();
        return engine::Ref<BoostComboScript>(script);
    };
    // The bar tells them its combo and fill values itself.
    bar.moneyCombo = boostBar(bar.bonusMoney->transform(), "MoneyBoostBar");
    bar.towerSpeedCombo = boostBar(bar.bonusTowerSpeed->transform(), "TowerBoostBar");
}

// The bottom bar's collection button (shown once the collection is unlocked) and the tutorial's pointer
// over the bar: a focus frame of four borders and a hand, both moved to the target the tutorial sets. Neither
// takes taps, so a tap where the hand points reaches the button under it.
void AddBottomBarPointer(BottomGUIController& bottom) {
    engine::Button& collection = AddLabelledButton(bottom.gameObject(), "CollectionButton");
    collection.onClick.AddListener(&bottom, &BottomGUIController::OpenCardCollection);
    auto& button = collection.gameObject().AddComponent<CollectionButtonUIController>();
    // A glow behind the label and a mark in the corner while a card is new or can level up.
    engine::GameObject& flair = engine::RectTransform::Create("Flair", &collection.transform());
    flair.AddComponent<engine::Image>().raycastTarget = false;
    flair.transform().SetAsFirstSibling();
    flair.SetActive(false);
    button.flair = flair;
    engine::GameObject& mark = engine::RectTransform::Create("Marker", &collection.transform());
    auto& markImage = mark.AddComponent<engine::Image>();
    markImage.raycastTarget = false;
    auto& marker = mark.AddComponent<ExclamationMarker>();
    marker.ShowWhileOn(markImage);
    button.marker = marker;
    bottom.collectionButton = button;
    bottom.tutorialCollection = collection.transform();
    if (bottom.shopButton) {
        bottom.tutorialShop = bottom.shopButton->transform();
    }
    if (bottom.bonusUI && bottom.bonusUI->bonusTowerSpeed) {
        bottom.tutorialTowerSpeed = bottom.bonusUI->bonusTowerSpeed->transform();
    }
    engine::GameObject& focus = engine::RectTransform::Create("TutorialFocus", &bottom.transform());
    auto& frame = focus.AddComponent<FocusScript>();
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        auto& border = engine::RectTransform::Create(side, &focus.transform()).AddComponent<engine::Image>();
        border.raycastTarget = false;
        frame.borderList.emplace_back(border);
    }
    focus.SetActive(false);
    bottom.tutorialFocus = frame;
    engine::GameObject& hand = engine::RectTransform::Create("TutorialHand", &bottom.transform());
    hand.AddComponent<engine::Image>().raycastTarget = false;
    bottom.tutorialHand = hand.AddComponent<engine::Animator>();
    hand.SetActive(false);
}

// The in-game canvas: the UI controller, the in-game menu and the bars, menus and pages beneath it.
engine::GameObject& AddInterface(GameController& c, const MainGameScene::Description& description) {
    engine::GameObject& canvas = engine::RectTransform::Create("UI");
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>();
    auto& ui = canvas.AddComponent<UIController>();
    auto& menu = AddUI<InGameMenu>(ui, "InGameMenu");
    AddInfoView(menu, c, description.pageAnimation);
    AddTopBar(menu);
    AddWaveBanners(menu);
    menu.bottomGUI = AddUI<BottomGUIController>(menu, "BottomGUI");
    menu.bottomGUI->background = menu.bottomGUI->gameObject().AddComponent<engine::Image>();
    menu.bonusUI = AddUI<BonusUIController>(*menu.bottomGUI, "BonusUI");
    menu.bottomGUI->bonusUI = menu.bonusUI;
    AddBoostButtons(*menu.bonusUI);
    TournamentScreens::AddLeaderboardButton(*menu.bottomGUI);
    StoreScreens::Furnish(*menu.infoPages, *menu.bottomGUI,
                          MainGameScene::PageAnimator(description.pageAnimation),
                          description.pageAnimation.closeLength);
    OfferScreens::Furnish(menu, *menu.infoPages, MainGameScene::PageAnimator(description.pageAnimation),
                          description.pageAnimation.closeLength);
    AddBottomBarPointer(*menu.bottomGUI);
    AddFoldOutMenu(menu);
    AddBossOverlay(menu, description.pageAnimation);
    engine::GameObject& mergeHint = engine::RectTransform::Create("TutorialMergeInfo", &menu.transform());
    AddLabel(mergeHint, "Text"); // its text is set by the layout file
    mergeHint.SetActive(false);
    menu.tutorialMergeInfo = mergeHint;
    // The dim background and the pages go over the bars, which they dim.
    menu.info->transform().SetAsLastSibling();
    menu.infoPages->transform().SetAsLastSibling();
    ui.inGameMenu = menu;
    ui.tutorial = AddTutorialOverlay(ui);
    c.uiController = ui;
    return canvas;
}

// A negative length would close a page before it is asked to.
void CheckPageAnimation(const MainGameScene::PageAnimation& lengths) {
    for (const auto& [field, length] :
         {std::pair{"openLength", lengths.openLength}, std::pair{"closeLength", lengths.closeLength}}) {
        if (!(length >= 0.0f)) {
            throw SettingsLoadError(MainGameScene::DescriptionFile,
                                    std::string("field 'pageAnimation.") + field +
                                        "': expected a length of 0 seconds or more, found " +
                                        std::to_string(length));
        }
    }
}

// Every island's stage must be one of the scene's stages, or the world map would lead nowhere.
// An event stage is named "Event..." and its layout carries its event balance.
StageLayout ReadStage(ContentCache& cache, const std::filesystem::path& contentFolder,
                      const std::string& stage) {
    return cache.Get<StageLayout>(contentFolder, StageLayout::FileOf(stage),
                                  [&] { return StageLayout::Read(contentFolder, stage); });
}

StageLayout ReadEventStage(ContentCache& cache, const std::filesystem::path& contentFolder,
                           const std::string& stage, std::size_t i) {
    const std::string field = "field 'eventStages[" + std::to_string(i) + "]': '" + stage + "'";
    if (!StageController::IsEventStageID(stage)) {
        throw SettingsLoadError(MainGameScene::DescriptionFile, field + " does not start with 'Event'");
    }
    StageLayout layout = ReadStage(cache, contentFolder, stage);
    if (!layout.bossAutoSpawn) {
        throw SettingsLoadError(MainGameScene::DescriptionFile, field + " has no 'bossAutoSpawn' balance");
    }
    return layout;
}

void CheckIslandStages(const MainGameScene::Description& description) {
    for (std::size_t i = 0; i < description.islands.size(); ++i) {
        const std::string& stage = description.islands[i].stageID;
        if (std::find(description.stages.begin(), description.stages.end(), stage) ==
            description.stages.end()) {
            throw SettingsLoadError(MainGameScene::DescriptionFile, "field 'islands[" + std::to_string(i) +
                                                                        "].stageID': '" + stage +
                                                                        "' names no stage of 'stages'");
        }
    }
}

void FillSaveList(GameController& c) {
    c.callSaveData = {engine::Ref<PersistedGameBehaviour<>>(c.tutorialController.get()),
                      engine::Ref<PersistedGameBehaviour<>>(c.tournament.get()),
                      engine::Ref<PersistedGameBehaviour<>>(c.levelManager->bonusPickupController.get()),
                      engine::Ref<PersistedGameBehaviour<>>(c.mediumCurrency.get()),
                      engine::Ref<PersistedGameBehaviour<>>(c.autoMerge.get()),
                      engine::Ref<PersistedGameBehaviour<>>(c.reimbursement.get())};
}

} // namespace

GameController& MainGameScene::Build(const std::filesystem::path& contentFolder) {
    ContentCache cache;
    return Build(contentFolder, cache);
}

GameController& MainGameScene::Build(const std::filesystem::path& contentFolder, ContentCache& cache) {
    // Everything is read before the first object exists, so a bad file builds nothing.
    const Description description = cache.Get<Description>(contentFolder, DescriptionFile, [&] {
        return SettingsFile::Read<Description>(contentFolder, DescriptionFile);
    });
    CheckPageAnimation(description.pageAnimation);
    CheckIslandStages(description);
    ArtSettingsData art = cache.Get<ArtSettingsData>(contentFolder, ArtSettings::ContentFile,
                                                     [&] { return ArtSettings::ReadContent(contentFolder); });
    std::vector<StageLayout> stageLayouts;
    for (const std::string& stage : description.stages) {
        stageLayouts.push_back(ReadStage(cache, contentFolder, stage));
    }
    for (std::size_t i = 0; i < description.eventStages.size(); ++i) {
        stageLayouts.push_back(ReadEventStage(cache, contentFolder, description.eventStages[i], i));
    }
    const CardCatalogue cardCatalogue = cache.Get<CardCatalogue>(
        contentFolder, CardCatalogue::ContentFile, [&] { return CardCatalogue::ReadContent(contentFolder); });
    const UILayout::Description layout = cache.Get<UILayout::Description>(
        contentFolder, LayoutFile, [&] { return UILayout::Read(contentFolder, LayoutFile); });
    const SpriteSheet::Description sprites = cache.Get<SpriteSheet::Description>(
        contentFolder, SpriteSheet::File, [&] { return SpriteSheet::Read(contentFolder); });
    const UIStyle::Description style = cache.Get<UIStyle::Description>(
        contentFolder, UIStyle::File, [&] { return UIStyle::Read(contentFolder); });
    CardTexts::Store(cache.Get<CardTexts::Texts>(contentFolder, CardTexts::File,
                                                 [&] { return CardTexts::Read(contentFolder); }));
    UIStyle::Use(style);

    // The root stays inactive until it is complete: the controller wakes with its components in place.
    engine::GameObject& root = engine::GameObject::Create("GameController");
    root.SetActive(false);
    auto& controller = root.AddComponent<GameController>();
    auto& artSettings = Add<ArtSettings>(root, "ArtSettings");
    static_cast<ArtSettingsData&>(artSettings) = std::move(art);
    controller.artSettings = artSettings;
    AddComponents(root, controller, description, std::move(stageLayouts));
    controller.cardController->ApplyCatalogue(cardCatalogue);
    FillSaveList(controller);
    engine::GameObject& canvas = AddInterface(controller, description);
    try {
        UILayout::Check(layout, canvas.transform(), LayoutFile);
    } catch (const SettingsLoadError&) {
        engine::Object::DestroyImmediate(&canvas);
        engine::Object::DestroyImmediate(&root);
        throw;
    }
    SpriteSheet::Register(sprites);
    RegisterLazyScreens();
    UILayout::Apply(layout, *canvas.GetComponent<engine::Canvas>());
    canvas.SetActive(true);
    root.SetActive(true);
    return controller;
}

void MainGameScene::RegisterLazyScreens() {
    // The lootbox information popup: loaded when a box's picture is tapped, removed after it closes.
    engine::Resources::RegisterPrefab("UI/LootboxInfo", CardScreens::LootboxInfoTemplate());
}

std::shared_ptr<const engine::RuntimeAnimatorController>
MainGameScene::PageAnimator(const PageAnimation& lengths) {
    using engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "Page";
    controller->AddParameter("Show", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Closed", {"Closed", 0.0f, false, {}}, 1.0f});
    controller->AddState({"Opening", {"Open", lengths.openLength, false, {}}, 1.0f});
    controller->AddState({"Open", {"Idle", 1.0f, true, {}}, 1.0f});
    controller->AddState({"Closing", {"Close", lengths.closeLength, false, {}}, 1.0f});
    controller->defaultState = "Closed";
    // A trigger set again while its animation plays starts it over, so no trigger is left behind.
    controller->AddTransition(
        {"", "Opening", {{AnimatorConditionMode::If, "Show", 0.0f}}, false, 1.0f, true});
    controller->AddTransition(
        {"", "Closing", {{AnimatorConditionMode::If, "Hide", 0.0f}}, false, 1.0f, true});
    controller->AddTransition({"Opening", "Open", {}, true, 1.0f, false});
    controller->AddTransition({"Closing", "Closed", {}, true, 1.0f, false});
    return controller;
}

bool MainGameScene::Register(engine::SceneManager& scenes, int buildIndex,
                             std::filesystem::path contentFolder,
                             std::function<void(GameController&)> onBuilt) {
    // Content files do not change while the game runs: each island change builds from the kept records.
    auto cache = std::make_shared<ContentCache>();
    return scenes.RegisterScene(
        buildIndex, Name, [folder = std::move(contentFolder), onBuilt, cache](engine::World&) {
            try {
                GameController& controller = Build(folder, *cache);
                if (onBuilt) {
                    onBuilt(controller);
                }
            } catch (const std::exception& e) {
                DevLog::LogError(nullptr, std::string("[Game] The game scene cannot start: ") + e.what());
                engine::Application::Quit(1);
            }
        });
}

StageCamera& MainGameScene::AddStageCamera(engine::GameObject& root, GameController& controller,
                                           const CameraView& view) {
    auto& stageCamera = Add<StageCamera>(root, "StageCamera");
    auto& camera = stageCamera.gameObject().AddComponent<engine::Camera>();
    // The world is drawn and hit-tested through the main camera.
    stageCamera.gameObject().SetTag("MainCamera");
    camera.orthographicSize = view.orthographicSize;
    for (const CameraView::ScreenFixSize& size : view.screenFixes) {
        auto& fix = Add<IphoneXCameraFix>(stageCamera.gameObject(), "ScreenFix");
        fix.camera = camera;
        fix.triggerAR = size.triggerAR;
        fix.setSize = size.setSize;
    }
    stageCamera.GetRequiredComponents();
    controller.mainCamera = camera;
    controller.gameCamera = stageCamera;
    return stageCamera;
}

} // namespace vyr
