/*
 * Checks the part of the card view that announces its state through events: locks, the new marker,
 * progress text and the fill bar. Listeners turn each event into a line of one trace, so a test
 * can compare which events came, with what values and in what order. Tests usually call SetupBase
 * with a card state, empty the trace, make one call and compare what it added. Animated fills need
 * frames, so those tests step the world and look at the trace between steps.
 */
#include "app/GameController.h"
#include "cards/CardParticle.h"
#include "cards/CardViewFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/CardData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::CardID;

// A view whose hooks are recorded.
struct BaseCardFixture : ::testing::Test {
    vyrtest::CardViewWorld world;
    vyr::CardUIScript* view = nullptr;
    // Shared by all listeners, which keeps the order between different events and not just within
    // one.
    std::vector<std::string> trace;

    BaseCardFixture() {
        world.AddTower(CardID::C_TowerSTC);
        // The second argument is the stage that unlocks the tower: 3 here, 1 for the next one, and
        // none given for the tower above.
        world.AddTower(CardID::C_TowerPoison, 3);
        world.AddTower(CardID::C_TowerFreeze, 1);
        world.AddCardSetup(CardID::C_Money);
        world.AddAlly(CardID::C_ALLY_1);
        // The cards are added before the world is initialised, and the view is made only after
        // that.
        world.Initialize();
        view = &world.MakeView();
        view->onNewCard.AddListener(
            [this](bool v) { trace.push_back(std::string("marker ") + (v ? "1" : "0")); });
        view->onChangeProgress.AddListener([this](std::string t) { trace.push_back("text " + t); });
        view->onChangeCurrentFill.AddListener([this](float f) { trace.push_back("fill " + Num(f)); });
        view->onChangeCurrentFillNew.AddListener([this](float f) { trace.push_back("new fill " + Num(f)); });
        view->onCurrentFillAnimated.AddListener([this](float f) { trace.push_back("animated " + Num(f)); });
        view->onCurrentFillDoneAndFull.AddListener([this] { trace.push_back("full"); });
        view->setLockedStatus.AddListener(
            [this](bool v) { trace.push_back(std::string("locked ") + (v ? "1" : "0")); });
        view->setLockedStageID.AddListener([this](int s) { trace.push_back("stage " + std::to_string(s)); });
    }

    static std::string Num(float f) {
        char text[16];
        // Two decimals hide float noise, so 3/5 always reads 0.60 and the lines can be compared as
        // plain text.
        std::snprintf(text, sizeof text, "%.2f", f);
        return text;
    }
    // Returns the lines so far and leaves the trace empty, so the next check sees only newer
    // events.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
    void Steps(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            world.app.world.Step(dt);
        }
    }
    std::shared_ptr<vyr::CardState> State(CardID id) { return world.cards.GetCardState(id); }
};

using Trace = std::vector<std::string>;

TEST_F(BaseCardFixture, AStageLockedTowerHidesItsBarAndNamesItsStage) {
    view->SetupBase(State(CardID::C_TowerPoison), true);
    EXPECT_TRUE(view->IsStageLocked);
    EXPECT_EQ(Take(), (Trace{"stage 3", "locked 1", "marker 0"}));
    // Progression is asked for, yet bar and level have to stay hidden while the stage lock holds.
    view->ShowProgression(true);
    EXPECT_FALSE(view->towerProgressBar->gameObject().activeSelf());
    EXPECT_FALSE(view->cardLevelIndicator->gameObject().activeSelf());

    // Stage 1 is no stage to name; a copy arriving lifts the lock.
    view->SetupBase(State(CardID::C_TowerFreeze), true);
    EXPECT_EQ(Take(), (Trace{"locked 1", "marker 0"}));
    // The copies have to be set before SetupBase, since the lock is decided there.
    view->SetAdded(1);
    view->SetupBase(State(CardID::C_TowerPoison), true);
    EXPECT_FALSE(view->IsStageLocked);
}

TEST_F(BaseCardFixture, AnAnimatedBarWaitsThenFillsAndEndsOnTheNewCount) {
    world.Own(CardID::C_TowerSTC, 3, 3); // next level needs 5
    view->SetupBase(State(CardID::C_TowerSTC), false);
    view->SetAdded(2);
    view->newAmount = 5;
    Take();
    // Three cards of 5 fill 0.60, and with the two new ones (3 + 2) / 5 = 1.00. The text still
    // says 3/5, because the count only rises with the animation.
    view->SetProgressAnimated(3, 2, 5);
    EXPECT_EQ(Take(), (Trace{"fill 0.60", "new fill 1.00", "animated 0.00", "text 3/5"}));
    // A twentieth of a second is shorter than the delay, so not even the text may change yet.
    Steps(1, 0.05f);
    EXPECT_TRUE(Take().empty()) << "the fill waits its delay";
    Steps(2, 0.05f); // delay passed: the sequence starts and waits a frame
    Take();
    Steps(3, 0.1f);
    const Trace filled = Take();
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(filled.back(), "full");
    // The text line may come anywhere among the fill steps, but the full event must be the last
    // one.
    EXPECT_NE(std::find(filled.begin(), filled.end(), "text 5/5"), filled.end());
    EXPECT_TRUE(view->upgradeIndicator->gameObject().activeSelf());
}

TEST_F(BaseCardFixture, AFullBarShowsAtOnceAndAnInactiveViewNeverFills) {
    world.Own(CardID::C_TowerSTC, 3, 5);
    view->SetupBase(State(CardID::C_TowerSTC), false);
    view->SetAdded(1);
    Take();
    // The bar is already full, so nothing is left to animate: the text jumps to 5 + 1 = 6 of 5 and
    // the full event follows in the same call. The new fill is not capped, 6/5 = 1.20.
    view->SetProgressAnimated(5, 1, 5);
    EXPECT_EQ(Take(), (Trace{"fill 1.00", "new fill 1.20", "animated 0.00", "text 6/5", "full"}));
    Steps(10, 0.1f);
    EXPECT_TRUE(Take().empty());

    // One card plus one of 5 leaves a fill waiting for its delay. Switching the view off must stop
    // it, however many frames follow.
    view->SetProgressAnimated(1, 1, 5);
    Take();
    view->gameObject().SetActive(false);
    Steps(10, 0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(BaseCardFixture, ALootSetUpOfANewCardAttachesAnEmptyRecord) {
    const struct {
        CardID id;
        // What a first copy announces depends on the kind of card: a tower is marked new, money is
        // marked as not new, and an ally raises no marker event at all.
        Trace newMarker;
    } cases[] = {
        {CardID::C_TowerPoison, {"marker 1"}},
        {CardID::C_Money, {"marker 0"}},
        {CardID::C_ALLY_1, {}},
    };
    for (const auto& c : cases) {
        // The case only means something if the collection does not hold the card yet.
        ASSERT_FALSE(world.cards.HasCard(c.id));
        const auto state = State(c.id);
        view->SetupBase(state, false);
        Take();
        // With the animation off, the events of the loot setup arrive within the call and no
        // frames are needed.
        view->shouldAnimateFillbar = false;
        view->LootCardSetup(2, 0);
        ASSERT_NE(state->data, nullptr);
        EXPECT_EQ(state->data->cardID, c.id);
        // The total stays 0 although two copies were looted: the attached record stands for what
        // was owned before the loot.
        EXPECT_EQ(state->data->total, 0u);
        EXPECT_FALSE(world.cards.HasCard(c.id)) << "the collection's records are untouched";
        Trace markers;
        // The loot setup raises other events too, so only the marker lines are kept for the
        // comparison.
        for (const std::string& line : Take()) {
            if (line.rfind("marker ", 0) == 0) {
                markers.push_back(line);
            }
        }
        EXPECT_EQ(markers, c.newMarker) << static_cast<int>(c.id);
    }
    // An owned card whose record has no kind never counts as new.
    world.Own(CardID::C_TowerFreeze, 0, 1);
    view->SetupBase(State(CardID::C_TowerFreeze), false);
    Take();
    view->LootCardSetup(1, 0);
    EXPECT_EQ(Take().front(), "marker 0");
}

TEST_F(BaseCardFixture, TheMultiplierShowsForMoreThanOneCopyOrWhenAsked) {
    std::vector<bool> shown;
    view->onHasDuplicates.AddListener([&shown](bool v) { shown.push_back(v); });
    // One copy hides the multiplier, one copy with the flag shows it, and three copies show it
    // without the flag.
    view->SetMultiplier(1, false);
    view->SetMultiplier(1, true);
    view->SetMultiplier(3, false);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true}));
}

TEST_F(BaseCardFixture, CardsWithoutARequirementRowNeverFill) {
    world.Own(CardID::C_ALLY_1, 1, 0);
    view->SetupBase(State(CardID::C_ALLY_1), true);
    // Without a row the needed count is a huge number that no real total reaches, so the bar stays
    // practically empty. Allies and money use different values.
    EXPECT_EQ(view->cardsNeeded, 9999999999ULL);
    view->SetupBase(State(CardID::C_Money), true);
    EXPECT_EQ(view->cardsNeeded, 123123123123ULL);
}

TEST_F(BaseCardFixture, AParticleSetMovesToTheViewThatTakesItAndHidesOnRequest) {
    auto& set = engine::RectTransform::Create("Set").AddComponent<vyr::CardParticle>();
    set.gameObject().SetActive(false); // as the effects controller keeps its sets
    std::vector<bool> inOverview;
    set.InOverview.AddListener([&inOverview](bool v) { inOverview.push_back(v); });
    // Set before the handover, because SetCardParticles passes this flag on through the InOverview
    // event.
    set.fromOverview = true;
    view->SetCardParticles(&set, engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(set.transform().parent(), &view->towerVisual->transform());
    EXPECT_EQ(set.transform().localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(inOverview, (std::vector<bool>{true}));

    vyr::CardUIScript& other = world.MakeView("Other");
    // The set is a single shared object: giving it to a second view moves it there without the
    // first view being told.
    other.SetCardParticles(&set);
    EXPECT_EQ(set.transform().parent(), &other.towerVisual->transform());
    // The first view still remembers the set, so clearing it there hides the set even though it
    // now hangs under the other view.
    view->SetCardParticles(nullptr); // the former holder hides the set wherever it is
    EXPECT_FALSE(set.gameObject().activeSelf());

    // Handing the set over again is needed after that, as it was just hidden.
    other.SetCardParticles(&set);
    other.SetInvisible(true);
    // One frame passes before each check, so the set's state is read after the views have updated.
    Steps(1, 0.02f);
    EXPECT_FALSE(set.gameObject().activeSelf());
    other.SetInvisible(false);
    Steps(1, 0.02f);
    EXPECT_TRUE(set.gameObject().activeSelf());
}

} // namespace
