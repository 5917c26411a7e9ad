/*
 * Loads a stage's layout and rejects it at the first broken rule, so an exception names one
 * problem at a time. Read fills the record and passes it to Validate, which leads the checks
 * through small helpers. The order matters: all path names are gathered before a path is checked,
 * because a teleporter may name a path further down the list, and the spot names are gathered
 * before the lists that refer to them. The field text is built up on the way down, for example
 * paths[0].points[2].destinations[1].
 */
#include "battle/StageLayout.h"

#include "battle/PathListScript.h"
#include "game/SettingsFile.h"
#include "game/SettingsLoadError.h"

#include <algorithm>
#include <set>
#include <utility>

namespace vyr {

namespace {

// Keeps references to the file and the stage name, so it must not outlive them; Validate uses it
// as a local within one call.
class Checker {
public:
    Checker(const std::filesystem::path& file, const std::string& stage) : file_(file), stage_(stage) {}

    [[noreturn]] void Reject(const std::string& field, const std::string& what) const {
        throw SettingsLoadError(file_, "stage '" + stage_ + "', field '" + field + "': " + what);
    }
    // The texts are built before the test runs, so a message must be valid to build even when the
    // rule holds.
    void Require(bool ok, const std::string& field, const std::string& what) const {
        if (!ok) {
            Reject(field, what);
        }
    }

private:
    const std::filesystem::path& file_;
    const std::string& stage_;
};

// The index is zero-based: Indexed("spots", 2) gives spots[2], the third entry.
std::string Indexed(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Serves walked and visual paths alike. In both cases pathNames holds the walked paths only, so a
// destination has to be one of those.
void CheckPath(const Checker& check, const StageLayout::Path& path, const std::string& field,
               const std::set<std::string>& pathNames) {
    check.Require(path.points.size() >= 2, field + ".points", "a path needs at least two points");
    check.Require(path.lineWidth > 0.0f, field + ".lineWidth",
                  "the line must be wider than 0, found " + std::to_string(path.lineWidth));
    // Three points make two segments. Comparing i + 1 avoids size() - 1, which would wrap around
    // for an empty list.
    for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
        const StageLayout::Point& from = path.points[i];
        // The control point belongs to the point where the segment starts; null means that the
        // segment has none.
        const float length = PathListScript::SegmentLength(
            from.position, from.controlPoint ? &*from.controlPoint : nullptr, path.points[i + 1].position);
        check.Require(length > 0.0f, Indexed(field + ".points", i),
                      "the segment to the next point has length 0, so creeps would never leave it");
    }
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        const StageLayout::Point& point = path.points[i];
        const std::string pointField = Indexed(field + ".points", i);
        if (!point.teleporter) {
            continue;
        }
        // With four points only index 3 passes.
        check.Require(i + 1 == path.points.size(), pointField + ".teleporter",
                      "only the last point of a path can be a teleporter");
        check.Require(!point.destinations.empty(), pointField + ".destinations",
                      "a teleporter needs at least one destination");
        for (std::size_t d = 0; d < point.destinations.size(); ++d) {
            check.Require(pathNames.contains(point.destinations[d]), Indexed(pointField + ".destinations", d),
                          "'" + point.destinations[d] + "' names no path of this stage");
        }
    }
}

// Rejects unknown names only: an empty list passes, and so does a name that is listed twice.
void CheckSpotList(const Checker& check, const std::vector<std::string>& list, const std::string& field,
                   const std::set<std::string>& spotNames) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        check.Require(spotNames.contains(list[i]), Indexed(field, i), "'" + list[i] + "' names no spot");
    }
}

void CheckBalance(const Checker& check, const StageBalance& balance, const std::string& field) {
    check.Require(!balance.enemyTypes.empty(), field + ".enemyTypes",
                  "the stage needs at least one enemy kind");
    check.Require(balance.timeEnemyInterval > 0.0f, field + ".timeEnemyInterval",
                  "the spawn interval must be above 0 seconds, found " +
                      std::to_string(balance.timeEnemyInterval));
    for (const auto& [name, zeroes] : {std::pair{"lifeFirstRoundAddZeroes", balance.lifeFirstRoundAddZeroes},
                                       std::pair{"lifeAddZeroes", balance.lifeAddZeroes}}) {
        // Added to a big number's exponent as it stands, which must stay a multiple of 3.
        check.Require(zeroes >= 0 && zeroes % 3 == 0, field + "." + name,
                      "expected a multiple of 3 of 0 or more, found " + std::to_string(zeroes));
    }
    check.Require(balance.invasionWaveCount >= 3, field + ".invasionWaveCount",
                  "an invasion needs at least three waves, found " +
                      std::to_string(balance.invasionWaveCount));
}

} // namespace

// The name is used as it stands, so Stage_1 gives stages/Stage_1.json.
std::filesystem::path StageLayout::FileOf(const std::string& stageName) {
    return std::filesystem::path(Folder) / (stageName + ".json");
}

StageLayout StageLayout::Read(const std::filesystem::path& contentFolder, const std::string& stageName) {
    const std::filesystem::path file = FileOf(stageName);
    StageLayout layout = SettingsFile::Read<StageLayout>(contentFolder, file);
    // Passes the path relative to the content folder, which is therefore the one that errors show.
    layout.Validate(file, stageName);
    return layout;
}

void StageLayout::Validate(const std::filesystem::path& file, const std::string& stageName) const {
    const Checker check(file, stageName);
    check.Require(name == stageName, "name", "expected '" + stageName + "', found '" + name + "'");
    check.Require(!paths.empty(), "paths", "a stage needs a path for its creeps");
    std::set<std::string> pathNames;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // insert returns false for a name already present, so one step both gathers and tests; the
        // error points at the later of the two paths.
        check.Require(pathNames.insert(paths[i].name).second, Indexed("paths", i) + ".name",
                      "the path name '" + paths[i].name + "' is used twice");
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        CheckPath(check, paths[i], Indexed("paths", i), pathNames);
    }
    // Names of visual paths are not gathered, so they may repeat.
    for (std::size_t i = 0; i < visualPaths.size(); ++i) {
        CheckPath(check, visualPaths[i], Indexed("visualPaths", i), pathNames);
    }
    std::set<std::string> spotNames;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        check.Require(
            !spots[i].name.empty() && spotNames.insert(spots[i].name).second, Indexed("spots", i) + ".name",
            "spot names are the keys of the tower setup: '" + spots[i].name + "' is empty or used twice");
    }
    CheckSpotList(check, spotsUnlock, "spotsUnlock", spotNames);
    CheckSpotList(check, stashUnlock, "stashUnlock", spotNames);
    CheckSpotList(check, spotsDefaultUnlock, "spotsDefaultUnlock", spotNames);
    CheckSpotList(check, towerSetup, "towerSetup", spotNames);
    // Checks the balance that StageBalanceController hands out for every cohort.
    CheckBalance(check, stageBalanceA, "stageBalanceA");
    if (bossAutoSpawn) {
        check.Require(bossAutoSpawn->spawnTowerInterval > 0.0f, "bossAutoSpawn.spawnTowerInterval",
                      "the free towers need an interval above 0");
        // Unlike the interval, a reduction of 0 is accepted.
        check.Require(bossAutoSpawn->spawnTowerClickReduction >= 0.0f,
                      "bossAutoSpawn.spawnTowerClickReduction", "a press may not lengthen the timer");
    }
}

} // namespace vyr
