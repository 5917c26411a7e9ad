/*
 * Checks the ally card widget and the pool that hands such widgets out. The first fixture builds
 * one widget with its parts by hand, and its tests set a mode, call Setup with a card state and
 * read the parts back. What the widget shows depends on that state, on the mode and on the number
 * of copies just added. The second fixture gives the pool a template and checks what Spawn
 * returns, where the widget is placed and whether a returned one is used again. In both, allies
 * are defined before the card world is initialised.
 */
#include "app/GameController.h"
#include "cards/AllyCardStat.h"
#include "cards/AllyCardUI.h"
#include "cards/AllyCardUIPool.h"
#include "cards/CardWorld.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "platform/RichText.h"

#include <gtest/gtest.h>

namespace {

using vyr::AllyCardUI;
using vyr::CardID;
using Mode = AllyCardUI::AllyDisplayMode;

// An ally widget with every part it can show.
struct AllyWidgetFixture : ::testing::Test {
    // Declared first because the ally below is added to it, and members are initialised in order
    // of declaration.
    vyrtest::CardWorld world;
    vyr::AllySetup& ally = world.AddAlly(CardID::C_ALLY_2);
    AllyCardUI& widget = engine::RectTransform::Create("Ally").AddComponent<AllyCardUI>();

    AllyWidgetFixture() {
        vyr::BoonDefinition poison;
        poison.boon = vyr::BoonType::DamageBoost_Poison;
        vyr::BoonDefinition stc;
        stc.boon = vyr::BoonType::DamageBoost_STC;
        // Two boons against three stat bars: the first two bars have something to show and the
        // third has to hide.
        ally.skillDefinition = {poison, stc};
        ally.colors.background = engine::Color(0.1f, 0.2f, 0.3f);
        ally.colors.typeText = engine::Color(1.0f, 0.0f, 0.0f);
        // The third component is used as a scale and not as a depth: x and y place the profile
        // picture at (4, 5), and z = 2 gives it a scale of 2 on all axes.
        ally.profileOffset = engine::Vector3(4.0f, 5.0f, 2.0f);
        ally.cardVisual = "sprites/allies/poison";
        world.Initialize();

        widget.group = widget.gameObject().AddComponent<engine::CanvasGroup>();
        widget.txtName = Part<platform::RichText>("Name");
        widget.txtLevel = Part<engine::Text>("Level");
        widget.txtTowerType = Part<engine::Text>("Type");
        widget.imgProfile = Part<engine::Image>("Profile");
        widget.imgCardBackground = Part<engine::Image>("Background");
        widget.imgLockedOverlay = Part<engine::Image>("Locked");
        widget.imgNewOverlay = Part<engine::Image>("New");
        widget.statA = Part<vyr::AllyCardStat>("StatA");
        widget.statB = Part<vyr::AllyCardStat>("StatB");
        widget.statC = Part<vyr::AllyCardStat>("StatC");
        // Comes last, so the widget is initialised with all its parts in place.
        widget.Initialize(world.game);
    }

    template <class T>
    T& Part(const char* name) {
        // Makes a child of the widget with the wanted component, so each part has an object of its
        // own that can be shown or hidden separately.
        return engine::RectTransform::Create(name, &widget.transform()).AddComponent<T>();
    }
    bool Shown(const engine::Component& part) const { return part.gameObject().activeSelf(); }
};

TEST_F(AllyWidgetFixture, AnAllyNotOwnedIsLockedAtLevelZeroAndIgnoresClicks) {
    widget.action = AllyCardUI::ClickEventAction::Inspect;
    // The last argument is the number of copies just added. The ally was defined but never added
    // to the collection, so the state carries no owned card.
    widget.Setup(world.cards.GetCardState(CardID::C_ALLY_2), true, 0);
    EXPECT_TRUE(widget.IsLocked());
    EXPECT_EQ(widget.Level(), 0);
    EXPECT_EQ(widget.txtLevel->text(), "0");
    EXPECT_TRUE(Shown(*widget.imgLockedOverlay));
    EXPECT_FALSE(widget.IsNew());
    EXPECT_EQ(widget.imgCardBackground->color(), ally.colors.background);
    EXPECT_EQ(widget.imgProfile->sprite, "sprites/allies/poison");
    EXPECT_EQ(engine::RectTransform::Of(widget.imgProfile->gameObject())->anchoredPosition(),
              engine::Vector2(4.0f, 5.0f));
    EXPECT_EQ(widget.imgProfile->transform().localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    widget.OnClick(); // nothing to open, and no crash without an information view

    // No font material has been set on the name text, so Setup has to get past the colouring step
    // and still show the bars.
    widget.mode = Mode::Unlock;
    widget.Setup(world.cards.GetCardState(CardID::C_ALLY_2), false, 0);
    EXPECT_TRUE(Shown(*widget.statA)) << "an unlock-mode widget without a font material still shows";
}

TEST_F(AllyWidgetFixture, OwnedAlliesUnlockAndTheMarkersExcludeEachOther) {
    world.cards.AddCard(CardID::C_ALLY_2);
    // A record exists now, but its counts and level are zeroed, so the lock has to depend on the
    // level and not on the record being there.
    world.cards.GetCard(CardID::C_ALLY_2)->available = 0;
    world.cards.GetCard(CardID::C_ALLY_2)->total = 0;
    world.cards.GetCard(CardID::C_ALLY_2)->level = 0;
    widget.Setup(world.cards.GetCardState(CardID::C_ALLY_2), true, 0);
    EXPECT_TRUE(widget.IsLocked()) << "level 0 is not owned";

    // The same ally at level 1. The widget is set up again, since it is Setup that reads the new
    // level.
    world.Own(CardID::C_ALLY_2, 1, 0);
    widget.Setup(world.cards.GetCardState(CardID::C_ALLY_2), true, 0);
    EXPECT_FALSE(widget.IsLocked());
    EXPECT_FALSE(Shown(*widget.imgLockedOverlay));
    widget.MarkAsNew(true);
    EXPECT_TRUE(Shown(*widget.imgNewOverlay));
    // An ally cannot be both locked and new, so setting the lock has to drop the marker set just
    // before.
    widget.SetLocked(true);
    EXPECT_FALSE(widget.IsNew()) << "locking clears the new marker";
}

TEST_F(AllyWidgetFixture, BoonBarsShowOutsideTheCardModeAtTheShownLevel) {
    world.Own(CardID::C_ALLY_2, 3, 0);
    widget.mode = Mode::Inspect;
    // One copy was just added, so the owned level 3 is shown as 3 - 1 = 2 and the bars start from
    // the older value.
    widget.Setup(world.cards.GetCardState(CardID::C_ALLY_2), false, 1);
    EXPECT_EQ(widget.Level(), 2) << "a copy first shows the level before it";
    EXPECT_TRUE(Shown(*widget.statA));
    EXPECT_TRUE(Shown(*widget.statB));
    EXPECT_FALSE(Shown(*widget.statC)) << "two boons, two bars";
    // The bar's goal is a fraction: level 2 gives 2 percent, or 0.02, and level 3 below gives
    // 0.03.
    EXPECT_FLOAT_EQ(widget.statA->fillGoal, 0.02f) << "2 percent at level 2";
    EXPECT_EQ(widget.imgCardBackground->color(), engine::Color::white()) << "inspect mode keeps the colours";

    // Moves the shown level on to the owned one, after which the first bar's goal must follow it.
    widget.SetLevel(3);
    widget.UpdateStatA();
    EXPECT_FLOAT_EQ(widget.statA->fillGoal, 0.03f);
    widget.SetInvisible(true);
    // Invisible means fully transparent through the canvas group, which covers the widget and its
    // children in one step.
    EXPECT_FLOAT_EQ(widget.group->alpha, 0.0f);
}

TEST_F(AllyWidgetFixture, TheUnlockModeColoursItsOwnTextMaterial) {
    world.Own(CardID::C_ALLY_2, 1, 0);
    // A shared material can be used by many texts, so the colours must go to a copy that belongs
    // to this text. The last check compares the pointers to prove that the two are different
    // objects.
    widget.txtName->fontSharedMaterial = std::make_shared<engine::Material>("Font SDF");
    widget.mode = Mode::Unlock;
    widget.Setup(world.cards.GetCardState(CardID::C_ALLY_2), false, 0);
    EXPECT_EQ(widget.txtName->fontMaterial()->GetColor("_OutlineColor"), ally.colors.typeText);
    EXPECT_EQ(widget.txtName->fontMaterial()->GetColor("_UnderlayColor"), ally.colors.typeText);
    EXPECT_NE(widget.txtName->fontMaterial().get(), widget.txtName->fontSharedMaterial.get());
}

} // namespace

namespace {

// A pool of bare ally widgets inside the card world.
struct AllyPoolFixture : ::testing::Test {
    vyrtest::CardWorld world;
    // The builder adds the level text as the first child and then the widget, but does not connect
    // them; the constructor does that.
    engine::GameObject& templateObject = world.app.world.Instantiate(engine::Prefab{
        "AllyCard", [](engine::GameObject& root) {
            engine::RectTransform::Create("Level", &root.transform()).AddComponent<engine::Text>();
            root.AddComponent<AllyCardUI>();
        }});
    vyr::AllyCardUIPool& pool = engine::RectTransform::Create("AllyPool").AddComponent<vyr::AllyCardUIPool>();

    AllyPoolFixture() {
        world.AddAlly(CardID::C_ALLY_2);
        world.Initialize();
        templateObject.SetName("AllyCard");
        AllyCardUI& prefab = *templateObject.GetComponent<AllyCardUI>();
        // Child 0 is the level text made by the builder. A new child placed before it would break
        // this lookup.
        prefab.txtLevel = templateObject.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        // The pool needs its template before Initialize is called on it.
        pool.prefab = prefab;
        pool.Initialize(world.game);
    }
};

TEST_F(AllyPoolFixture, SpawnSetsUpAnAllyWithADefinitionAndRefusesOneWithout) {
    // Adding the card is enough to own it at level 1, which is what the spawned widget reports.
    world.cards.AddCard(CardID::C_ALLY_2);
    AllyCardUI* widget = pool.Spawn(CardID::C_ALLY_2);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->IsLocked()) << "set up with the collection's state";
    EXPECT_EQ(widget->Level(), 1);
    // Only the first ally was defined in the fixture, so callers have to expect null for any ally
    // without a definition.
    EXPECT_EQ(pool.Spawn(CardID::C_ALLY_3), nullptr) << "no definition";
    EXPECT_EQ(pool.ActiveCount(), 1) << "a refused spawn takes nothing from the pool";
}

TEST_F(AllyPoolFixture, ASpawnWithATargetMakesItsWidgetThereAtTheScale) {
    engine::Transform& tab = engine::RectTransform::Create("AllyTab").transform();
    // The target becomes the widget's parent and the vector its local scale.
    AllyCardUI* widget = pool.Spawn(CardID::C_ALLY_2, tab, engine::Vector3(0.5f, 0.5f, 1.0f));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->transform().parent(), &tab);
    EXPECT_EQ(widget->transform().localScale(), engine::Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(widget->IsLocked()) << "an ally not owned shows locked";

    // Giving the widget back makes it available again. The next spawn names no target, yet must
    // return the same pointer and not a new widget.
    pool.Deactivate(*widget, true);
    EXPECT_EQ(pool.Spawn(CardID::C_ALLY_2), widget) << "the returned widget is reused";
}

} // namespace
