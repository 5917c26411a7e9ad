// What a player needs to read in the window, checked on the game scene laid out at 540 x 960: each label
// has a text at least 14 pixels high, lies inside the screen and its clip, is not covered at its centre,
// and stands out from what is drawn under it (contrast ratio 3 or more); a page's labels are read against
// the page alone, the page has a title, and each of its buttons can be tapped at its centre and says what
// it does with a text or a named sign drawn inside it and centred in it.
#include "app/AppController.h"
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/LegibilityProbe.h"
#include "app/MainGameScene.h"
#include "app/QuitConfirmationUI.h"
#include "app/StartScene.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "app/WorldMapScene.h"
#include "battle/EnemyInfoScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/RetryBossScript.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "cards/AllyCardUI.h"
#include "cards/AllyCardUIPool.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyUnlockUI.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardController.h"
#include "cards/CardLootboxScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardUIScript.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CollectionUIController.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/LootboxShopOption.h"
#include "cards/LootboxShopSection.h"
#include "economy/OfferPackSection.h"
#include "economy/PackOffer.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/QuickPackOffer.h"
#include "economy/StarterPackButton.h"
#include "economy/TimelineIAP.h"
#include "economy/UI_Shop.h"
#include "engine/Application.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/InfoPopup.h"
#include "game/RemoteOffer.h"
#include "game/RemoteOfferTimelineData.h"
#include "game/Timeline.h"
#include "game/UI_LoadingScreen.h"
#include "game/WaveInfo.h"
#include "lib/RecordText.h"
#include "lib/SetTextCore.h"
#include "meta/AdRewardsController.h"
#include "meta/BaseIsland.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusUIController.h"
#include "meta/Island.h"
#include "meta/IslandController.h"
#include "meta/IslandPopUp.h"
#include "meta/OfflineEarningsUIScript.h"
#include "meta/PlayerController.h"
#include "meta/World.h"
#include "meta/WorldController.h"
#include "meta/WorldMapButton.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "render/SceneRenderer.h"
#include "services/CheckForGDPR.h"
#include "support/TempFolder.h"
#include "towers/AutoMergeController.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/UI_UnlockPopup.h"
#include "tutorial/DirectedPlacementScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int width = 540;
constexpr int height = 960;
constexpr float minimumContrast = 3.0f;
// 28 reference pixels of the 1080 x 1920 layout.
constexpr int minimumTextPixels = 14;
// The share of what lies behind a page that may still show under its text.
constexpr float mostThroughThePage = 0.1f;
// The share of a label's ink that what is drawn after it may cover: an antialiased edge, no more.
constexpr float mostInkCovered = 0.01f;
// How far a button's labels may sit from its centre, as a share of its size.
constexpr float labelOffCentre = 0.15f;

// The names of a page's title: a page that asks a question is titled by it.
constexpr const char* titleNames[] = {"Title", "Question"};

// The signs a button may carry instead of a word, drawn as one glyph of the font.
struct NamedSign {
    const char* glyph;
    const char* meaning;
};
constexpr NamedSign namedSigns[] = {
    {"\u00D7", "close"}, {"\u2039", "back"}, {"\u2605", "star"}, {"\u2606", "star"}};

// What a page must say besides its title, by the page's name: the start of a label drawn on it.
struct MustShow {
    const char* page;
    std::vector<const char*> texts;
};
const std::vector<MustShow> mustShow = {
    {"Shop from its top", {"Gems: ", "Coins: ", "Daily deals"}},
    {"Offers", {"Beginner box", "100 gems", "Ends in ", "Close"}},
    {"Kickstart", {"Gems: ", "Coins: ", "$ "}},
    {"QuickShop", {"Gems: "}},
    {"MoneyBoost", {"Gems: ", "Coins: ", "A bonus every 6 videos", "gems"}},
    {"TowerBoost", {"Gems: ", "Coins: ", "A bonus every 6 videos", "gems"}},
    {"Leaderboard", {"Gems: ", "Coins: ", "20 gems", "100 coins", "Beginner"}},
    {"CardOverview", {"Upgrade: ", "Coins: "}},
    {"CardUpgrade", {"Level "}},
    {"SwitchTowers", {"Tap the card to swap out"}},
    {"TournamentReward", {"Place ", "No reward for this place"}},
    {"UnlockPopup", {"A new tower spot", "One more spot"}},
    {"EventAnnouncement", {"Event 1", "Reach the highest wave", "Time left: "}},
    {"EnemyInfo", {"Frost-proof creeps", "These creeps come in the next wave", "Got it"}},
    {"OfflineEarningsUI",
     {"While you were away", "You earned $ 1.23K", "Watch a video for $ 2.46K", "Collect"}},
    {"GoalCompleted",
     {"Stage goal reached!", "You cleared Stage 1", "Your reward: a box of cards", "Claim the box"}},
};

// The three scenes as the program registers them, on a fresh data folder, at the phone's size.
class Legibility : public ::testing::Test {
protected:
    void SetUp() override {
        scenes = std::make_unique<vyrtest::ProgramScenes>(folder.Path(), width, height);
        world = scenes->world.get();
    }
    void TearDown() override {
        world = nullptr;
        scenes.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scenes->Step(1.0f / 30.0f);
        }
    }
    // Frames until the game has started and the loading screen has gone.
    vyr::GameController& Started() {
        for (int frame = 0; frame < 900 && !Ready(); ++frame) {
            Frames(1);
        }
        EXPECT_TRUE(Ready());
        return *vyr::BaseGameController::gameController.get();
    }
    static bool Ready() { return vyrtest::ProgramScenes::Ready(); }

    // A rectangle in screen pixels, y down.
    struct ScreenRect {
        float left, top, right, bottom;
        bool Holds(float x, float y, float margin) const {
            return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
        }
    };
    static ScreenRect ScreenRectOf(const engine::GameObject& object) {
        const auto* rect = engine::RectTransform::Of(object);
        if (rect == nullptr) {
            return {0.0f, 0.0f, width, height};
        }
        std::array<engine::Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        const engine::Canvas* canvas = engine::Canvas::Find(object);
        const engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
        const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {std::min(low.x, high.x), height - std::max(low.y, high.y), std::max(low.x, high.x),
                height - std::min(low.y, high.y)};
    }

    // Draws the frame and checks every label drawn (only those of the page's own texts when one is given);
    // the texts of the labels drawn.
    std::multiset<std::string> ExpectEveryLabelLegible(const std::string& view,
                                                       const engine::GameObject* page = nullptr) {
        probe.Clear({});
        const vyr::GameController* game = vyr::BaseGameController::gameController.get();
        probe.dim = std::nullopt;
        if (game != nullptr && game->infoBox && game->infoBox->backgroundImage) {
            probe.dim = game->infoBox->backgroundImage->color();
        }
        renderer.Render(*world, probe);
        probe.Finish();
        // Kept in the test's working folder (the build's tests folder) for a person to look at.
        std::string file = "vyr-legibility-" + view + ".png";
        std::replace_if(
            file.begin(), file.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
        EXPECT_TRUE(probe.SavePng(file)) << file;
        std::vector<std::pair<std::string, ScreenRect>> own; // the page's texts and where they are laid out
        std::set<std::string> others; // the texts of the rest of the interface, drawn under the page
        if (page != nullptr) {
            for (const engine::Text* text : page->GetComponentsInChildren<engine::Text>()) {
                own.emplace_back(text->text(), ScreenRectOf(text->gameObject()));
            }
            for (const engine::Graphic* graphic : engine::Graphic::ActiveGraphics()) {
                const auto* text = dynamic_cast<const engine::Text*>(graphic);
                if (text == nullptr) {
                    continue;
                }
                bool onPage = false;
                for (const engine::Transform* t = &text->transform(); t != nullptr && !onPage;
                     t = t->parent()) {
                    onPage = &t->gameObject() == page;
                }
                if (!onPage) {
                    // Each of its lines, as the probe keeps them.
                    const std::string all = text->text();
                    for (std::size_t at = 0; at <= all.size();) {
                        const std::size_t end = std::min(all.find('\n', at), all.size());
                        others.insert(all.substr(at, end - at));
                        at = end + 1;
                    }
                }
            }
        }
        // The page's rectangle on the screen (the pages are centred, so either way up).
        const ScreenRect pageRect =
            page != nullptr ? ScreenRectOf(*page) : ScreenRect{0.0f, 0.0f, width, height};
        const auto ofThePage = [&](const vyrtest::LegibilityProbe::Line& drawn) {
            const std::string& line = drawn.text;
            const float x = (drawn.left + drawn.right) / 2.0f;
            const float y = (drawn.top + drawn.bottom) / 2.0f;
            const bool elsewhereToo = others.count(line) != 0;
            if (elsewhereToo && !pageRect.Holds(x, y, 0.0f)) {
                return false; // the same text elsewhere in the interface, under the dim background
            }
            for (const auto& [text, rect] : own) {
                // A text also shown elsewhere is the page's where the page lays out a label holding it.
                const bool there = !elsewhereToo || rect.Holds(x, y, drawn.bottom - drawn.top);
                if (!line.empty() && text.find(line) != std::string::npos && there) {
                    return true;
                }
            }
            return false;
        };
        std::multiset<std::string> texts;
        std::vector<const vyrtest::LegibilityProbe::Line*> shown;
        for (const vyrtest::LegibilityProbe::Line& line : probe.lines) {
            if (page != nullptr && !ofThePage(line)) {
                continue; // under the dim background, as it should be
            }
            if (line.clip && HiddenByItsMask(line)) {
                continue; // scrolled out of its list's view
            }
            if (pansOverTheScreen &&
                (line.bottom <= 0 || line.top >= height || line.right <= 0 || line.left >= width)) {
                continue; // a part of the map the camera pans to
            }
            SCOPED_TRACE(view + ": the label \"" + line.text + "\" at " + std::to_string(line.left) + ", " +
                         std::to_string(line.top));
            texts.insert(line.text);
            shown.push_back(&line);
            EXPECT_NE(line.text.find_first_not_of(' '), std::string::npos) << "a label without text";
            EXPECT_TRUE(line.left >= 0 && line.top >= 0 && line.right <= width && line.bottom <= height)
                << "outside the screen: " << line.left << ", " << line.top << " to " << line.right << ", "
                << line.bottom;
            if (line.clip) {
                const render::ClipRect& c = *line.clip;
                EXPECT_TRUE(line.left >= c.x - 1 && line.right <= c.x + c.width + 1 && line.top >= c.y - 1 &&
                            line.bottom <= c.y + c.height + 1)
                    << "clipped";
            }
            EXPECT_FALSE(line.covered) << "covered at its centre";
            EXPECT_LE(line.coveredInk, mostInkCovered) << "partly covered";
            EXPECT_GE(line.pixelSize, minimumTextPixels) << "too small to read";
            if (page != nullptr) {
                EXPECT_LE(line.throughDim, mostThroughThePage) << "what lies behind the page shows through";
            }
            EXPECT_GE(vyrtest::LegibilityProbe::Contrast(line.color, line.under), minimumContrast)
                << "text " << line.color.r << " " << line.color.g << " " << line.color.b << " on "
                << line.under.r << " " << line.under.g << " " << line.under.b;
        }
        ExpectNoLinesOverlap(view, shown);
        return texts;
    }

    // No two shown lines of text run into each other: they may touch, not share a quarter of their height
    // over more than a couple of pixels.
    static void ExpectNoLinesOverlap(const std::string& view,
                                     const std::vector<const vyrtest::LegibilityProbe::Line*>& shown) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const vyrtest::LegibilityProbe::Line& a = *shown[i];
                const vyrtest::LegibilityProbe::Line& b = *shown[j];
                const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const float down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                const float lower = std::min(a.bottom - a.top, b.bottom - b.top);
                EXPECT_FALSE(across > 2.0f && down > 0.25f * lower)
                    << view << ": \"" << a.text << "\" at " << a.left << ", " << a.top << " and \"" << b.text
                    << "\" at " << b.left << ", " << b.top << " overlap";
            }
        }
    }

    // The page's labels named in the table of what it must say.
    static void ExpectToSay(const std::multiset<std::string>& drawn, const std::string& view) {
        for (const MustShow& row : mustShow) {
            if (view != row.page) {
                continue;
            }
            for (const char* text : row.texts) {
                EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                        [text](const std::string& line) { return line.rfind(text, 0) == 0; }))
                    << view << " says \"" << text << "...\"";
            }
        }
    }

    static bool HiddenByItsMask(const vyrtest::LegibilityProbe::Line& line) {
        const render::ClipRect& c = *line.clip;
        return line.right <= c.x || line.left >= c.x + c.width || line.bottom <= c.y ||
               line.top >= c.y + c.height;
    }

    static void ExpectShown(const std::multiset<std::string>& drawn, const vyr::SetTextCore* label,
                            const char* what) {
        ASSERT_NE(label, nullptr) << what << " is in the scene";
        ASSERT_TRUE(label->gameObject().activeInHierarchy()) << what;
        const engine::Text* shown = label->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(shown, nullptr) << what;
        const std::string text = shown->text();
        EXPECT_FALSE(text.empty()) << what;
        EXPECT_EQ(drawn.count(text.substr(0, text.find('\n'))), 1u) << what << " \"" << text << "\" is drawn";
    }

    // The drawn lines of the active labels below the object, found by their text inside the label's
    // rectangle.
    std::vector<const vyrtest::LegibilityProbe::Line*> LinesOf(const engine::GameObject& object) const {
        std::vector<const vyrtest::LegibilityProbe::Line*> found;
        for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
            if (!text->enabled() || text->text().empty()) {
                continue;
            }
            const ScreenRect rect = ScreenRectOf(text->gameObject());
            const std::string shown = engine::Text::StripTags(text->text());
            for (const vyrtest::LegibilityProbe::Line& line : probe.lines) {
                const float x = (line.left + line.right) / 2.0f;
                const float y = (line.top + line.bottom) / 2.0f;
                if (!line.text.empty() && shown.find(line.text) != std::string::npos &&
                    rect.Holds(x, y, line.bottom - line.top)) {
                    found.push_back(&line);
                }
            }
        }
        return found;
    }

    static bool OneLabel(const engine::GameObject& button) {
        int labels = 0;
        for (const engine::Text* text : button.GetComponentsInChildren<engine::Text>()) {
            labels += text->enabled() && !text->text().empty() ? 1 : 0;
        }
        // A picture beside the label (an icon, a box) sets the layout instead.
        int pictures = 0;
        for (const engine::Image* image : button.GetComponentsInChildren<engine::Image>()) {
            pictures += &image->gameObject() != &button && image->enabled() ? 1 : 0;
        }
        return labels == 1 && pictures == 0;
    }

    static bool IsNamedSign(const std::string& text) {
        return std::any_of(std::begin(namedSigns), std::end(namedSigns),
                           [&](const NamedSign& sign) { return text == sign.glyph; });
    }

    static bool OnAButton(const engine::GameObject& object) {
        for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
            if (t->gameObject().GetComponent<engine::Button>() != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The page says what it is: a label named as a title (not one of a card or button on it) is drawn.
    void ExpectTitle(const engine::GameObject& page, const std::string& view) const {
        bool titled = false;
        for (const engine::Text* text : page.GetComponentsInChildren<engine::Text>()) {
            const std::string& name = text->gameObject().Name();
            const bool named = std::any_of(std::begin(titleNames), std::end(titleNames),
                                           [&](const char* title) { return name == title; });
            titled =
                titled || (named && !OnAButton(text->gameObject()) && !LinesOf(text->gameObject()).empty());
        }
        EXPECT_TRUE(titled) << view << ": the page has no title";
    }

    // Every active button of the page in view says what it does: a text or a named sign drawn inside it,
    // and its labels together centred in it.
    void ExpectButtonsSayWhatTheyDo(const engine::GameObject& page, const std::string& view) const {
        for (engine::Button* button : page.GetComponentsInChildren<engine::Button>()) {
            if (!button->gameObject().activeInHierarchy() ||
                !engine::RectMask2D::Contains(button->gameObject(), button->transform().position())) {
                continue;
            }
            SCOPED_TRACE(view + ": the button " + button->Name());
            const std::vector<const vyrtest::LegibilityProbe::Line*> lines = LinesOf(button->gameObject());
            if (lines.empty()) {
                ADD_FAILURE() << "no text or sign";
                continue;
            }
            const ScreenRect rect = ScreenRectOf(button->gameObject());
            ScreenRect all{width, height, 0.0f, 0.0f};
            bool worded = false;
            for (const vyrtest::LegibilityProbe::Line* line : lines) {
                EXPECT_TRUE(rect.Holds(line->left, line->top, 1.0f) &&
                            rect.Holds(line->right, line->bottom, 1.0f))
                    << "\"" << line->text << "\" runs out of its button";
                all = {std::min(all.left, line->left), std::min(all.top, line->top),
                       std::max(all.right, line->right), std::max(all.bottom, line->bottom)};
                const bool word = std::any_of(line->text.begin(), line->text.end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c));
                });
                worded = worded || word || IsNamedSign(line->text);
            }
            EXPECT_TRUE(worded) << "\"" << lines.front()->text << "\" is neither a word nor a named sign";
            if (!OneLabel(button->gameObject())) {
                continue; // a card, a pack or an icon with its amount lays out its parts itself
            }
            const float dx = std::abs((all.left + all.right - rect.left - rect.right) / 2.0f);
            const float dy = std::abs((all.top + all.bottom - rect.top - rect.bottom) / 2.0f);
            EXPECT_LE(dx, std::max(3.0f, labelOffCentre * (rect.right - rect.left)))
                << "its label is off centre";
            EXPECT_LE(dy, std::max(3.0f, labelOffCentre * (rect.bottom - rect.top)))
                << "its label is off centre";
        }
    }

    // Every active button below the page can be tapped at its centre: on screen and not covered.
    static void ExpectButtonsTappable(const engine::GameObject& page, const std::string& view) {
        const engine::EventSystem* events = engine::EventSystem::current();
        ASSERT_NE(events, nullptr);
        for (engine::Button* button : page.GetComponentsInChildren<engine::Button>()) {
            if (!button->gameObject().activeInHierarchy()) {
                continue;
            }
            SCOPED_TRACE(view + ": the button " + button->Name());
            engine::Vector2 at;
            ASSERT_TRUE(engine::EventSystem::ScreenPointOf(button->gameObject(), at));
            if (!engine::RectMask2D::Contains(button->gameObject(), button->transform().position())) {
                continue; // scrolled out of its list's view: the list brings it in
            }
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= width && at.y <= height) << "off the screen";
            const engine::GameObject* top = events->ObjectUnder(at);
            bool own = false;
            for (const engine::Transform* t = top ? &top->transform() : nullptr; t != nullptr;
                 t = t->parent()) {
                own = own || &t->gameObject() == &button->gameObject();
            }
            EXPECT_TRUE(own) << "something else takes the tap: "
                             << (top ? top->Name() : std::string("nothing"));
        }
    }

    // The view is a map larger than the screen: what lies wholly beyond the screen is panned to.
    bool pansOverTheScreen = false;
    vyrtest::TempFolder folder;
    std::unique_ptr<vyrtest::ProgramScenes> scenes;
    engine::World* world = nullptr;
    render::SceneRenderer renderer;
    vyrtest::LegibilityProbe probe{width, height};
};

TEST_F(Legibility, TheLoadingScreenSaysItIsLoading) {
    Frames(10);
    const vyr::AppController* app = vyr::BaseAppController::Instance();
    ASSERT_TRUE(app != nullptr && app->loadingScreen && app->loadingScreen->gameObject().activeSelf());
    const std::multiset<std::string> drawn = ExpectEveryLabelLegible("the loading screen");
    bool loading = false;
    for (const std::string& text : drawn) {
        loading = loading || text.find("Loading") != std::string::npos;
    }
    EXPECT_TRUE(loading) << "the loading screen says that it is loading";
}

// A new game waits for its first buy: the money, the price on the buy button, the stage's number and the
// tutorial's text say what to do; the drag and merge steps say theirs; towers show their level; the
// fight-boss button and the automatic merging's marker have their labels while they show.
TEST_F(Legibility, TheGameShowsWhatThePlayerNeeds) {
    vyr::GameController& game = Started();
    vyr::StashUIController& stash = *game.levelManager->stashUI;
    const vyr::TopUI& top = *game.TopBar();
    {
        const std::multiset<std::string> drawn = ExpectEveryLabelLegible("the first buy");
        ExpectShown(drawn, stash.txtMoney.get(), "the money");
        ASSERT_TRUE(stash.buttonRoulette);
        ExpectShown(drawn, stash.buttonRoulette->txtTowerCost.get(), "the buy button's price");
        ExpectShown(drawn, top.worldMapButton->levelText.get(), "the stage's number");
        bool hint = false;
        for (const std::string& text : drawn) {
            hint = hint || text.find("buy") != std::string::npos;
        }
        EXPECT_TRUE(hint) << "the tutorial says to buy a tower";
        EXPECT_EQ(drawn.count("Trash"), 1u) << "the trash says what it is";
    }
    // A drag step points from a tower to a spot with the stage's hand and says so (the tutorial asks for
    // it after four towers are bought).
    engine::EventSystem::current()->Click(stash.buttonRoulette->gameObject()); // as a finger would
    Frames(5);
    const vyr::TowerLocationScript* bought = nullptr;
    vyr::TowerLocationScript* free = nullptr;
    for (const auto& spot : game.stageActive->spots->spotsTowerAll) {
        bought = spot && spot->isStash && spot->CurrentTower ? spot.get() : bought;
        free = spot && !spot->isStash && !spot->CurrentTower ? spot.get() : free;
    }
    ASSERT_TRUE(bought != nullptr && free != nullptr) << "the buy put a tower into the stash";
    game.stageActive->ShowTutorialHand(bought->CurrentTower->transform(), free->transform());
    Frames(2);
    const engine::GameObject& hand = game.stageController->directedPlacement->gameObject();
    ASSERT_TRUE(hand.activeInHierarchy());
    bool drag = false;
    for (const std::string& text : ExpectEveryLabelLegible("the first placement")) {
        drag = drag || text.find("Drag the tower") != std::string::npos;
    }
    EXPECT_TRUE(drag) << "the drag step says what to do";
    // The merge step's hint.
    engine::GameObject& mergeHint = *game.Menu()->tutorialMergeInfo;
    mergeHint.SetActive(true);
    bool merge = false;
    for (const std::string& text : ExpectEveryLabelLegible("the merge hint")) {
        merge = merge || text.find("onto an equal one") != std::string::npos;
    }
    EXPECT_TRUE(merge) << "the merge step says what to do";
    mergeHint.SetActive(false);

    // Past the tutorial, with a tower on the board, the boss called for and automatic merging on.
    vyr::TutorialState tutorial = game.tutorialController->State();
    tutorial.currentTutorial = vyr::TutorialStage::COMPLETED;
    game.tutorialController->SetState(tutorial);
    vyr::TowerLocationScript* spot = nullptr;
    for (const auto& candidate : game.stageActive->spots->unlockedSpotsTowers) {
        spot = candidate && !candidate->CurrentTower ? candidate.get() : spot;
    }
    ASSERT_NE(spot, nullptr);
    const auto slots = game.cardController->filledSlots();
    ASSERT_FALSE(slots.empty());
    vyr::TowerBase* tower = game.levelManager->towers->Spawn(*spot, slots.front(), 7, 990001, false);
    ASSERT_NE(tower, nullptr);
    game.stageActive->state.repeatCurrentWave = true;
    game.autoMerge->SetAutoMergeEnabled(true);
    Frames(3);
    game.TopBar()->UpdateFightBossButtonVisibility();
    const std::multiset<std::string> drawn = ExpectEveryLabelLegible("the board");
    EXPECT_EQ(drawn.count(tower->textLevel->text()), 1u) << "the tower's level";
    ASSERT_TRUE(top.fightBossButtonTransform && top.fightBossButtonTransform->gameObject().activeSelf());
    bool fightBoss = false;
    bool autoMerge = false;
    for (const std::string& text : drawn) {
        fightBoss = fightBoss || text.find("boss") != std::string::npos;
        autoMerge = autoMerge || text.find("merge") != std::string::npos;
    }
    EXPECT_TRUE(fightBoss) << "the fight-boss button says what it does";
    ASSERT_TRUE(stash.autoMergeVisuals) << "the automatic merging's marker is in the scene";
    EXPECT_TRUE(stash.autoMergeVisuals->activeInHierarchy());
    EXPECT_TRUE(autoMerge) << "the marker says automatic merging runs";

    // The boost buttons, as they show once the boosts are unlocked: the game's calls switch each boost
    // between its three buttons (idle, offering more time, running), and the one shown says which boost it
    // is and what a tap does, inside the bottom bar.
    vyr::BonusUIController& boosts = *game.Menu()->bonusUI;
    for (const auto* button : {&boosts.bonusMoney, &boosts.bonusTowerSpeed}) {
        (*button)->gameObject().SetActive(true);
    }
    struct BoostState {
        const char* view;
        void (*call)(vyr::BonusUIController&);
        int shown; // 0 running, 1 idle, 2 offering more time
        const char* says;
    };
    const BoostState states[] = {
        {"the boost buttons idle",
         [](vyr::BonusUIController& bar) {
             bar.EndMoneyBonus();
             bar.EndTowerSpeedBonus();
         },
         1, "Tap to start"},
        {"the boost buttons offering more time",
         [](vyr::BonusUIController& bar) {
             bar.OfferMoneyBonusExtend(300.0f);
             bar.OfferTowerSpeedBonusExtend(300.0f);
         },
         2, "+"},
        {"the boost buttons running",
         [](vyr::BonusUIController& bar) {
             bar.StartMoneyBonus(300.0f);
             bar.StartTowerSpeedBonus(300.0f);
         },
         0, "is on"},
    };
    const ScreenRect bottom = ScreenRectOf(game.Menu()->bottomGUI->gameObject());
    for (const BoostState& state : states) {
        SCOPED_TRACE(state.view);
        state.call(boosts);
        const std::multiset<std::string> bar = ExpectEveryLabelLegible(state.view, &boosts.gameObject());
        ExpectButtonsTappable(boosts.gameObject(), state.view);
        ExpectButtonsSayWhatTheyDo(boosts.gameObject(), state.view);
        const std::array<std::array<const vyr::BonusButtonScript*, 3>, 2> buttons = {{
            {boosts.bonusMoney.get(), boosts.bonusMoneyInactive.get(), boosts.bonusMoneyExtend.get()},
            {boosts.bonusTowerSpeed.get(), boosts.bonusTowerSpeedInactive.get(),
             boosts.bonusTowerSpeedExtend.get()},
        }};
        for (const auto& boost : buttons) {
            for (int which = 0; which < 3; ++which) {
                SCOPED_TRACE(boost[which]->Name());
                ASSERT_EQ(boost[which]->gameObject().activeInHierarchy(), which == state.shown);
            }
            const ScreenRect rect = ScreenRectOf(boost[state.shown]->gameObject());
            EXPECT_TRUE(bottom.Holds(rect.left, rect.top, 0.0f) &&
                        bottom.Holds(rect.right, rect.bottom, 0.0f))
                << "inside the bottom bar";
            EXPECT_GE(rect.bottom - rect.top, 40.0f) << "big enough to read and tap";
        }
        EXPECT_EQ(bar.count("Money boost"), 1u) << "the money boost's button";
        EXPECT_EQ(bar.count("Speed boost"), 1u) << "the tower speed boost's button";
        EXPECT_EQ(std::count_if(bar.begin(), bar.end(),
                                [&](const std::string& line) { return line.rfind(state.says, 0) == 0; }),
                  2)
            << "each says \"" << state.says << "...\"";
    }
    // The game reports its permanent boosts as running every frame it runs: the running buttons come back.
    boosts.EndMoneyBonus();
    game.UpdateRV();
    EXPECT_TRUE(boosts.bonusMoney->gameObject().activeInHierarchy()) << "the game's start brings it back";
    EXPECT_FALSE(boosts.bonusMoneyInactive->gameObject().activeInHierarchy());
}

// The boost pages' reward track reads the settings and counts videos from the first start, not only
// after a restart: the start-up initialises its listeners before the reward hub wakes.
TEST_F(Legibility, TheRewardTracksCountFromTheFirstStart) {
    vyr::GameController& game = Started();
    ASSERT_TRUE(game.adRewards);
    vyr::AdRewardsController& hub = *game.adRewards;
    for (vyr::BaseRewardTrack* track : {static_cast<vyr::BaseRewardTrack*>(&hub.moneyTrack),
                                        static_cast<vyr::BaseRewardTrack*>(&hub.towerSpeedTrack)}) {
        SCOPED_TRACE(track->TrackingName());
        EXPECT_EQ(track->controller, &hub);
        EXPECT_EQ(track->Data().termNeeded, "rewardTrackVideosNeeded") << "the track reads the settings";
        const int before = track->Count();
        hub.OnReward(track == &hub.moneyTrack ? vyr::AdPlacement::MoneyStart
                                              : vyr::AdPlacement::TowerSpeedStart);
        EXPECT_EQ(track->Count(), before + 1) << "the video is counted";
    }
}

// Escape asks before quitting: the question and both answers are drawn, legible and tappable, and the
// bars behind the page are dimmed (the dim background draws over the top bar's labels).
TEST_F(Legibility, TheQuitConfirmationAsksWithItsAnswersOverDimmedBars) {
    vyr::GameController& game = Started();
    engine::EventSystem::current()->PressBackKey();
    Frames(20);
    vyr::QuitConfirmationUI& quit = *game.Menu()->infoPages->quitConfirmation;
    ASSERT_TRUE(quit.IsVisible());
    const std::multiset<std::string> drawn = ExpectEveryLabelLegible("the quit question", &quit.gameObject());
    for (const char* text : {"Quit the game?", "Quit", "Play on"}) {
        EXPECT_EQ(drawn.count(text), 1u) << text;
    }
    ExpectButtonsTappable(quit.gameObject(), "the quit question");
    ExpectButtonsSayWhatTheyDo(quit.gameObject(), "the quit question");
    const std::string level =
        game.TopBar()->worldMapButton->levelText->gameObject().GetComponent<engine::Text>()->text();
    bool dimmed = false;
    for (const vyrtest::LegibilityProbe::Line& line : probe.lines) {
        dimmed =
            dimmed || (!line.text.empty() && level.find(line.text) == 0 && line.covered); // its first line
    }
    EXPECT_TRUE(dimmed) << "the top bar is under the dim background";
}

// Every page the scene registers, opened by itself over the game: its labels legible, its buttons
// tappable, and the bars behind it dimmed.
TEST_F(Legibility, EveryPageTheSceneRegistersIsLegible) {
    vyr::GameController& game = Started();
    vyr::InfoPagesScript& pages = *game.Menu()->infoPages;
    std::vector<vyr::InfoPopup*> resident;
    for (vyr::InfoPopup* page : pages.gameObject().GetComponentsInChildren<vyr::InfoPopup>(true)) {
        if (&page->transform().parent()->gameObject() == &pages.gameObject()) {
            resident.push_back(page);
        }
    }
    ASSERT_FALSE(resident.empty());
    const auto check = [&](vyr::InfoPopup& page, const std::string& name) {
        Frames(20);
        ASSERT_TRUE(page.IsVisible()) << name << " opens";
        const std::multiset<std::string> drawn = ExpectEveryLabelLegible(name, &page.gameObject());
        ExpectToSay(drawn, name);
        ExpectButtonsTappable(page.gameObject(), name);
        ExpectTitle(page.gameObject(), name);
        ExpectButtonsSayWhatTheyDo(page.gameObject(), name);
        EXPECT_TRUE(game.infoBox->backgroundImage->enabled()) << name << ": the bars behind are dimmed";
        // Closed as a player closes it, so that it is not drawn under the next page.
        const engine::Ref<vyr::InfoPopup> closing = page;
        if (auto* opening = dynamic_cast<vyr::LootboxOpeningScript*>(&page)) {
            engine::EventSystem::current()->Click(opening->claimButton->gameObject());
        } else {
            page.Close();
        }
        Frames(20);
        EXPECT_TRUE(!closing || !closing->gameObject().activeInHierarchy()) << name << " closes";
    };
    for (vyr::InfoPopup* page : resident) {
        SCOPED_TRACE(page->Name());
        if (auto* shop = dynamic_cast<vyr::UI_Shop*>(page)) {
            // As its button opens it (the deals and boxes), then pinned to the gem packs.
            shop->ShowModal(true, vyr::UI_Shop::FocusOn::None);
            check(*shop, "Shop from its top");
            shop->ShowModal(true, vyr::UI_Shop::FocusOn::Gems);
        } else if (auto* opening = dynamic_cast<vyr::LootboxOpeningScript*>(page)) {
            // It opens with a box: one bought in the shop, as a player would.
            vyr::UI_Shop& boxShop = *pages.premiumCurrencyShopUI;
            game.premium->GainPremiumCurrency(vyr::BigValue(150.0), vyr::ResourceItemType::Loot, "Test",
                                              false);
            const int queued = game.playerController->LootboxQueueCount();
            boxShop.shopSectionLootbox->lootboxIntermediate->buyButton->onClick.Invoke();
            ASSERT_EQ(game.playerController->LootboxQueueCount(), queued + 1) << "a box to open";
            if (!opening->IsRequestedOrVisible()) {
                opening->ShowModal(false);
            }
            // Its first tap on the claim button shows the box's cards.
            Frames(20);
            ASSERT_TRUE(opening->IsVisible() && opening->claimButton);
            ExpectEveryLabelLegible("LootboxOpening the box", &opening->gameObject());
            ExpectButtonsTappable(opening->gameObject(), "LootboxOpening the box");
            ExpectTitle(opening->gameObject(), "LootboxOpening the box");
            ExpectButtonsSayWhatTheyDo(opening->gameObject(), "LootboxOpening the box");
            // A tap on the box opens it; each of its cards then shows by itself, with its name and rarity,
            // until a tap moves on; after the last the overview shows them all.
            engine::GameObject* chest = &opening->transform().Find("Chest")->gameObject();
            ASSERT_TRUE(chest->activeInHierarchy()) << "the closed box is shown";
            engine::EventSystem::current()->Click(*chest);
            Frames(20);
            ASSERT_TRUE(opening->lootCard && opening->lootCard->gameObject().activeInHierarchy())
                << "a card of the box is shown";
            EXPECT_FALSE(chest->activeInHierarchy()) << "the box has opened";
            const std::multiset<std::string> card =
                ExpectEveryLabelLegible("LootboxOpening a card", &opening->gameObject());
            ExpectTitle(opening->gameObject(), "LootboxOpening a card");
            const auto rarity = [&card] {
                return std::any_of(card.begin(), card.end(), [](const std::string& text) {
                    return text == "Common" || text == "Rare" || text == "Epic" || text == "Legendary";
                });
            };
            EXPECT_TRUE(rarity()) << "the card shows its rarity";
            int shown = 1;
            for (int tap = 0; tap < 40 && !opening->OverviewActive(); ++tap) {
                if (opening->lootCard->gameObject().activeInHierarchy()) {
                    engine::EventSystem::current()->Click(opening->lootCard->gameObject());
                }
                Frames(10);
                shown += opening->lootCard->gameObject().activeInHierarchy() ? 1 : 0;
            }
            EXPECT_TRUE(opening->OverviewActive()) << "the overview follows the last card";
            Frames(30); // the claim waits a moment while the rewarded cards are on offer
            EXPECT_GE(shown, 1);
            EXPECT_FALSE(opening->overviewCards.empty()) << "the box's cards are shown";
        } else if (auto* comparison = dynamic_cast<vyr::CardComparisonUIController*>(page)) {
            // The player's cards, as a swap compares them (a new player has one).
            const auto slots = game.cardController->filledSlots();
            ASSERT_FALSE(slots.empty());
            comparison->ShowModal(slots.front(), slots.back());
        } else if (auto* upgrade = dynamic_cast<vyr::CardUpgradeScreen*>(page)) {
            // A card just levelled up, as its details page opens it.
            const auto slots = game.cardController->filledSlots();
            ASSERT_FALSE(slots.empty());
            upgrade->ShowModal(slots.front());
        } else if (auto* overview = dynamic_cast<vyr::CardOverviewUIController*>(page)) {
            // A card of the collection, as a tap on it opens it.
            vyr::CardUIScript* card = nullptr;
            for (vyr::CardUIScript* view :
                 pages.collectionUI->gameObject().GetComponentsInChildren<vyr::CardUIScript>(true)) {
                card = card != nullptr ? card : view;
            }
            ASSERT_NE(card, nullptr);
            overview->ShowModal(*card, {});
        } else {
            page->ShowModal(false);
        }
        check(*page, page->Name());
    }
    // The lazy pages open over the game alone: a resident page still up (the lootbox opening after its
    // box) would draw over them.
    for (vyr::InfoPopup* page : pages.gameObject().GetComponentsInChildren<vyr::InfoPopup>(true)) {
        if (page->gameObject().activeSelf()) {
            page->ForceClose();
        }
    }
    Frames(20);
    for (vyr::InfoPopup* page : pages.gameObject().GetComponentsInChildren<vyr::InfoPopup>()) {
        if (&page->transform().parent()->gameObject() == &pages.gameObject()) {
            page->gameObject().SetActive(false);
        }
    }
    vyr::UIResourced& lazy = *pages.uIResourced;
    std::set<std::string> opened;
    for (int id = 0; id < 64; ++id) {
        const auto screen = static_cast<vyr::LazyScreens>(id);
        if (lazy.GetLoader(screen) == nullptr) {
            continue;
        }
        SCOPED_TRACE(vyr::ToString(screen));
        if (screen == vyr::LazyScreens::Offers) {
            // Without an offer the popup closes at once: give it one, as the timeline would.
            vyr::TimelineIAP* timeline = vyr::BaseAppController::Instance()->timelineIAP.get();
            ASSERT_NE(timeline, nullptr);
            // The authored timeline's first offer, with its parts (a box and gems).
            const vyr::Timeline* authored = timeline->CurrentTimeline();
            ASSERT_TRUE(authored != nullptr && authored->timeline && !authored->timeline->offers.empty());
            const vyr::RemoteOffer& first = authored->timeline->offers.front();
            auto offer = std::make_shared<vyr::PendingPurchase>();
            offer->timelineOfferID = vyr::TimelineOfferID{authored->name, first.ID};
            offer->storeID = first.storeID;
            offer->theme = first.theme;
            offer->offer = first.offer;
            timeline->SetCurrentOffer(offer);
        }
        vyr::InfoPopup* page = lazy.GetInstance(screen, true, true);
        ASSERT_NE(page, nullptr);
        if (auto* retry = dynamic_cast<vyr::RetryBossScript*>(page)) {
            // With the boss's share of life a lost boss's request writes (its queued opening would wait
            // for the tutorial).
            retry->onPushBossHealthRemaining.Invoke("25");
        }
        if (auto* unlock = dynamic_cast<vyr::UI_UnlockPopup*>(page)) {
            // As the stage opens it: with the next spot it unlocks.
            unlock->SetData(vyr::UnlockType::LOCATION);
        }
        if (auto* offline = dynamic_cast<vyr::OfflineEarningsUIScript*>(page)) {
            // As the game hands it what the stage earned while the player was away.
            offline->SetData(vyr::BigValue(1234.0));
        }
        if (dynamic_cast<vyr::EnemyInfoScript*>(page) != nullptr) {
            // As a wave brings a new kind of creep: the frost-proof ones, with their picture.
            vyr::WaveInfo creep;
            creep.resistance = vyr::TowerType::SLOW;
            // The request waits for the tutorial: the page opens at once here, as the others.
            game.infoBox->PushCreepInfo(creep);
        }
        page->ShowModal(false);
        check(*page, vyr::ToString(screen));
        opened.insert(vyr::ToString(screen));
    }
    // The prompts among them, the consent page too although this player has consented.
    for (const char* prompt : {"GDPR", "RateUs", "RequestPermission"}) {
        EXPECT_EQ(opened.count(prompt), 1u) << prompt << " is checked";
    }
}

// The ally pages as a player reaches them, past the tutorial: the overview from the collection's ally tab
// says whose it is, its level, its boons and what it does; the unlock page says what it shows and what to do,
// before and after its opening.
TEST_F(Legibility, TheAllyPagesSayWhatTheyShow) {
    vyr::GameController& game = Started();
    vyr::TutorialState tutorial = game.tutorialController->State();
    tutorial.currentTutorial = vyr::TutorialStage::COMPLETED;
    game.tutorialController->SetState(tutorial);
    for (int copy = 0; copy < 3; ++copy) {
        game.cardController->AddCard(vyr::CardID::C_ALLY_4);
    }
    vyr::InfoPagesScript& pages = *game.Menu()->infoPages;
    engine::EventSystem& events = *engine::EventSystem::current();
    // The collection's ally tab exists only in the tournament's cohort: the overview opens for a view of the
    // collection's ally pool, as a tap on it would open it.
    vyr::AllyCardUI* owned = pages.collectionUI->allyCards->Spawn(vyr::CardID::C_ALLY_4);
    ASSERT_NE(owned, nullptr);
    pages.allyOverview->ShowModal(*owned);
    Frames(20);
    vyr::AllyOverviewUI& overview = *pages.allyOverview;
    ASSERT_TRUE(overview.IsVisible());
    const std::string info = overview.txtInfo->gameObject().GetComponent<engine::Text>()->text();
    {
        const std::multiset<std::string> drawn =
            ExpectEveryLabelLegible("the ally overview", &overview.gameObject());
        for (const char* text :
             {"Ally", "Splash general", "Level 3", "Splash damage", "Cannon damage", "Splash"}) {
            EXPECT_GE(drawn.count(text), 1u) << text;
        }
        bool what = false;
        for (const std::string& line : drawn) {
            what = what || (line.size() > 8 && info.find(line) != std::string::npos);
        }
        EXPECT_TRUE(what) << "what the ally does: " << info;
        ExpectButtonsTappable(overview.gameObject(), "the ally overview");
    }
    overview.ClickClose();
    Frames(20);

    game.cardController->AddCard(vyr::CardID::C_ALLY_4);
    game.infoBox->PushAllyUnlock(vyr::CardID::C_ALLY_4);
    Frames(20);
    vyr::AllyUnlockUI& unlock = *pages.allyUnlock;
    ASSERT_TRUE(unlock.IsVisible());
    for (const char* moment : {"before", "after"}) {
        SCOPED_TRACE(moment);
        const std::multiset<std::string> drawn =
            ExpectEveryLabelLegible(std::string("the ally unlock ") + moment, &unlock.gameObject());
        for (const char* text : {"New ally!", "Splash general", "Continue", "Level"}) {
            EXPECT_GE(drawn.count(text), 1u) << text;
        }
        EXPECT_EQ(drawn.count(moment == std::string("before") ? "3" : "4"), 1u) << "the level shown";
        ExpectButtonsTappable(unlock.gameObject(), std::string("the ally unlock ") + moment);
        // The first key plays the level-up (a second long), the second closes the page.
        events.PressBackKey();
        Frames(45);
    }
    EXPECT_FALSE(unlock.IsRequestedOrVisible()) << "the second key closed it";
}

// The offer popup as a player past the tutorial meets it, from the offer button: its parts say what they
// are; once bought it says so, its parts stay as what the player gets, and its close button stays.
TEST_F(Legibility, TheOfferPopupSaysWhatItSellsAndWhatWasBought) {
    vyr::GameController& game = Started();
    vyr::TutorialState tutorial = game.tutorialController->State();
    tutorial.currentTutorial = vyr::TutorialStage::COMPLETED;
    tutorial.hasUnlockedFreeGems = true;
    tutorial.completededSTCUpgrade = true;
    game.tutorialController->SetState(tutorial);
    vyr::TimelineIAP& timeline = *vyr::BaseAppController::Instance()->timelineIAP;
    // The tutorial had put the next offer off: it is due now.
    timeline.SetNextStep(vyr::DateTime());
    timeline.RetrieveCurrentOffer();
    ASSERT_TRUE(timeline.IsOfferActive());
    Frames(3);
    engine::EventSystem& events = *engine::EventSystem::current();
    events.Click(game.Menu()->starterPackButton->gameObject());
    Frames(20);
    auto* popup = dynamic_cast<vyr::QuickPackOffer*>(
        game.Menu()->infoPages->uIResourced->GetInstance(vyr::LazyScreens::Offers, false, false));
    ASSERT_TRUE(popup != nullptr && popup->IsVisible());
    struct Moment {
        const char* view;
        std::vector<const char*> says;
    };
    const Moment moments[] = {
        {"Offers on sale", {"Special offer", "Beginner box", "100 gems", "$", "Close"}},
        {"Offers bought", {"You bought:", "Beginner box", "100 gems", "Bought \u2713", "Close"}},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.view);
        const std::multiset<std::string> drawn = ExpectEveryLabelLegible(moment.view, &popup->gameObject());
        for (const char* text : moment.says) {
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [text](const std::string& line) { return line.rfind(text, 0) == 0; }))
                << "says \"" << text << "\"";
        }
        ExpectTitle(popup->gameObject(), moment.view);
        ExpectButtonsTappable(popup->gameObject(), moment.view);
        ExpectButtonsSayWhatTheyDo(popup->gameObject(), moment.view);
        if (moment.view == moments[0].view) {
            events.Click(popup->offerPackSection->packOffer->gameObject());
            for (int frame = 0; frame < 60 && !popup->offerPackSection->IsInPurchasedMode(); ++frame) {
                Frames(1);
            }
            ASSERT_TRUE(popup->offerPackSection->IsInPurchasedMode()) << "the store confirmed it";
            Frames(35); // the popup's next second
        }
    }
}

// The world map as the top bar's button opens it, with the first two islands played: every island says
// which stage it is, and the pop-up of a selected island names its stage, its round and its money and
// stands clear of the islands around it.
TEST_F(Legibility, TheWorldMapNamesItsIslandsAndItsPopUpStandsClear) {
    engine::Ref<vyr::WorldMapController> map;
    vyr::WorldMapScene::Register(world->Scenes(), 3, VYR_CONTENT_DIR,
                                 [&map](vyr::WorldMapController& built) { map = built; });
    vyr::GameController& game = Started();
    vyr::AppController& app = *vyr::AppController::Instance();
    for (const char* island : {"Island_1", "Island_2"}) {
        app.saveGame->SetObject(island, vyr::BaseIsland::IslandState{true, true, true, false});
    }
    game.OpenWorldMap();
    for (int frame = 0;
         frame < 300 && !(map && map->initialized && !app.loadingScreen->gameObject().activeSelf());
         ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(map && map->initialized) << "the world map opened";
    Frames(10);
    pansOverTheScreen = true;
    const std::multiset<std::string> islands = ExpectEveryLabelLegible("the world map");
    for (const char* stage : {"Stage 1", "Stage 2", "Stage 3"}) {
        EXPECT_EQ(islands.count(stage), 1u) << stage << " names its island";
    }
    const engine::Camera& camera = *engine::Camera::main();
    // An island's rectangle on the screen: its collider, and its label below it (to 2.25 below its centre).
    const auto onScreen = [&camera](const vyr::BaseIsland& island) {
        const engine::Vector2 size = island.gameObject().GetComponent<engine::BoxCollider2D>()->size;
        const engine::Vector3 centre = island.transform().position();
        const engine::Vector3 low = camera.WorldToScreenPoint(
            {centre.x - size.x / 2.0f, std::min(centre.y - size.y / 2.0f, centre.y - 2.25f), 0.0f});
        const engine::Vector3 high =
            camera.WorldToScreenPoint({centre.x + size.x / 2.0f, centre.y + size.y / 2.0f, 0.0f});
        return ScreenRect{low.x, height - high.y, high.x, height - low.y};
    };
    struct Selected {
        const char* island;
        std::vector<const char*> says;
    };
    const Selected selections[] = {
        {"Island_1", {"Stage 1", "Round ", "Money $ ", "Play"}},
        {"Island_2", {"Stage 2", "Round ", "Money $ ", "Play"}},
    };
    const vyr::IslandPopUp& popUp = *map->worldUIController->islandPopUp;
    engine::EventSystem& events = *engine::EventSystem::current();
    for (const Selected& selected : selections) {
        SCOPED_TRACE(selected.island);
        vyr::Island* island = map->worldController->GetIsland(selected.island);
        ASSERT_NE(island, nullptr);
        const engine::Vector3 at = camera.WorldToScreenPoint(island->transform().position());
        events.Press({at.x, at.y});
        Frames(1);
        events.Release();
        Frames(20);
        ASSERT_TRUE(popUp.IsVisible()) << "a tap on the island opens its pop-up";
        const std::string view = std::string("the world map ") + selected.island;
        const std::multiset<std::string> drawn = ExpectEveryLabelLegible(view);
        for (const char* text : selected.says) {
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [text](const std::string& line) { return line.rfind(text, 0) == 0; }))
                << "says \"" << text << "\"";
        }
        ASSERT_TRUE(popUp.panel);
        ExpectButtonsTappable(popUp.gameObject(), view);
        ExpectButtonsSayWhatTheyDo(popUp.gameObject(), view);
        const ScreenRect panel = ScreenRectOf(*popUp.panel);
        EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= width && panel.bottom <= height)
            << "the pop-up is on the screen";
        for (const engine::Ref<vyr::World>& other : map->worldController->worlds) {
            for (const engine::Ref<vyr::Island>& neighbour : other->islandController->islands) {
                if (neighbour.get() == island) {
                    continue;
                }
                const ScreenRect rect = onScreen(*neighbour);
                const bool overlaps = rect.left < panel.right && panel.left < rect.right &&
                                      rect.top < panel.bottom && panel.top < rect.bottom;
                EXPECT_FALSE(overlaps) << "the pop-up covers " << neighbour->Name();
            }
        }
    }
}

// Without an offer the popup has nothing to show: it closes at once and leaves nothing on the stack.
TEST_F(Legibility, TheOfferPopupOpenedWithoutAnOfferClosesAtOnce) {
    vyr::GameController& game = Started();
    vyr::TimelineIAP* timeline = vyr::BaseAppController::Instance()->timelineIAP.get();
    ASSERT_NE(timeline, nullptr);
    ASSERT_FALSE(timeline->HasPurchase());
    timeline->SetCurrentOffer(nullptr);
    vyr::UIResourced& lazy = *game.Menu()->infoPages->uIResourced;
    vyr::InfoPopup* popup = lazy.GetInstance(vyr::LazyScreens::Offers, true, true);
    ASSERT_NE(popup, nullptr);
    popup->ShowModal(false);
    Frames(20);
    EXPECT_FALSE(game.infoBox->IsScreenLoaded(vyr::LazyScreens::Offers))
        << "the popup closed and was released";
    const vyr::InfoPopup* top = game.infoBox->infoStack.get();
    EXPECT_TRUE(top == nullptr || top->Name() != "Offers") << "nothing of it on the stack";
}

} // namespace
