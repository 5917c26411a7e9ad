/*
 * Loads the art values from the content folder, derives the two pick-up scale vectors from them
 * and finds entries by type or rarity. A change to either scale has to be followed by MakeScales,
 * as loading does here.
 */
#include "game/ArtSettings.h"

#include "game/SettingsFile.h"
#include "lib/FindFirst.h"

namespace vyr {

ArtSettingsData ArtSettings::ReadContent(const std::filesystem::path& contentFolder) {
    return SettingsFile::Read<ArtSettingsData>(contentFolder, ContentFile);
}

void ArtSettings::LoadFromContent(const std::filesystem::path& contentFolder) {
    ArtSettingsData loaded = ReadContent(contentFolder);
    // The cast assigns the data base alone, so the component part of this object stays as it was.
    static_cast<ArtSettingsData&>(*this) = std::move(loaded);
    // The loaded record still carries the default vectors of 1.25; a loaded scale of 1.5 reaches
    // them only through this call.
    MakeScales();
}

void ArtSettings::MakeScales() {
    const float active = scalePickedUpActiveTower;
    const float stash = scalePickedUpStashedTower;
    scaleV3PickedUpActive = engine::Vector3(active, active, active);
    scaleV3PickedUpStash = engine::Vector3(stash, stash, stash);
}

const TowerColor* ArtSettings::GetTowerColor(TowerType type) const {
    return FindFirst(towerColor, [type](const TowerColor& entry) { return entry.type == type; });
}

const EnemyVisual* ArtSettings::GetEnemyVisual(TowerType type) const {
    return FindFirst(listEnemy, [type](const EnemyVisual& entry) { return entry.type == type; });
}

const CardVisual* ArtSettings::GetCardVisual(CardRarity rarity) const {
    return FindFirst(cardVisuals, [rarity](const CardVisual& entry) { return entry.rarity == rarity; });
}

} // namespace vyr
