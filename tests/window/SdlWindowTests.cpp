/*
 * Runs scenes in a real window, reads the drawn pixels back and compares them with the colours and
 * places that the game's objects report. Helpers turn world points and interface rectangles into
 * window pixels, whose rows count from the top, while the engine's screen points count from the
 * bottom. The drawing tests prepare services, preferences and screen size, load a scene, step and
 * render it, and read one picture that the checks then share. Another test pushes input events
 * through the window to the event system. Services, preferences and screen size are global, so the
 * tests put them back when they end.
 */
#include "app/AppController.h"
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "game/ArtSettings.h"
#ifdef VYR_DEVELOPER_TOOLS
#include "app/CohortUI.h"
#include "platform/RemoteConfigService.h"
#include "services/ABTestController.h"
#endif
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/StartScene.h"
#include "app/TopUI.h"
#include "app/TopUIGroup.h"
#include "app/UIController.h"
#include "app/WorldMapScene.h"
#include "battle/CreepScript.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/LevelManagerScript.h"
#include "battle/PathListScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SpriteRegistry.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/TowerColor.h"
#include "game/UI_LoadingScreen.h"
#include "lib/RecordText.h"
#include "lib/SetTextCore.h"
#include "meta/Island.h"
#include "meta/IslandPopUp.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "render/SceneRenderer.h"
#include "support/TempFolder.h"
#include "towers/BulletController.h"
#include "towers/BulletManager.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"
#include "window/SdlWindow.h"

#include <SDL.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Window size, screen resolution, picture indexing and the vertical flips share these two values.
// A picture of another size would be read at the wrong pixels.
constexpr int width = 540;
constexpr int height = 960;

// The window tests need a display; under CTest they run inside a virtual one (xvfb) where it is installed.
std::unique_ptr<window::SdlWindow> OpenOrSkip(std::string& error) {
    // An unset or empty variable returns null and leaves the error text empty, whereas a failed
    // opening is expected to fill it. The macro below tells a skip from a failure by that text
    // alone.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return nullptr;
    }
    return window::SdlWindow::Open({"vyr test", width, height, {}}, error);
}

// A macro because the skip and the assertion return from the function they stand in; inside a
// helper they would leave the helper and the test would run on without a window. It also declares
// the window and the error text in the test's own scope, and the caller supplies the closing
// semicolon.
#define OPEN_WINDOW_OR_SKIP(name)                                                                            \
    std::string openError;                                                                                   \
    std::unique_ptr<window::SdlWindow> name = OpenOrSkip(openError);                                         \
    if (name == nullptr && openError.empty()) {                                                              \
        GTEST_SKIP() << "no display: install xvfb (scripts/setup.sh does) to run the window tests";          \
    }                                                                                                        \
    ASSERT_NE(name, nullptr) << openError

// One picture of the window, stored row by row from the top: the pixel at (10, 2) has index 2 *
// 540 + 10 = 1090.
struct Picture {
    std::vector<std::uint32_t> pixels;
    // y grows downwards from the window's top.
    std::uint32_t At(int x, int y) const {
        // Points outside the window give 0, the same value as black, so the callers choose points
        // that are on screen. The mask further down removes the top byte and leaves red, green and
        // blue.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] & 0xFFFFFFu;
    }
};

// Compares each channel on its own with a tolerance of 12, so an expected 64 accepts 52 to 76. Red
// sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight.
bool Near(std::uint32_t rgb, int r, int g, int b) {
    const auto close = [](int a, int e) { return a >= e - 12 && a <= e + 12; };
    return close(static_cast<int>(rgb >> 16 & 0xFF), r) && close(static_cast<int>(rgb >> 8 & 0xFF), g) &&
           close(static_cast<int>(rgb & 0xFF), b);
}

// The window pixel of a world point seen by the camera the renderer draws the world through.
void WindowPoint(const engine::Camera& camera, engine::Vector3 world, int& x, int& y) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    x = static_cast<int>(screen.x);
    // Screen points grow upwards and picture rows downwards. The extra 1 is there because rows run
    // from 0 to 959: screen y 0 becomes row 959 and screen y 959 becomes row 0.
    y = height - 1 - static_cast<int>(screen.y);
}

// How far along the line its point lies, as a fraction of the line's length.
float LengthFraction(const engine::LineRenderer& line, int point) {
    // Adds up all segments, and separately those that end at or before the point. With segments of
    // length 1 and 3, point 1 gives 1 / 4 = 0.25 and point 2 gives 1. A line without length gives
    // 0, which avoids a division by zero.
    float total = 0.0f;
    float upTo = 0.0f;
    for (int i = 0; i + 1 < line.positionCount(); ++i) {
        const float length = (line.GetPosition(i + 1) - line.GetPosition(i)).magnitude();
        total += length;
        upTo += i < point ? length : 0.0f;
    }
    return total > 0.0f ? upTo / total : 0.0f;
}

// Whether a world point lies on a spot's marker (drawn over the path), with a margin.
bool NearASpot(const vyr::StageScript& stage, engine::Vector3 at) {
    // Tests a square that reaches 0.7 units from the spot's centre in x and y and ignores z. The
    // list holds the stash spots as well as those on the board.
    for (const auto& spot : stage.spots->spotsTowerAll) {
        const engine::Vector3 p = spot->transform().position();
        if (std::abs(p.x - at.x) < 0.7f && std::abs(p.y - at.y) < 0.7f) {
            return true;
        }
    }
    return false;
}

// The window rectangle of an interface object on the overlay canvas.
void WindowRect(const engine::GameObject& object, int& left, int& top, int& right, int& bottom) {
    // Corner 0 is the bottom left and corner 2 the top right. These are edges, not pixels, so the
    // flip has no extra 1: a rectangle that touches the top of the window has y 960 there and gets
    // top 0. Right and bottom therefore lie just past the last pixel, and loops over the rectangle
    // stop before them.
    std::array<engine::Vector3, 4> corners;
    engine::RectTransform::Of(object)->GetWorldCorners(corners);
    left = static_cast<int>(corners[0].x);
    right = static_cast<int>(corners[2].x);
    top = height - static_cast<int>(corners[2].y);
    bottom = height - static_cast<int>(corners[0].y);
}

// The services fresh, the preferences in the folder, the screen the window's size.
void StartOnFolder(const vyrtest::TempFolder& folder) {
    // The reset comes first so that nothing from an earlier test stays in the services. The
    // preferences must be open before the values below can be written, and a scene must be loaded
    // only after this function, when it finds them and the window's resolution.
    vyrtest::AppWorld::ResetServices();
    engine::Application::SetPersistentDataPath(folder.Path().string());
    engine::PlayerPrefs::Open(folder.Path().string());
    // A player who has consented: a machine on UTC would ask first.
    engine::PlayerPrefs::SetInt("GdprAccepted", 1);
    // ... and has taken today's gems: a new player is offered them at once.
    engine::PlayerPrefs::SetString(
        vyr::PremiumCurrencyController::SAVE_OldLastDailyReward,
        vyr::RecordText::ToText(vyr::BaseGameController::CurrentTime().ToBinary()));
    engine::Screen::SetResolution(width, height);
}

// Goes from the start scene to a running battle and compares one frame with the model: path,
// spots, tower, labels, creeps, bullets and the top bar. The expected colours come from the
// objects themselves, so a changed theme does not break the test, while a wrong position or a
// missing drawing does.
TEST(SdlWindow, ANewGameIsDrawnWhereTheModelPlacesIt) {
    OPEN_WINDOW_OR_SKIP(window);
    const vyrtest::TempFolder folder;
    StartOnFolder(folder);
    Picture picture;
    {
        // The world lives in its own block so that its objects are gone before the preferences are
        // closed and the services reset at the end.
        engine::World world;
        vyr::StartScene::Register(world.Scenes(), 0);
        vyr::MainGameScene::Register(world.Scenes(), 1);
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        world.Scenes().LoadScene(0);
        render::SceneRenderer renderer;
        // The start scene waits three seconds before the game scene loads.
        for (int frame = 0; frame < 300; ++frame) {
            // The 300 frames of a sixtieth make 5 s: three for the wait and two for the game scene
            // to come up. Events go in before the step, and the picture is drawn from the state
            // after it.
            ASSERT_TRUE(window->PumpEvents(engine::EventSystem::current()));
            world.Step(1.0f / 60.0f);
            renderer.Render(world, *window);
            window->Present();
            // About one second in, well inside the three-second wait.
            if (frame == 60) {
                // Meanwhile the loading screen covers the window in its colour.
                ASSERT_TRUE(window->ReadPixels(picture.pixels));
                const vyr::AppController* app = vyr::BaseAppController::Instance();
                ASSERT_TRUE(app != nullptr && app->loadingScreen);
                const engine::Color c = app->loadingScreen->GetComponent<engine::Image>()->color();
                // Turns a channel from the range 0 to 1 into a byte, rounding to the nearest: 0.5
                // becomes 128.
                const auto at = [&](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
                // Away from its "Loading" line in the middle.
                EXPECT_TRUE(Near(picture.At(width / 2, height / 4), at(c.r), at(c.g), at(c.b)))
                    << "the loading screen";
                // Counts near-white pixels in a band 40 rows high and half the window wide. A
                // count does not depend on the exact shape or place of the letters, as single
                // pixels would.
                int ink = 0;
                for (int py = height / 2 - 20; py < height / 2 + 20; ++py) {
                    for (int px = width / 4; px < 3 * width / 4; ++px) {
                        ink += Near(picture.At(px, py), 255, 255, 255) ? 1 : 0;
                    }
                }
                EXPECT_GT(ink, 50) << "the loading screen says that it is loading";
            }
        }
        vyr::GameController* game = vyr::BaseGameController::gameController.get();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->IsStarted());

        // The stage brings its paths and spots; a tower of the first slot's card goes on a spot through
        // the level manager's pool, made from the game's own tower template.
        vyr::StageScript* stage = game->stageActive.get();
        ASSERT_TRUE(stage != nullptr && !stage->pathList.empty() && stage->spots);
        const engine::LineRenderer& line = *stage->pathList.front()->line;
        ASSERT_GE(line.positionCount(), 2);
        // Two spots well inside the battlefield: one stays empty, the other gets the tower.
        const engine::Camera* camera = engine::Camera::allCameras().front();
        std::vector<vyr::TowerLocationScript*> visible;
        for (const auto& candidate : stage->spots->spotsTowerAll) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(candidate->transform().position());
            // Screen y counts from the bottom here, so the limits keep x between 60 and 480 and y
            // between 220 and 770. That leaves room for the marker and the tower clear of the bars
            // and the window's edges.
            if (!candidate->isStash && screen.x > 60 && screen.x < width - 60 && screen.y > 220 &&
                screen.y < height - 190) {
                visible.push_back(candidate.get());
            }
        }
        // Entry 0 is the spot that stays empty and entry 1 the one that takes the tower, so at
        // least two must have passed.
        ASSERT_GE(visible.size(), 2u);
        const vyr::TowerLocationScript& spot = *visible[0];
        const std::vector<vyr::CardController::TowerCardStatePtr> slots = game->cardController->filledSlots();
        ASSERT_FALSE(slots.empty());
        // The 7 is the level that the tower's text has to show further down.
        vyr::TowerBase* tower =
            game->levelManager->towers->Spawn(*visible[1], slots.front(), 7, 990001, false);
        ASSERT_NE(tower, nullptr);
        // The open battlefield: on screen, off the bars, not under a spot.
        const auto inView = [&](engine::Vector3 at) {
            // Wider at the sides than the choice of spots above, since a creep or bullet is
            // checked at one small point. The result holds for the moment of the call, as the
            // objects move with each step.
            const engine::Vector3 screen = camera->WorldToScreenPoint(at);
            return screen.x >= 20 && screen.x <= width - 20 && screen.y >= 220 && screen.y <= height - 190 &&
                   !NearASpot(*stage, at);
        };
        const auto walking = [&] {
            // Builds the list anew on each call. The pointers are plain ones and are used before
            // the next step, in which creeps may die or leave the view.
            std::vector<const vyr::CreepScript*> found;
            for (const auto& creep : game->levelManager->enemies->grunts->ActiveEnemies()) {
                if (creep && creep->gameObject().activeInHierarchy() && !creep->IsDead() &&
                    inView(creep->transform().position())) {
                    found.push_back(creep.get());
                }
            }
            return found;
        };
        // Past the tutorial, which holds the waves back, the first wave walks in within seconds; the
        // picture is taken once a creep is out in the open and the loading screen has gone.
        vyr::TutorialState tutorial = game->tutorialController->State();
        tutorial.currentTutorial = vyr::TutorialStage::COMPLETED;
        // The state was taken as a local copy, so the change reaches the controller through this
        // call.
        game->tutorialController->SetState(tutorial);
        const engine::GameObject& loading = vyr::BaseAppController::Instance()->loadingScreen->gameObject();
        // At least 3 frames and at most 900, or 15 s, are stepped. The loop ends early once a
        // creep is in view and the loading screen is inactive; if no creep comes, the check on the
        // creeps below reports it.
        for (int frame = 0; frame < 3 || (frame < 900 && (walking().empty() || loading.activeSelf()));
             ++frame) {
            world.Step(1.0f / 60.0f);
        }
        // All the remaining checks refer to this one frame. A further step before they are done
        // would move creeps and bullets away from the pixels that were read.
        renderer.Render(world, *window);
        window->Present();
        ASSERT_TRUE(window->ReadPixels(picture.pixels));
        // Kept in the test's working folder (the build's tests folder) for a person to look at.
        window->SaveScreenshot("vyr-window-test.bmp");

        const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
        const auto shows = [&](engine::Vector3 at, const engine::Color& c) {
            // Reads a single pixel, so the point must lie inside an area of even colour and not
            // under something else.
            int x = 0;
            int y = 0;
            WindowPoint(*camera, at, x, y);
            return Near(picture.At(x, y), byte(c.r), byte(c.g), byte(c.b));
        };
        // Every point of the path that is on screen shows the line's colour there.
        int seen = 0;
        for (int i = 0; i < line.positionCount(); ++i) {
            // The line keeps its points in its own space, so they are taken through its transform
            // before the camera can place them.
            const engine::Vector3 at = line.transform().TransformPoint(line.GetPosition(i));
            const engine::Vector3 screen = camera->WorldToScreenPoint(at);
            if (screen.x < 2 || screen.x > width - 3 || screen.y < 160 || screen.y > height - 130 ||
                NearASpot(*stage, at)) {
                continue; // off screen or under the bars
            }
            if (i == 0 || i + 1 == line.positionCount()) {
                continue; // a line's ends lie on the edge of its quads
            }
            // Counts the points that were really compared. Without the check after the loop, a
            // path that lay wholly off screen would pass with nothing tested.
            ++seen;
            // The gradient runs along the length of the line and not by the number of points, so a
            // point's share of the length picks its colour.
            EXPECT_TRUE(shows(at, line.colorGradient.Evaluate(LengthFraction(line, i))))
                << "path point " << i;
        }
        EXPECT_GT(seen, 2) << "the path crosses the battlefield";
        // A sprite is drawn in its own colour multiplied by its renderer's tint, so the expected
        // colour is that product. The spot is the one left empty, as a tower would cover it.
        const engine::Color spotColour = engine::SpriteRegistry::Get("TowerSpot").color *
                                         spot.GetComponent<engine::SpriteRenderer>()->color;
        EXPECT_TRUE(shows(spot.transform().position(), spotColour)) << "a tower spot in its theme's colour";
        // The tower's stand-in in its family's colour over the spot, its level written on it.
        const vyr::TowerColor* family = game->artSettings->GetTowerColor(tower->Type());
        ASSERT_NE(family, nullptr);
        const engine::Vector3 towerAt = tower->transform().position();
        // Taken 0.3 units below the centre, because the level number stands on the centre and
        // would hide the body's colour.
        EXPECT_TRUE(shows(towerAt + engine::Vector3{0.0f, -0.3f, 0.0f}, family->colourBase))
            << "the tower over its spot";
        ASSERT_EQ(tower->textLevel->text(), "7");
        int towerX = 0;
        int towerY = 0;
        WindowPoint(*camera, towerAt, towerX, towerY);
        // Looks for white in a square of 25 by 25 pixels around the tower's centre. More than five
        // such pixels are enough, whatever the shape of the digit.
        int levelInk = 0;
        for (int py = towerY - 12; py <= towerY + 12; ++py) {
            for (int px = towerX - 12; px <= towerX + 12; ++px) {
                levelInk += Near(picture.At(px, py), 255, 255, 255) ? 1 : 0;
            }
        }
        EXPECT_GT(levelInk, 5) << "the level number is written on the tower";
        // The money and the buy button's price are written in white where the stage put them.
        const vyr::StashUIController& stash = *game->levelManager->stashUI;
        // Counts near-white pixels in a box of 61 by 21 around the label. These labels stand in
        // the world and are found through the camera, unlike the top bar, whose rectangle is
        // already in screen pixels.
        const auto whiteAround = [&](const engine::Transform& label) {
            int x = 0;
            int y = 0;
            WindowPoint(*camera, label.position(), x, y);
            int ink = 0;
            for (int py = y - 10; py <= y + 10; ++py) {
                for (int px = x - 30; px <= x + 30; ++px) {
                    ink += Near(picture.At(px, py), 255, 255, 255) ? 1 : 0;
                }
            }
            return ink;
        };
        ASSERT_TRUE(stash.txtMoney && stash.buttonRoulette && stash.buttonRoulette->txtTowerCost);
        EXPECT_GT(whiteAround(stash.txtMoney->transform()), 10) << "the money";
        EXPECT_GT(whiteAround(stash.buttonRoulette->txtTowerCost->transform()), 10) << "the price";

        // Creeps that have walked onto the open battlefield show their kind's colour where they stand.
        const std::vector<const vyr::CreepScript*> creeps = walking();
        EXPECT_FALSE(creeps.empty()) << "a creep walks on the battlefield";
        for (const vyr::CreepScript* creep : creeps) {
            const engine::Vector3 at = creep->transform().position();
            // A creep this close to the tower may be covered by it, so its colour is not compared.
            if (engine::Vector3::Distance(at, towerAt) < 0.6f) {
                continue;
            }
            // On the body's rim, beside the health fluid inside it.
            EXPECT_TRUE(shows(at + engine::Vector3{0.17f, 0.0f, 0.0f}, creep->spriteRenderer->color))
                << "a creep where it walks";
        }

        // Bullets in flight show their stand-in in the colour of their damage kind.
        const vyr::BulletController* bullets =
            game->levelManager->bullets->GetBulletController(tower->Type(), slots.front()->attackType);
        ASSERT_NE(bullets, nullptr);
        // No bullet has to be in flight at this moment, so there is no minimum count. Those near
        // the tower are left out for the same reason as the creeps.
        for (const auto& bullet : bullets->ActiveItems()) {
            const engine::Vector3 at = bullet->transform().position();
            if (bullet->gameObject().activeInHierarchy() && inView(at) &&
                engine::Vector3::Distance(at, towerAt) > 0.6f) {
                EXPECT_TRUE(shows(at, bullet->GetComponent<engine::SpriteRenderer>()->color))
                    << "a bullet in flight";
            }
        }

        // The top bar at the top of the window in its colour, with the level label in its dark ink on it.
        const engine::Transform* topBar = game->uiController->transform().Find("InGameMenu/TopUI");
        ASSERT_NE(topBar, nullptr);
        const engine::GameObject* top = &topBar->gameObject();
        int left = 0;
        int upper = 0;
        int right = 0;
        int lower = 0;
        // The bar has to begin at the top row, which the upper edge of 0 shows.
        WindowRect(*top, left, upper, right, lower);
        EXPECT_EQ(upper, 0);
        // The theme colours the bar; a point between the level button and the wave icons shows it.
        const engine::Color bar = top->GetComponent<engine::Image>()->color();
        int stripLeft = 0;
        int stripTop = 0;
        int stripRight = 0;
        int stripBottom = 0;
        WindowRect(top->transform().Find("Groups")->gameObject(), stripLeft, stripTop, stripRight,
                   stripBottom);
        // From here the four variables hold the level button's rectangle and no longer the bar's.
        // The sample point lies halfway between this button's right edge and the strip's left
        // edge, at half the strip's height.
        WindowRect(top->transform().Find("WorldMap")->gameObject(), left, upper, right, lower);
        EXPECT_TRUE(Near(picture.At((right + stripLeft) / 2, (stripTop + stripBottom) / 2), byte(bar.r),
                         byte(bar.g), byte(bar.b)))
            << "the top bar's colour";
        // The current invasion's wave icons side by side in the strip, each in its own colour.
        const vyr::TopUI& topUI = *game->TopBar();
        ASSERT_FALSE(topUI.groups.empty());
        // Starting from the strip's left edge makes the first icon's check also prove that it lies
        // inside the strip. Icons that touch are accepted, since a right edge lies just past the
        // icon's last pixel.
        int lastRight = stripLeft;
        for (const auto& icon : topUI.groups) {
            WindowRect(icon->gameObject(), left, upper, right, lower);
            EXPECT_GE(left, lastRight) << "no icon overlaps the one before";
            EXPECT_LE(right, stripRight) << "inside the strip";
            lastRight = right;
            const engine::Color tint = icon->background->color();
            const engine::Color shade = engine::SpriteRegistry::Get(icon->background->sprite).color;
            // Tint and sprite colour are multiplied channel by channel, as for the spot, and alpha
            // plays no part in the comparison.
            const engine::Color c(tint.r * shade.r, tint.g * shade.g, tint.b * shade.b);
            EXPECT_TRUE(
                Near(picture.At((left + right) / 2, (upper + lower) / 2), byte(c.r), byte(c.g), byte(c.b)))
                << "a wave icon";
        }
        const engine::Transform* level = top->transform().Find("WorldMap/Level");
        ASSERT_NE(level, nullptr);
        ASSERT_FALSE(level->gameObject().GetComponent<engine::Text>()->text().empty());
        WindowRect(level->gameObject(), left, upper, right, lower);
        const engine::Color ink = level->gameObject().GetComponent<engine::Text>()->color();
        // Counts the pixels in the label's own text colour within its rectangle, so a number drawn
        // elsewhere in the bar does not count.
        int inked = 0;
        for (int py = upper; py < lower; ++py) {
            for (int px = left; px < right; ++px) {
                inked += Near(picture.At(px, py), byte(ink.r), byte(ink.g), byte(ink.b)) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 20) << "the level number is drawn inside its label";
        // Sent while the world and the preferences still exist, so whatever answers the quit can
        // still use both.
        world.SendApplicationQuit();
    }
    engine::PlayerPrefs::Close();
    vyrtest::AppWorld::ResetServices();
    // Gives up the window's resolution so that later tests do not inherit it.
    engine::Screen::Reset();
}

// Feeds a mouse press, the Escape key and a finger into the SDL queue and checks what the event
// system makes of them. The mouse arrives as pointer 0, and the finger with id 7 as pointer 1.
TEST(SdlWindow, MouseTouchesAndEscapeReachTheEventSystem) {
    OPEN_WINDOW_OR_SKIP(window);
    engine::World world;
    auto& events = world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 200;
    // SDL copies the event into its queue, so the same variable can be filled again for the next
    // one.
    SDL_PushEvent(&event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    // An SDL event is a union, so its bytes still hold parts of the mouse event. The repeat mark
    // is set to 0 to make this a fresh key press.
    event.key.repeat = 0;
    SDL_PushEvent(&event);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, counted from the top left. Here 0.5
    // becomes x 270, and 0.25 from the top becomes y 720 from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    // One pump takes all three events from the queue; the step after it lets the event system
    // handle them.
    ASSERT_TRUE(window->PumpEvents(&events));
    world.Step(1.0f / 60.0f);

    EXPECT_TRUE(events.backKeyDown());
    const engine::PointerEventData* mouse = events.PointerData(0);
    ASSERT_NE(mouse, nullptr);
    // Screen points grow upwards from the bottom-left corner.
    EXPECT_EQ(mouse->pressPosition, engine::Vector2(100.0f, static_cast<float>(height - 200)));
    const engine::PointerEventData* touch = events.PointerData(1);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->pressPosition, engine::Vector2(width * 0.5f, height * 0.75f));

    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(events.backKeyDown()) << "the back key is down for one frame";
}

#ifdef VYR_DEVELOPER_TOOLS
// Opens the chooser scene, checks that its four buttons are drawn in separate rows, and then
// clicks the last one through SDL events to see that its cohort is chosen.
TEST(SdlWindow, TheCohortChooserShowsItsButtonsAndAClickInTheWindowChoosesOne) {
    OPEN_WINDOW_OR_SKIP(window);
    const vyrtest::TempFolder folder;
    StartOnFolder(folder);
    // Set after the services were reset and before the app controller is loaded, so the values are
    // in place when the scene starts.
    platform::RemoteConfigService::Instance().SetServerValues(
        {{"ABTest", R"({"runningABTests": [41, 42]})"}});
    {
        engine::World world;
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        vyr::CohortUI::Register(world.Scenes(), 3, "MainGame");
        // A small scene bears the name given to the chooser, so the test does not need the real
        // game scene.
        world.Scenes().RegisterScene(1, "MainGame",
                                     [](engine::World&) { engine::GameObject::Create("Game"); });
        vyr::BaseAppController::LoadAppController();
        world.Scenes().LoadScene(vyr::CohortUI::SceneName);
        render::SceneRenderer renderer;
        // An assertion that fails in here leaves this lambda and not the test, so the checks after
        // the calls still run.
        const auto frame = [&] {
            ASSERT_TRUE(window->PumpEvents(engine::EventSystem::current()));
            world.Step(1.0f / 60.0f);
            renderer.Render(world, *window);
            window->Present();
        };
        // The loading screen closes over its second.
        for (int i = 0; i < 90; ++i) {
            frame();
        }
        vyr::CohortUI* chooser = nullptr;
        // Goes through the world's objects by index until one carries the chooser. An index may
        // yield null, hence the check before use.
        for (std::size_t i = 0; i < world.GameObjectCount() && chooser == nullptr; ++i) {
            if (engine::GameObject* object = world.GameObjectAt(i)) {
                chooser = object->GetComponent<vyr::CohortUI>();
            }
        }
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(chooser->Buttons().size(), 4u);
        Picture picture;
        ASSERT_TRUE(window->ReadPixels(picture.pixels));
        int previousBottom = 0;
        for (const engine::Ref<engine::Button>& button : chooser->Buttons()) {
            int left = 0;
            int top = 0;
            int right = 0;
            int bottom = 0;
            WindowRect(button->gameObject(), left, top, right, bottom);
            EXPECT_GE(left, 0);
            EXPECT_LE(right, width);
            // Rows that touch are accepted: after a bottom edge of 200 the next row may begin at
            // 200 but not at 199.
            EXPECT_GE(top, previousBottom) << "one row each, top to bottom, not overlapping";
            EXPECT_GE(bottom - top, 60) << "tall enough to read and to tap";
            EXPECT_TRUE(Near(picture.At(left + 8, (top + bottom) / 2), 64, 77, 115)) << "the button is drawn";
            previousBottom = bottom;
        }

        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        WindowRect(chooser->Buttons()[3]->gameObject(), left, top, right, bottom);
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        // The rectangle already counts from the window's top, as SDL's mouse positions do, so the
        // centre needs no flip.
        event.button.x = (left + right) / 2;
        event.button.y = (top + bottom) / 2;
        SDL_PushEvent(&event);
        // The release keeps the button and position of the press, and together they make a click.
        // Both events are queued before the first of the two frames.
        event.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&event);
        frame();
        frame();
        EXPECT_TRUE(vyr::CohortUI::wasUsed);
        ASSERT_TRUE(chooser->abtest);
        // Ties the fourth button to this cohort, so a change in the order of the buttons fails
        // here.
        EXPECT_EQ(chooser->abtest->chosenCohort, vyr::CohortType::GemsLow);
    }
    engine::PlayerPrefs::Close();
    engine::Screen::Reset();
    vyrtest::AppWorld::ResetServices();
}
#endif

// The world map draws its islands in their palette's colours and the open pop-up with its "Play" button.
TEST(SdlWindow, TheWorldMapIsDrawnWithItsIslandsAndPopUp) {
    OPEN_WINDOW_OR_SKIP(window);
    const vyrtest::TempFolder folder;
    StartOnFolder(folder);
    Picture picture;
    {
        engine::World world;
        engine::Ref<vyr::WorldMapController> map;
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        // The callback hands the built controller to the reference declared above, which must
        // therefore exist before the scene is loaded.
        vyr::WorldMapScene::Register(world.Scenes(), 3, VYR_CONTENT_DIR,
                                     [&map](vyr::WorldMapController& built) { map = built; });
        world.Scenes().LoadScene(3);
        render::SceneRenderer renderer;
        // The loading screen goes down in its second.
        for (int frame = 0; frame < 200; ++frame) {
            // The 200 frames make a little over 3.3 s, enough for the loading screen to close
            // before the picture is read.
            ASSERT_TRUE(window->PumpEvents(engine::EventSystem::current()));
            world.Step(1.0f / 60.0f);
            renderer.Render(world, *window);
            window->Present();
        }
        ASSERT_TRUE(map && map->initialized);
        ASSERT_TRUE(window->ReadPixels(picture.pixels));
        window->SaveScreenshot("vyr-window-worldmap.bmp");
        const vyr::Island& first = *map->worldController->GetIsland("Island_1");
        int x = 0;
        int y = 0;
        // The point lies to the right of the island's centre and below it, on the open floor, and
        // goes through the main camera because the islands stand in the world.
        WindowPoint(*engine::Camera::main(),
                    first.transform().position() + engine::Vector3{0.8f, -0.5f, 0.0f}, x, y);
        EXPECT_TRUE(Near(picture.At(x, y), 89, 179, 77)) << "the first world's unlocked floor";
        const vyr::IslandPopUp& popUp = *map->worldUIController->islandPopUp;
        // Asserted first because the button's rectangle is worth comparing with the picture only
        // while the pop-up is shown.
        ASSERT_TRUE(popUp.IsVisible()) << "the current island's pop-up opens";
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        WindowRect(popUp.gameObject().GetComponentInChildren<engine::Button>()->gameObject(), left, top,
                   right, bottom);
        // Taken 4 pixels below the button's upper edge, where its plain colour shows above the
        // label.
        EXPECT_TRUE(Near(picture.At((left + right) / 2, top + 4), 26, 107, 51)) << "the play button";
        world.SendApplicationQuit();
    }
    engine::Screen::SetResolution(1080, 1920);
    vyrtest::AppWorld::ResetServices();
}

} // namespace
