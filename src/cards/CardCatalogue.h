#pragma once

#include "cards/AllySetup.h"
#include "game/CardID.h"
#include "services/CardSetup.h"
#include "services/ItemMultiplierCardSetup.h"
#include "services/ItemRandomMinMaxCardSetup.h"
#include "services/ItemValueCardSetup.h"
#include "towers/TowerMaxStats.h"
#include "towers/TowerSetup.h"

#include <filesystem>
#include <vector>

namespace vyr {

// The card collection's designer data as the content folder holds it: every card definition by its
// class, the card sets as lists of identities (ordered and unlocked by the definitions' stage
// unlocks when they are built) and the statistic maxima.
struct CardCatalogue {
    static constexpr const char* RecordName = "CardCatalogue";
    static constexpr const char* ContentFile = "settings/Cards.json";

    // Throws SettingsLoadError naming the file and the field.
    static CardCatalogue ReadContent(const std::filesystem::path& contentFolder);

    template <class V>
    void Visit(V& v) {
        v("cards", cards);
        v("moneyCards", moneyCards);
        v("gemCards", gemCards);
        v("mediumCurrencyCards", mediumCurrencyCards);
        v("towers", towers);
        v("allies", allies);
        v("commonCards", commonCards);
        v("rareCards", rareCards);
        v("epicCards", epicCards);
        v("legendaryCards", legendaryCards);
        v("stcCards", stcCards);
        v("poisonCards", poisonCards);
        v("freezeCards", freezeCards);
        v("splashCards", splashCards);
        v("abCards", abCards);
        v("antiAirCards", antiAirCards);
        v("allyCards", allyCards);
        v("towerMaxStats", towerMaxStats);
    }

    // Stash and roulette.
    std::vector<CardSetup> cards;
    std::vector<ItemMultiplierCardSetup> moneyCards;
    std::vector<ItemValueCardSetup> gemCards;
    std::vector<ItemRandomMinMaxCardSetup> mediumCurrencyCards;
    std::vector<TowerSetup> towers;
    std::vector<AllySetup> allies;
    std::vector<CardID> commonCards;
    std::vector<CardID> rareCards;
    std::vector<CardID> epicCards;
    std::vector<CardID> legendaryCards;
    std::vector<CardID> stcCards;
    std::vector<CardID> poisonCards;
    std::vector<CardID> freezeCards;
    std::vector<CardID> splashCards;
    std::vector<CardID> abCards;
    std::vector<CardID> antiAirCards;
    std::vector<CardID> allyCards;
    TowerMaxStats towerMaxStats;
};

} // namespace vyr
