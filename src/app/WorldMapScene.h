#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/TournamentSettings.h"
#include "meta/WorldArtSettings.h"
#include "meta/WorldColourPalette.h"
#include "meta/WorldMapBounds.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace vyr {

class ContentCache;
class WorldMapController;

// The "WorldMap" scene, built from content/ (scenes/WorldMap.json for the worlds, islands, camera,
// bounds, palettes and the event island; the island table of scenes/MainGame.json, the game scene's own; the
// interface's layout layout/WorldMap.json; the sprites settings/Sprites.json). Islands carry box colliders on
// the layer "Island"; the interface holds the two island pop-ups (the regular one with its "Play" button),
// the tutorial pointer and the stage marker. A file that cannot be read stops with a message naming the
// file and the field.
class WorldMapScene {
public:
    static constexpr const char* Name = "WorldMap";
    static constexpr const char* DescriptionFile = "scenes/WorldMap.json";
    static constexpr const char* LayoutFile = "layout/WorldMap.json";
    // The object layer of the islands' colliders.
    static constexpr int IslandLayer = 14;

    struct IslandPlacement {
        static constexpr const char* RecordName = "IslandPlacement";
        // The island id of the table.
        std::string name;
        // Its number inside its world.
        int id = 0;
        bool first = false;
        engine::Vector2 position;
        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("id", id);
            v("first", first);
            v("position", position);
        }
    };

    struct WorldPlacement {
        static constexpr const char* RecordName = "WorldPlacement";
        int id = 0;
        WorldID worldID = WorldID::None;
        std::vector<IslandPlacement> islands;
        template <class V>
        void Visit(V& v) {
            v("id", id);
            v("worldID", worldID);
            v("islands", islands);
        }
    };

    // The event island: where it stands, the island its road branches off, and its locked window's place
    // above it.
    struct EventIslandPlacement {
        static constexpr const char* RecordName = "EventIslandPlacement";
        std::string name = "EventIsland";
        engine::Vector2 position;
        std::string roadFrom;
        TournamentType tournamentType = TournamentType::BossAutoSpawn;
        engine::Vector2 lockedWindow{0.0f, 1.6f};
        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("position", position);
            v("roadFrom", roadFrom);
            v("tournamentType", tournamentType);
            v("lockedWindow", lockedWindow);
        }
    };

    struct Description {
        static constexpr const char* RecordName = "WorldMapScene";
        float orthographicSize = 11.0f;
        engine::Vector3 cameraPosition{0.0f, 0.0f, -10.0f};
        // The size (world units) of an island's floor and collider.
        engine::Vector2 islandSize{3.0f, 2.0f};
        WorldMapBounds bounds;
        WorldArtSettingsData art;
        std::vector<WorldPlacement> worlds;
        EventIslandPlacement eventIsland;
        template <class V>
        void Visit(V& v) {
            v("orthographicSize", orthographicSize);
            v("cameraPosition", cameraPosition);
            v("islandSize", islandSize);
            v("bounds", bounds);
            v("art", art);
            v("worlds", worlds);
            v("eventIsland", eventIsland);
        }
    };

    // `onBuilt` sees the map's root controller once the scene's objects exist.
    static bool Register(engine::SceneManager& scenes, int buildIndex,
                         std::filesystem::path contentFolder = VYR_CONTENT_DIR,
                         std::function<void(WorldMapController&)> onBuilt = {});
    // Builds the scene's objects in the scene that is being loaded; throws on a bad file.
    static WorldMapController& Build(const std::filesystem::path& contentFolder);
    // The same from the records `cache` kept of files that did not change since (reading the others).
    static WorldMapController& Build(const std::filesystem::path& contentFolder, ContentCache& cache);
};

} // namespace vyr
