/*
 * Turns a StageLayout into a prefab whose function builds the whole stage under a given root
 * object. Build goes in a fixed order: balance component, stage component, board, paths,
 * teleporter links, anchors, and last the tutorial objects of a first stage. Later steps read what
 * earlier ones made: teleporters find their destinations by path name once the paths exist, and
 * the tutorial's tower order looks up spots on the finished board.
 */
#include "battle/StageTemplate.h"

#include "battle/BossAutoSpawnBalanceController.h"
#include "battle/EventStageBossAutoSpawn.h"
#include "battle/FirstStageScript.h"
#include "battle/PathListScript.h"
#include "battle/PathTeleporterScript.h"
#include "battle/StageBalanceController.h"
#include "battle/StageScript.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "game/PathPointScript.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"

#include <map>
#include <memory>

namespace vyr {

namespace {

// The position is relative to the parent, and leaving it out puts the child at the parent's
// origin.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                          engine::Vector3 position = {}) {
    engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(position);
    return child;
}

using PathsByName = std::map<std::string, PathListScript*>;

// Lower orders draw first, so this must stay below SpotSortingOrder; the buy hint at -1 lies over
// both.
constexpr int PathSortingOrder = -10;
constexpr int SpotSortingOrder = -5;

// Makes one path object with its points in layout order, so that index i means the same point here
// and in the layout. LinkTeleporters pairs them by that index. Teleporter destinations stay empty
// for now, because the paths they name may not be built yet.
PathListScript& BuildPath(engine::GameObject& holder, const StageLayout::Path& layout) {
    engine::GameObject& object = Child(holder, layout.name);
    auto& path = object.AddComponent<PathListScript>();
    path.useAnimatedGradient = layout.useAnimatedGradient;
    path.colors = layout.colors;
    path.nextColorDelay = layout.nextColorDelay;
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        const StageLayout::Point& pointLayout = layout.points[i];
        engine::GameObject& pointObject = Child(object, "Point" + std::to_string(i), pointLayout.position);
        // Both kinds of point are handled through the base reference, so the lines below fill in
        // either one.
        PathPointScript& point =
            pointLayout.teleporter
                ? static_cast<PathPointScript&>(pointObject.AddComponent<PathTeleporterScript>())
                : pointObject.AddComponent<PathPointScript>();
        point.protectedPath = pointLayout.protectedPath;
        point.enemyLayer = pointLayout.enemyLayer;
        if (pointLayout.controlPoint) {
            // The control point hangs under the path object, not under its point, so both
            // positions are measured from the same origin. A point at (2, 0, 0) with a control at
            // (3, 1, 0) has it one unit right and one up.
            engine::GameObject& control =
                Child(object, "Control" + std::to_string(i), *pointLayout.controlPoint);
            point.controlPoint = control.transform();
        }
        path.PathList.emplace_back(point);
    }
    path.line = Child(object, "Line").AddComponent<engine::LineRenderer>();
    // Paths lie under everything else on the battlefield.
    path.line->startWidth = path.line->endWidth = layout.lineWidth;
    path.line->SetSortingOrder(PathSortingOrder);
    // These two calls come last, once the points, colours and line renderer they may draw on are
    // in place.
    path.GetReferences();
    path.BuildLine();
    return path;
}

// Second pass over a path, run when byName holds the complete set, so a destination may come later
// in the layout than the teleporter or be the teleporter's own path. Points that are no
// teleporters are passed over, and a destination name that matches no path is dropped without a
// message.
void LinkTeleporters(const StageLayout::Path& layout, const PathListScript& path, const PathsByName& byName) {
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        PathPointScript* point = path.GetPoint(static_cast<int>(i));
        if (point == nullptr || !point->teleporter) {
            continue;
        }
        for (const std::string& destination : layout.points[i].destinations) {
            const auto found = byName.find(destination);
            if (found != byName.end()) {
                point->teleporter->destinations.emplace_back(found->second);
            }
        }
    }
}

// Returns the paths in layout order, one for each layout, which Build relies on when it indexes
// them. The map keeps the first path of a repeated name, while the returned list still holds both.
std::vector<engine::Ref<PathListScript>> BuildPaths(engine::GameObject& root, const char* holderName,
                                                    const std::vector<StageLayout::Path>& layouts,
                                                    PathsByName& byName) {
    engine::GameObject& holder = Child(root, holderName);
    std::vector<engine::Ref<PathListScript>> paths;
    for (const StageLayout::Path& layout : layouts) {
        PathListScript& path = BuildPath(holder, layout);
        byName.emplace(layout.name, &path);
        paths.emplace_back(path);
    }
    return paths;
}

void BuildBoard(engine::GameObject& root, const StageLayout& layout, StageScript& stage) {
    auto& board = Child(root, "TowerSpots").AddComponent<TowerSpotController>();
    for (const StageLayout::Spot& spotLayout : layout.spots) {
        engine::GameObject& spotObject = Child(board.gameObject(), spotLayout.name, spotLayout.position);
        auto& spot = spotObject.AddComponent<TowerLocationScript>();
        auto& marker = spotObject.AddComponent<engine::SpriteRenderer>();
        // Stash is tested before premium, here and for the lists below, so a spot flagged as both
        // gets the stash sprite and goes into spotsStash only.
        marker.sprite = spotLayout.isStash     ? StageTemplate::StashSpotSprite
                        : spotLayout.isPremium ? StageTemplate::PremiumSpotSprite
                                               : StageTemplate::SpotSprite;
        marker.SetSortingOrder(SpotSortingOrder);
        spot.visual = marker;
        spot.isStash = spotLayout.isStash;
        spot.isPremium = spotLayout.isPremium;
        spot.spots = board;
        (spot.isStash     ? board.spotsStash
         : spot.isPremium ? board.spotsTowerPremium
                          : board.spotsTower)
            .emplace_back(spot);
        // Besides the list of its kind, every spot is entered here, in layout order.
        board.spotsTowerAll.emplace_back(spot);
    }
    // Keeps the order of the names and gives one entry per name. It looks spots up on the board,
    // so it can be used only after the loop above has filled it.
    const auto byName = [&board](const std::vector<std::string>& names) {
        TowerSpotController::Spots spots;
        for (const std::string& name : names) {
            spots.emplace_back(board.GetSpot(name));
        }
        return spots;
    };
    board.spotsUnlock = byName(layout.spotsUnlock);
    board.stashUnlock = byName(layout.stashUnlock);
    board.spotsDefaultUnlock = byName(layout.spotsDefaultUnlock);
    // BuildFirstStage reads the board through this reference, so it has to be set before that
    // runs.
    stage.spots = board;
}

// An event stage's layout makes the automatic-spawn stage with its own balance holder.
StageBalanceController& AddBalance(engine::GameObject& root, const StageLayout& layout) {
    if (!layout.bossAutoSpawn) {
        return root.AddComponent<StageBalanceController>();
    }
    auto& balance = root.AddComponent<BossAutoSpawnBalanceController>();
    // The dereference relies on the early return above, which leaves only layouts that have this
    // value.
    balance.eventBalanceA = *layout.bossAutoSpawn;
    return balance;
}

// Tests bossAutoSpawn just as AddBalance does, so the event stage and the event balance come
// together. It is tested before firstStage and wins when a layout sets both.
StageScript& AddStage(engine::GameObject& root, const StageLayout& layout) {
    if (layout.bossAutoSpawn) {
        return root.AddComponent<EventStageBossAutoSpawn>();
    }
    if (layout.firstStage) {
        return root.AddComponent<FirstStageScript>();
    }
    return root.AddComponent<StageScript>();
}

// What the buy hint shows above the buy button while the tutorial waits for the first buy: a pointer
// and a line of text, white on the dark battlefield.
void AddBuyHintVisuals(engine::GameObject& hint) {
    constexpr float pixels = 100.0f; // canvas pixels per unit
    // Under the interface (the stage is a later root than the interface's canvas) and over the spots.
    constexpr int order = -1;
    // The pointer's centre is 1.3 units above the hint, and the text box, centred at 2.3 and 1
    // unit high, spans 1.8 to 2.8 above it.
    engine::GameObject& pointer = Child(hint, "Pointer", {0.0f, 1.3f, 0.0f});
    auto& sprite = pointer.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Hand";
    sprite.SetSortingOrder(order);
    engine::RectTransform& canvas =
        *engine::RectTransform::Of(engine::RectTransform::Create("Canvas", &hint.transform()));
    // Two lines over the button alone, clear of the stage hand's text over the stash beside it.
    canvas.SetLocalPosition({0.0f, 2.3f, 0.0f});
    // The size is given in canvas pixels and scaled back to units below: 360 by 100 pixels at a
    // scale of 0.01 covers 3.6 by 1 units. Changing pixels alone keeps that area but changes how
    // large the font looks in it.
    canvas.SetSizeDelta({3.6f * pixels, 1.0f * pixels});
    canvas.SetLocalScale({1.0f / pixels, 1.0f / pixels, 1.0f});
    auto& world = canvas.gameObject().AddComponent<engine::Canvas>();
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    world.SetSortingOrder(order);
    engine::RectTransform& label = *engine::RectTransform::Of(engine::RectTransform::Create("Text", &canvas));
    label.SetSizeDelta({3.6f * pixels, 1.0f * pixels});
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.SetText("Tap the button to buy a tower");
    text.fontSize = 34; // at least 14 pixels high on a phone
    text.alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the label from catching taps itself.
    text.raycastTarget = false;
}

// The old-format spot order and the buy hint, shown by the tutorial at the buy button.
void BuildFirstStage(engine::GameObject& root, const StageLayout& layout, FirstStageScript& stage) {
    stage.waveActivateWorldMap = layout.waveActivateWorldMap;
    // The order of the names is kept. The lookup needs stage.spots, which BuildBoard sets.
    for (const std::string& name : layout.towerSetup) {
        stage.towerSetup.emplace_back(stage.spots->GetSpot(name));
    }
    // Stands at the same place as the PositionRoulette anchor, since both use the layout's
    // positionRoulette.
    engine::GameObject& hint = Child(root, "TutorialBuy", layout.positionRoulette);
    AddBuyHintVisuals(hint);
    hint.SetActive(false);
    stage.tutorialBuy = hint;
    engine::GameObject& focus = Child(root, "FocusGreenTower");
    stage.focusGreenTower = focus.AddComponent<FocusScript>();
    focus.SetActive(false);
}

// The stage component keeps references to what is built here, so each part is made before it is
// assigned.
void Build(engine::GameObject& root, const StageLayout& layout) {
    StageBalanceController& balance = AddBalance(root, layout);
    balance.stageBalanceA = layout.stageBalanceA;
    balance.stageBalanceB = layout.stageBalanceB;
    balance.stageBalanceC = layout.stageBalanceC;
    StageScript& stage = AddStage(root, layout);
    stage.balanceController = balance;
    stage.overrideIphoneXSize = layout.overrideIphoneXSize;
    stage.iphoneXOrthographicSize = layout.iphoneXOrthographicSize;
    stage.override18_9Size = layout.override18_9Size;
    stage.override18_9SizeOrthographicSize = layout.override18_9SizeOrthographicSize;
    BuildBoard(root, layout, stage);
    PathsByName byName;
    stage.pathList = BuildPaths(root, "Paths", layout.paths, byName);
    // Visual paths get a map of their own, so a teleporter can't be linked to one, even if its
    // name matches a destination.
    PathsByName visualByName;
    stage.visualPaths = BuildPaths(root, "VisualPaths", layout.visualPaths, visualByName);
    // Runs after the path list is complete, because a teleporter on the first path may lead to the
    // last. The shared index holds because BuildPaths adds exactly one path per layout.
    for (std::size_t i = 0; i < layout.paths.size(); ++i) {
        LinkTeleporters(layout.paths[i], *stage.pathList[i], byName);
    }
    stage.positionRoulette = Child(root, "PositionRoulette", layout.positionRoulette).transform();
    stage.positionMoney = Child(root, "PositionMoney", layout.positionMoney).transform();
    stage.positionTrash = Child(root, "PositionTrash", layout.positionTrash).transform();
    stage.cameraSocket = Child(root, "CameraSocket", layout.cameraSocket).transform();
    // Asks which component AddStage really made instead of reading layout.firstStage, which
    // bossAutoSpawn can override.
    if (auto* first = dynamic_cast<FirstStageScript*>(&stage)) {
        BuildFirstStage(root, layout, *first);
    }
}

} // namespace

// The layout moves into shared, constant storage, so copies of the build function use one layout
// and keep it alive as long as they exist. The name is read from the shared copy because the
// parameter has been moved from by then.
engine::Prefab StageTemplate::Prefab(StageLayout layout) {
    auto shared = std::make_shared<const StageLayout>(std::move(layout));
    return engine::Prefab{shared->name, [shared](engine::GameObject& root) { Build(root, *shared); }};
}

} // namespace vyr
