#pragma once

#include "battle/BossAutoSpawnBalance.h"
#include "battle/StageBalance.h"
#include "engine/Color.h"
#include "engine/Vector3.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

// The authored layout of one stage (content/stages/<stage>.json): its paths, tower spots with their
// unlock lists, stash-bar anchors, camera socket and size overrides, and its three balances with the
// enemy kinds. Read through the record visitor and checked before any object is built.
struct StageLayout {
    static constexpr const char* RecordName = "StageLayout";
    static constexpr const char* Folder = "stages";

    struct Point {
        static constexpr const char* RecordName = "Point";
        engine::Vector3 position;
        // Makes the segment that starts here a curve.
        std::optional<engine::Vector3> controlPoint;
        bool protectedPath = false;
        int enemyLayer = 0;
        // A teleporter sends arriving creeps on to one of these paths (names of this stage's paths).
        bool teleporter = false;
        std::vector<std::string> destinations;

        template <class V>
        void Visit(V& v) {
            v("position", position);
            v("controlPoint", controlPoint);
            v("protectedPath", protectedPath);
            v("enemyLayer", enemyLayer);
            v("teleporter", teleporter);
            v("destinations", destinations);
        }
    };

    struct Path {
        static constexpr const char* RecordName = "Path";
        std::string name;
        std::vector<Point> points;
        bool useAnimatedGradient = false;
        std::vector<engine::Color> colors;
        float nextColorDelay = 0.25f;
        // How wide the path's line is drawn, in world units.
        float lineWidth = 0.8f;

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("points", points);
            v("useAnimatedGradient", useAnimatedGradient);
            v("colors", colors);
            v("nextColorDelay", nextColorDelay);
            v("lineWidth", lineWidth);
        }
    };

    struct Spot {
        static constexpr const char* RecordName = "Spot";
        // The key of the tower standing here in the stage record.
        std::string name;
        engine::Vector3 position;
        bool isStash = false;
        bool isPremium = false;

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("position", position);
            v("isStash", isStash);
            v("isPremium", isPremium);
        }
    };

    std::string name;
    // The first is the path creeps walk; visual paths are only drawn.
    std::vector<Path> paths;
    std::vector<Path> visualPaths;
    std::vector<Spot> spots;
    // Spot names: the order UnlockNextLocation opens them, the stash order by the stash card's level,
    // and the spots open at every start.
    std::vector<std::string> spotsUnlock;
    std::vector<std::string> stashUnlock;
    std::vector<std::string> spotsDefaultUnlock;
    engine::Vector3 positionRoulette;
    engine::Vector3 positionMoney;
    engine::Vector3 positionTrash;
    engine::Vector3 cameraSocket;
    bool overrideIphoneXSize = false;
    float iphoneXOrthographicSize = 0.0f;
    bool override18_9Size = false;
    float override18_9SizeOrthographicSize = 0.0f;
    StageBalance stageBalanceA;
    StageBalance stageBalanceB;
    StageBalance stageBalanceC;
    // Present only on an automatic-spawn event stage: its tower timer and dynamic-health tuning.
    std::optional<BossAutoSpawnBalance> bossAutoSpawn;
    // The stage of the first island: the tutorial's stage, opening its spots one by one.
    bool firstStage = false;
    // First stage only: the one-based wave at which the event stages open, and the board spots in the
    // order of the positions of the oldest save format.
    int waveActivateWorldMap = 10;
    std::vector<std::string> towerSetup;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("paths", paths);
        v("visualPaths", visualPaths);
        v("spots", spots);
        v("spotsUnlock", spotsUnlock);
        v("stashUnlock", stashUnlock);
        v("spotsDefaultUnlock", spotsDefaultUnlock);
        v("positionRoulette", positionRoulette);
        v("positionMoney", positionMoney);
        v("positionTrash", positionTrash);
        v("cameraSocket", cameraSocket);
        v("overrideIphoneXSize", overrideIphoneXSize);
        v("iphoneXOrthographicSize", iphoneXOrthographicSize);
        v("override18_9Size", override18_9Size);
        v("override18_9SizeOrthographicSize", override18_9SizeOrthographicSize);
        v("stageBalanceA", stageBalanceA);
        v("stageBalanceB", stageBalanceB);
        v("stageBalanceC", stageBalanceC);
        v("bossAutoSpawn", bossAutoSpawn);
        v("firstStage", firstStage);
        v("waveActivateWorldMap", waveActivateWorldMap);
        v("towerSetup", towerSetup);
    }

    // The file of a stage, relative to the content folder.
    static std::filesystem::path FileOf(const std::string& stageName);
    // Reads and checks the stage's file; throws SettingsLoadError naming the file, the stage and the
    // field.
    static StageLayout Read(const std::filesystem::path& contentFolder, const std::string& stageName);
    // Throws SettingsLoadError for what would break play: a name other than the file's stage, no path,
    // a path of fewer than two points, a segment of length 0, a teleporter without destinations or with
    // an unknown one, a spot name twice or an unlock list naming no spot, no enemy kinds, a spawn
    // interval of 0 or less, fewer than three waves per invasion, health zeroes that are no multiple of 3,
    // an event stage's free-tower interval of 0 or less or a negative press reduction.
    void Validate(const std::filesystem::path& file, const std::string& stageName) const;
};

} // namespace vyr
