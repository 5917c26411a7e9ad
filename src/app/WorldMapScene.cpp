/*
 * Builds the world map out of content files: worlds, islands and their roads, the event island,
 * the camera and the canvas with its pop-ups. Build reads and cross-checks its records before it
 * creates objects, assembles the canvas and the root while both are inactive, and then activates
 * the canvas before the root. The helpers above it each make one part and hand it back for the
 * owner's fields. Register wraps Build for the scene manager, with a cache shared by all visits,
 * and turns an exception into a logged error and an exit.
 */
#include "app/WorldMapScene.h"

#include "app/MainGameScene.h"
#include "app/SpriteSheet.h"
#include "app/UILayout.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeAnimatorController.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/SettingsFile.h"
#include "game/SettingsLoadError.h"
#include "game/UIStyle.h"
#include "game/WorldMapSetup.h"
#include "lib/ContentCache.h"
#include "lib/DevLog.h"
#include "lib/GotoScene.h"
#include "lib/SetColor.h"
#include "lib/SetTextUI.h"
#include "meta/EventIsland.h"
#include "meta/FirstIsland.h"
#include "meta/Island.h"
#include "meta/IslandController.h"
#include "meta/IslandPopUp.h"
#include "meta/IslandSpriteRenderer.h"
#include "meta/StageIndicator.h"
#include "meta/World.h"
#include "meta/WorldArtSettings.h"
#include "meta/WorldCamera.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldMapTutorialUIController.h"
#include "meta/WorldUIController.h"
#include "tutorial/FocusScript.h"

#include <algorithm>
#include <memory>
#include <set>

namespace vyr {

namespace {

// Creates a named child under the parent and returns the new component; callers reach the child
// itself through gameObject().
template <class T>
T& Add(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<T>();
}

// The position is relative to the parent. The order decides what covers what: roads use -1 to lie
// under the islands, and the event island's window backdrop uses 5 to lie over its lock.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, const char* name, const char* sprite,
                                  engine::Vector3 local, int order) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    object.transform().SetLocalPosition(local);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.SetSortingOrder(order);
    return renderer;
}

// A coloured group of one sprite.
engine::Ref<IslandSpriteRenderer> AddGroup(engine::GameObject& island, const char* name, const char* sprite,
                                           engine::Vector3 local, int order) {
    // The sprite renderer is created first, on the same object, so it is already there when
    // GetRequiredComponents runs.
    engine::SpriteRenderer& renderer = AddSprite(island, name, sprite, local, order);
    auto& group = renderer.gameObject().AddComponent<IslandSpriteRenderer>();
    group.GetRequiredComponents();
    return group;
}

// Returns the object instead of its renderer, because the lock, chest and splatter fields hold
// objects.
engine::Ref<engine::GameObject> AddMark(engine::GameObject& island, const char* name, const char* sprite,
                                        engine::Vector3 local, int order) {
    return engine::Ref<engine::GameObject>(AddSprite(island, name, sprite, local, order).gameObject());
}

// The island's stage under it, on a dark plate, so a player can tell the islands apart.
void AddIslandLabel(engine::GameObject& island, int stage) {
    engine::GameObject& canvas = engine::RectTransform::Create("Label", &island.transform());
    engine::RectTransform::Of(canvas)->SetSizeDelta({260.0f, 70.0f});
    // Clear of the island's outline, which a selected or new island draws larger.
    canvas.transform().SetLocalPosition({0.0f, -1.9f, 0.0f});
    // Brings the canvas down to map scale: 260 by 70 canvas units become 2.6 by 0.7 world units.
    canvas.transform().SetLocalScale({0.01f, 0.01f, 1.0f});
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    auto& plate = canvas.AddComponent<engine::Image>();
    plate.SetColor(engine::Color(0.12f, 0.14f, 0.25f, 1.0f));
    // Neither the plate nor the text is a raycast target, so the label does not catch the pointer
    // over the map.
    plate.raycastTarget = false;
    engine::GameObject& label = engine::RectTransform::Create("Text", &canvas.transform());
    engine::RectTransform::Of(label)->SetSizeDelta({260.0f, 70.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Stage " + std::to_string(stage));
    text.fontSize = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}

// How far an island's pop-up stands off its centre, towards the map's edge (world units).
constexpr float PopUpShift = 0.8f;

// An island: its collider on the island layer, its three coloured groups, the lock, the splatters, the
// chest, the sockets, and the road from the island before it.
Island& AddIsland(IslandController& controller, const WorldMapScene::IslandPlacement& placement,
                  const WorldMapScene::Description& description, const engine::Vector2* previous) {
    engine::GameObject& object = engine::GameObject::Create(placement.name, &controller.transform());
    object.transform().SetPosition({placement.position.x, placement.position.y, 0.0f});
    // Build registers a name for this layer number, and the event island is put on the same layer.
    object.SetLayer(WorldMapScene::IslandLayer);
    object.AddComponent<engine::BoxCollider2D>().size = description.islandSize;
    // Both kinds bind to an Island reference, so everything below is set up the same way for the
    // first island and the others.
    Island& island = placement.first ? object.AddComponent<FirstIsland>() : object.AddComponent<Island>();
    island.id = placement.id;
    // The last argument stacks the parts: outline 0, edge 1, floor 2, splatters 3, then lock and
    // chest 4. The chest sits off centre, so it does not share the lock's position.
    island.outline = AddGroup(object, "Outline", "IslandOutline", {0.0f, 0.0f, 0.0f}, 0);
    island.edge = AddGroup(object, "Edge", "IslandEdge", {0.0f, -1.0f, 0.0f}, 1);
    island.floor = AddGroup(object, "Floor", "IslandFloor", {0.0f, 0.0f, 0.0f}, 2);
    island.splatters = AddMark(object, "Splatters", "IslandSplatters", {0.0f, 0.0f, 0.0f}, 3);
    island.lockSprite = AddMark(object, "Lock", "IslandLock", {0.0f, 0.0f, 0.0f}, 4);
    island.chest = AddMark(object, "Chest", "IslandChest", {1.0f, 0.4f, 0.0f}, 4);
    // An empty object that only marks a place, 1.2 units above the island's centre.
    engine::GameObject& arrow = engine::GameObject::Create("ArrowSocket", &object.transform());
    arrow.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    island.arrowSocket = arrow.transform();
    // Over the island and a little off to the map's edge it lies nearer: the islands zigzag, so the
    // pop-up stands clear of the neighbours on the other side.
    const float mapCentre = (description.bounds.left + description.bounds.right) / 2.0f;
    // With bounds from -5 to 5 the centre is 0, so an island at x = -2 gets -0.8 and one at x = 2
    // gets 0.8. An island exactly on the centre line gets no shift, which the socket's position
    // handles below.
    const float away = placement.position.x < mapCentre ? -PopUpShift : PopUpShift;
    engine::GameObject& socket = engine::GameObject::Create("PopUpSocket", &object.transform());
    socket.transform().SetLocalPosition({placement.position.x == mapCentre ? 0.0f : away, 2.2f, 0.0f});
    island.popUpSocket = socket.transform();
    // The first island on the map has no predecessor and therefore no road. For the others the
    // road is a child of the later island: from (0, 0) to an island at (2, 4), the local offset is
    // (-1, -2), the midpoint between them.
    if (previous != nullptr) {
        // Half way back to the island before it.
        const engine::Vector3 half{(previous->x - placement.position.x) / 2.0f,
                                   (previous->y - placement.position.y) / 2.0f, 0.0f};
        island.roads.emplace_back(AddSprite(object, "Road", "IslandRoad", half, -1));
    }
    return island;
}

void AddWorlds(WorldController& controller, const WorldMapScene::Description& description) {
    // Both variables live outside the loop over the worlds, so the first island of a later world
    // still gets a road from the last island of the world before, and stage numbers run on instead
    // of restarting. The pointer refers into the description, which must stay unchanged during the
    // call.
    const engine::Vector2* previous = nullptr;
    int stage = 0; // the islands are the stages in map order
    for (const WorldMapScene::WorldPlacement& placement : description.worlds) {
        auto& world = Add<World>(controller.gameObject(), EnumNameOrNumber(placement.worldID).c_str());
        world.id = placement.id;
        world.worldID = placement.worldID;
        world.islandController = Add<IslandController>(world.gameObject(), "Islands");
        for (const WorldMapScene::IslandPlacement& island : placement.islands) {
            // The label is added after the island is complete; the counter is raised first, so the
            // first island reads "Stage 1".
            Island& added = AddIsland(*world.islandController, island, description, previous);
            AddIslandLabel(added.gameObject(), ++stage);
            world.islandController->islands.emplace_back(added);
            previous = &island.position;
        }
        controller.worlds.emplace_back(world);
    }
    controller.worldMapBounds = description.bounds;
}

// Searches the worlds in order and returns a pointer into the description, valid only as long as
// the description is. It returns null when no island has the name.
const engine::Vector2* PositionOf(const WorldMapScene::Description& description, const std::string& name) {
    for (const WorldMapScene::WorldPlacement& world : description.worlds) {
        for (const WorldMapScene::IslandPlacement& island : world.islands) {
            if (island.name == name) {
                return &island.position;
            }
        }
    }
    return nullptr;
}

// The event island: its collider on the island layer, its floor, the lock, the road from the island it
// branches off (coloured through its SetColor), the pop-up socket and the locked window with its
// countdown on a world canvas.
void AddEventIsland(WorldController& controller, const WorldMapScene::Description& description) {
    const WorldMapScene::EventIslandPlacement& placement = description.eventIsland;
    engine::GameObject& object = engine::GameObject::Create(placement.name, &controller.transform());
    object.transform().SetPosition({placement.position.x, placement.position.y, 0.0f});
    object.SetLayer(WorldMapScene::IslandLayer);
    // Uses the same collider size as the ordinary islands.
    object.AddComponent<engine::BoxCollider2D>().size = description.islandSize;
    auto& island = object.AddComponent<EventIsland>();
    island.tournamentType = placement.tournamentType;
    AddSprite(object, "Edge", "IslandEdge", {0.0f, -1.0f, 0.0f}, 1);
    AddSprite(object, "Floor", "IslandFloor", {0.0f, 0.0f, 0.0f}, 2).color =
        engine::Color(0.55f, 0.35f, 0.75f, 1.0f);
    island.lockSprite = AddMark(object, "Lock", "IslandLock", {0.0f, 0.0f, 0.0f}, 4);
    // If the name matches no placed island, the event island is built without a road and its road
    // field stays unset. Otherwise the midpoint is worked out as in AddIsland.
    if (const engine::Vector2* from = PositionOf(description, placement.roadFrom)) {
        const engine::Vector3 half{(from->x - placement.position.x) / 2.0f,
                                   (from->y - placement.position.y) / 2.0f, 0.0f};
        engine::SpriteRenderer& road = AddSprite(object, "Road", "IslandRoad", half, -1);
        auto& colour = road.gameObject().AddComponent<SetColor>();
        // SetColor passes colours on through its event, so this listener is what makes them reach
        // the sprite. It holds its own reference to the renderer and tests it on every call, in
        // case the renderer is gone by then.
        colour.onSetColor.AddListener(
            [renderer = engine::Ref<engine::SpriteRenderer>(road)](engine::Color c) {
                if (renderer) {
                    renderer->color = c;
                }
            });
        island.road = colour;
    }
    engine::GameObject& socket = engine::GameObject::Create("PopUpSocket", &object.transform());
    socket.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    island.popUpSocket = socket.transform();
    engine::GameObject& window = engine::GameObject::Create("LockedWindow", &object.transform());
    window.transform().SetLocalPosition({placement.lockedWindow.x, placement.lockedWindow.y, 0.0f});
    // Order 5 places the backdrop above the lock at 4.
    AddSprite(window, "Backdrop", "MapPopUp", {0.0f, 0.0f, 0.0f}, 5);
    engine::GameObject& canvas = engine::RectTransform::Create("Canvas", &window.transform());
    engine::RectTransform::Of(canvas)->SetSizeDelta({300.0f, 80.0f});
    // At this scale the 300 by 80 canvas covers 3 by 0.8 world units.
    canvas.transform().SetLocalScale({0.01f, 0.01f, 1.0f});
    canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    engine::GameObject& timer = engine::RectTransform::Create("Timer", &canvas.transform());
    engine::RectTransform::Of(timer)->SetSizeDelta({300.0f, 80.0f});
    auto& text = timer.AddComponent<engine::Text>();
    text.fontSize = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    text.SetColor(engine::Color(0.1f, 0.1f, 0.15f, 1.0f));
    // The island writes its countdown through this wrapper, which needs the text component made
    // just above.
    auto& label = timer.AddComponent<SetTextUI>();
    label.textUI = text;
    island.txtTimer = label;
    // The window starts hidden, with its timer already linked to the island.
    window.SetActive(false);
    island.lockedWindow = window;
    controller.eventIsland = island;
}

// The counterpart of Add for interface parts: the child is made with a RectTransform, which the
// layout of a canvas works on.
template <class T>
T& AddUI(engine::Component& parent, const char* name) {
    return engine::RectTransform::Create(name, &parent.transform()).AddComponent<T>();
}

engine::GameObject& AddRect(engine::Component& parent, const char* name) {
    return engine::RectTransform::Create(name, &parent.transform());
}

// Returns the label as the general SetTextCore type that the pop-up's fields use, with its text
// component already linked and left out of raycasts.
engine::Ref<SetTextCore> AddLabel(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = engine::RectTransform::Create(name, &parent.transform());
    auto& text = object.AddComponent<engine::Text>();
    text.raycastTarget = false;
    auto& label = object.AddComponent<SetTextUI>();
    label.textUI = text;
    return engine::Ref<SetTextCore>(label);
}

// "Show" plays the opening, which ends in SetVisible; "Hide" the closing, which ends in SetInvisible.
std::shared_ptr<const engine::RuntimeAnimatorController> PopUpAnimator() {
    using engine::AnimatorConditionMode;
    // Serves both as the clip length and as the time of the event in it, so SetVisible and
    // SetInvisible come at the very end of their clips. Changing one without the other would break
    // that.
    constexpr float length = 0.25f;
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->name = "IslandPopUp";
    controller->AddParameter("Show", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
    controller->AddState({"Hidden", {"Hidden", 0.0f, false, {}}, 1.0f});
    controller->AddState({"Showing", {"Show", length, false, {{length, "SetVisible"}}}, 1.0f});
    controller->AddState({"Shown", {"Idle", 1.0f, true, {}}, 1.0f});
    controller->AddState({"Hiding", {"Hide", length, false, {{length, "SetInvisible"}}}, 1.0f});
    controller->defaultState = "Hidden";
    controller->AddTransition(
        {"", "Showing", {{AnimatorConditionMode::If, "Show", 0.0f}}, false, 1.0f, true});
    controller->AddTransition({"", "Hiding", {{AnimatorConditionMode::If, "Hide", 0.0f}}, false, 1.0f, true});
    // These two have no condition, so nothing has to trigger them: Showing leads on to Shown, and
    // Hiding back to Hidden.
    controller->AddTransition({"Showing", "Shown", {}, true, 1.0f, false});
    controller->AddTransition({"Hiding", "Hidden", {}, true, 1.0f, false});
    return controller;
}

// Makes both the locked and the playable pop-up, which differ in the Play button alone. The
// animator controller is passed as a shared pointer to const, so one instance serves both.
IslandPopUp& AddPopUp(WorldUIController& ui, const char* name, bool withPlay,
                      const std::shared_ptr<const engine::RuntimeAnimatorController>& animator) {
    auto& popUp = AddUI<IslandPopUp>(ui, name);
    // The animator sits on the pop-up and not on the panel below it, so switching the panel off
    // does not switch the animator off with it.
    auto& animation = popUp.gameObject().AddComponent<engine::Animator>();
    animation.SetRuntimeAnimatorController(animator);
    popUp.animator = animation;
    engine::GameObject& panel = AddRect(popUp, "Panel");
    panel.AddComponent<engine::Image>();
    popUp.panel = panel;
    engine::GameObject& stage = engine::RectTransform::Create("StageInfo", &panel.transform());
    AddLabel(stage, "Title");
    popUp.levelText = AddLabel(stage, "Level");
    popUp.roundText = AddLabel(stage, "Round");
    // The placeholder takes the value, so round 3 reads "Round 3".
    popUp.roundText->stringFormat = "Round {0}";
    popUp.moneyText = AddLabel(stage, "Money");
    popUp.moneyText->stringFormat = "Money $ {0}";
    popUp.stageInfo = stage;
    engine::GameObject& event = engine::RectTransform::Create("EventInfo", &panel.transform());
    popUp.levelTextEvent = AddLabel(event, "EventLevel");
    popUp.eventObjectiveText = AddLabel(event, "Objective");
    // This field holds the label's object, unlike the text fields around it, so the label is
    // handled as a whole with its fixed text.
    popUp.eventEndedText = engine::Ref<engine::GameObject>(AddLabel(event, "Ended")->gameObject());
    engine::GameObject& timer = engine::RectTransform::Create("Timer", &event.transform());
    popUp.timerText = AddLabel(timer, "TimerText");
    popUp.timer = timer;
    // The event half starts off and the stage half stays on, so an untouched pop-up has the layout
    // of an ordinary stage.
    event.SetActive(false);
    popUp.eventInfo = event;
    if (withPlay) {
        engine::GameObject& play = engine::RectTransform::Create("Play", &panel.transform());
        play.AddComponent<engine::Image>();
        // The listener is bound to this pop-up by address. The button is a descendant of the
        // pop-up's own object, so the two belong to the same hierarchy.
        play.AddComponent<engine::Button>().onClick.AddListener(&popUp, &IslandPopUp::OpenLevel);
        AddLabel(play, "Label");
    }
    engine::GameObject& hand = engine::RectTransform::Create("TutorialHand", &panel.transform());
    // The hand may lie over the Play button; not being a raycast target, it lets the click
    // through.
    hand.AddComponent<engine::Image>().raycastTarget = false;
    hand.SetActive(false);
    popUp.tutorialHand = hand;
    // Only the panel is switched off; the pop-up object itself stays active.
    panel.SetActive(false);
    return popUp;
}

WorldMapTutorialUIController& AddTutorialPointer(WorldUIController& ui) {
    auto& pointer = AddUI<WorldMapTutorialUIController>(ui, "TutorialPointer");
    auto& focus = AddUI<FocusScript>(pointer, "Focus");
    // The frame has to exist before GetSceneLinks runs on the focus, and the focus is switched off
    // only after that.
    AddRect(focus, "Frame").AddComponent<engine::Image>().raycastTarget = false;
    focus.GetSceneLinks();
    focus.gameObject().SetActive(false);
    pointer.focus = focus;
    engine::GameObject& hand = AddRect(pointer, "Hand");
    hand.AddComponent<engine::Image>().raycastTarget = false;
    hand.SetActive(false);
    pointer.tutorialHand = hand;
    return pointer;
}

engine::GameObject& AddInterface() {
    engine::GameObject& canvas = engine::RectTransform::Create("WorldUI");
    // Switched off before any component is added, so the controller does not wake with its
    // references unset. The caller must activate the canvas, which Build does once the layout is
    // applied.
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>();
    auto& ui = canvas.AddComponent<WorldUIController>();
    auto& indicator = AddUI<StageIndicator>(ui, "StageIndicator");
    AddRect(indicator, "Marker").AddComponent<engine::Image>().raycastTarget = false;
    ui.stageIndicator = indicator;
    // Created once and shared by the two pop-ups below.
    const auto animator = PopUpAnimator();
    ui.islandLocked = AddPopUp(ui, "IslandLocked", false, animator);
    ui.islandPopUp = AddPopUp(ui, "IslandPopUp", true, animator);
    ui.worldMapTutorial = AddTutorialPointer(ui);
    return canvas;
}

// Every island of the map has a row of the game scene's table and every row an island, or the map
// would lead nowhere.
void CheckIslands(const WorldMapScene::Description& description,
                  const std::vector<WorldMapSetup::IslandSetup>& table) {
    // Collects the names seen in the first pass. It exposes duplicates there and tells the second
    // pass which rows have an island.
    std::set<std::string> placed;
    for (std::size_t w = 0; w < description.worlds.size(); ++w) {
        const auto& islands = description.worlds[w].islands;
        for (std::size_t i = 0; i < islands.size(); ++i) {
            // Spells out the exact place in the file for the error text, such as
            // worlds[1].islands[0].name, with both indices counted from 0.
            const std::string field =
                "field 'worlds[" + std::to_string(w) + "].islands[" + std::to_string(i) + "].name': '";
            const std::string& name = islands[i].name;
            if (std::none_of(table.begin(), table.end(), [&name](const WorldMapSetup::IslandSetup& row) {
                    return row.islandID == name;
                })) {
                throw SettingsLoadError(WorldMapScene::DescriptionFile,
                                        field + name + "' is no island of the game scene's 'islands'");
            }
            // The insertion reports false when the name is already in the set, which means that an
            // earlier entry placed it.
            if (!placed.insert(name).second) {
                throw SettingsLoadError(WorldMapScene::DescriptionFile, field + name + "' is placed twice");
            }
        }
    }
    // The opposite direction: with rows A and B and only A on the map, the first pass succeeds and
    // this one throws for B.
    for (const WorldMapSetup::IslandSetup& row : table) {
        if (placed.count(row.islandID) == 0) {
            throw SettingsLoadError(WorldMapScene::DescriptionFile,
                                    "field 'worlds': the game scene's island '" + row.islandID +
                                        "' is on no world");
        }
    }
}

} // namespace

WorldMapController& WorldMapScene::Build(const std::filesystem::path& contentFolder) {
    // This cache lasts for one call, so nothing read here is kept for the next build. Register
    // uses the other overload to keep its records between visits.
    ContentCache cache;
    return Build(contentFolder, cache);
}

WorldMapController& WorldMapScene::Build(const std::filesystem::path& contentFolder, ContentCache& cache) {
    // Everything is read before the first object exists, so a bad file builds nothing.
    const Description description = cache.Get<Description>(contentFolder, DescriptionFile, [&] {
        return SettingsFile::Read<Description>(contentFolder, DescriptionFile);
    });
    // The game scene's own description is read as well, because its island table is what the map
    // is checked against and what the world setup receives below.
    const MainGameScene::Description game =
        cache.Get<MainGameScene::Description>(contentFolder, MainGameScene::DescriptionFile, [&] {
            return SettingsFile::Read<MainGameScene::Description>(contentFolder,
                                                                  MainGameScene::DescriptionFile);
        });
    CheckIslands(description, game.islands);
    const UILayout::Description layout = cache.Get<UILayout::Description>(
        contentFolder, LayoutFile, [&] { return UILayout::Read(contentFolder, LayoutFile); });
    const SpriteSheet::Description sprites = cache.Get<SpriteSheet::Description>(
        contentFolder, SpriteSheet::File, [&] { return SpriteSheet::Read(contentFolder); });
    // The style is put in force before AddInterface creates the first text.
    UIStyle::Use(cache.Get<UIStyle::Description>(contentFolder, UIStyle::File,
                                                 [&] { return UIStyle::Read(contentFolder); }));

    // Ties the number given to the island objects to the name that WorldMapController uses for the
    // layer.
    engine::LayerMask::SetLayerName(IslandLayer, WorldMapController::IslandLayer);
    // The layout can only be checked against real objects, so the canvas is built ahead of the
    // root. If the check fails, the canvas is the one thing to undo.
    engine::GameObject& canvas = AddInterface();
    try {
        UILayout::Check(layout, canvas.transform(), LayoutFile);
    } catch (const SettingsLoadError&) {
        // Removes the canvas at once, before the error leaves this function; the bare throw then
        // passes on the same exception.
        engine::Object::DestroyImmediate(&canvas);
        throw;
    }
    // The root stays inactive until it is complete: the controller wakes with its parts in place.
    engine::GameObject& root = engine::GameObject::Create("WorldMap");
    root.SetActive(false);
    auto& controller = root.AddComponent<WorldMapController>();
    controller.worldSetup = root.AddComponent<WorldMapSetup>();
    controller.worldSetup->islands = game.islands;
    controller.goToScene = root.AddComponent<GotoScene>();
    auto& art = root.AddComponent<WorldArtSettings>();
    // Assigns only the data part that the component inherits, leaving the component itself and its
    // place on the root as they are.
    static_cast<WorldArtSettingsData&>(art) = description.art;
    controller.worldArtSettings = art;
    auto& camera = Add<WorldCamera>(root, "Camera");
    auto& eye = camera.gameObject().AddComponent<engine::Camera>();
    eye.orthographicSize = description.orthographicSize;
    camera.gameObject().SetTag("MainCamera");
    camera.transform().SetPosition(description.cameraPosition);
    camera.activeCamera = eye;
    controller.worldCamera = camera;
    Add<engine::EventSystem>(root, "EventSystem");
    auto& worlds = Add<WorldController>(root, "Worlds");
    // The worlds come first and the event island second, both under the same controller, before
    // the root is activated.
    AddWorlds(worlds, description);
    AddEventIsland(worlds, description);
    controller.worldController = worlds;
    controller.worldUIController = canvas.GetComponent<WorldUIController>();

    // Sprites are registered and the layout applied while canvas and root are still inactive, so
    // both are in place when the objects wake.
    SpriteSheet::Register(sprites);
    UILayout::Apply(layout, *canvas.GetComponent<engine::Canvas>());
    // The canvas goes first, so the interface is already active when the map controller on the
    // root wakes.
    canvas.SetActive(true);
    root.SetActive(true);
    return controller;
}

bool WorldMapScene::Register(engine::SceneManager& scenes, int buildIndex,
                             std::filesystem::path contentFolder,
                             std::function<void(WorldMapController&)> onBuilt) {
    // Content files do not change while the game runs: each visit builds from the kept records.
    auto cache = std::make_shared<ContentCache>();
    return scenes.RegisterScene(
        buildIndex, Name, [folder = std::move(contentFolder), onBuilt, cache](engine::World&) {
            // No standard exception gets from here into the scene manager. The guard also covers
            // onBuilt, so a failure in that callback is logged and ends the application with exit
            // code 1 just like a bad content file.
            try {
                WorldMapController& controller = Build(folder, *cache);
                // The callback is optional; an empty one is skipped.
                if (onBuilt) {
                    onBuilt(controller);
                }
            } catch (const std::exception& e) {
                DevLog::LogError(nullptr, std::string("[WorldMap] The world map cannot start: ") + e.what());
                engine::Application::Quit(1);
            }
        });
}

} // namespace vyr
