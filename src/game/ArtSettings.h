#pragma once

#include "engine/MonoBehaviour.h"
#include "game/ArtSettingsData.h"

#include <filesystem>

namespace vyr {

// The visual and timing values of the presentation, one component of the game scene, with four small
// lookups.
class ArtSettings : public engine::MonoBehaviour, public ArtSettingsData {
public:
    static constexpr const char* ContentFile = "settings/ArtSettings.json";

    ArtSettings() { MakeScales(); }

    // The file's values over the constructor defaults; throws SettingsLoadError naming the file and the
    // field, and leaves this object unchanged then.
    static ArtSettingsData ReadContent(const std::filesystem::path& contentFolder);
    void LoadFromContent(const std::filesystem::path& contentFolder);

    // The first entry of that kind, or none.
    const TowerColor* GetTowerColor(TowerType type) const;
    const EnemyVisual* GetEnemyVisual(TowerType type) const;
    const CardVisual* GetCardVisual(CardRarity rarity) const;

    const CardSettings& Card() const { return CardArtSettingsObject.settings; }
    const ShopSettings& Shop() const { return ShopArtSettingsObject.settings; }

protected:
    void Awake() override { MakeScales(); }

private:
    void MakeScales();
};

} // namespace vyr
