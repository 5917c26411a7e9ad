#pragma once

#include "cards/BoonDefinition.h"
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "game/TowerType.h"
#include "services/CardSetup.h"

#include <string>
#include <vector>

namespace vyr {

// The definition of an ally card: its family, looks and boons.
class AllySetup : public CardSetup {
public:
    static constexpr const char* RecordName = "AllySetup";

    struct AllyColors {
        static constexpr const char* RecordName = "AllyColors";
        engine::Color name = engine::Color::white();
        engine::Color border = engine::Color::white();
        engine::Color background = engine::Color::white();
        engine::Color type = engine::Color::white();
        // Also the outline and underlay of the unlock popup's texts.
        engine::Color typeText = engine::Color::white();

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("border", border);
            v("background", background);
            v("type", type);
            v("typeText", typeText);
        }
    };

    vyr::CardType CardType() const override { return vyr::CardType::ALLY; }
    // The localized family text (the term named by `type`).
    std::string Type() const;

    template <class V>
    void Visit(V& v) {
        CardSetup::Visit(v);
        v("type", type);
        v("profileOffset", profileOffset);
        v("colors", colors);
        v("skillDefinition", skillDefinition);
    }

    TowerType type = TowerType::NONE;
    // x, y: the portrait's anchored position on the collection card; z: its scale.
    engine::Vector3 profileOffset = engine::Vector3(0.0f, 0.0f, 1.0f);
    AllyColors colors;
    // Every boon counts; the first three are shown.
    std::vector<BoonDefinition> skillDefinition;
};

} // namespace vyr
