#pragma once

#include "cards/DropReplacer.h"
#include "cards/LootDropTable.h"
#include "cards/LootboxDefinition.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vyr {

// The box settings: the drop tables, the named boxes and the special boxes.
struct LootBoxData {
    static constexpr const char* RecordName = "LootBoxData";

    // While the player has opened fewer boxes than these, rarity slots roll on the early table.
    int earlyCount = 5;
    int earlyCountPerType = 5;
    // Dropped when a box asks for an owned or a new tower card and none exists.
    CardID fallbackDuplicateTower = CardID::C_Money;
    CardID fallbackNewTower = CardID::C_Gems;
    LootDropTable earlyDropTable;
    LootDropTable defaultDropTable;
    // The shop boxes are the first generic definitions of their types.
    std::vector<LootboxDefinition> generic;
    std::vector<LootboxDefinition> premium;
    LootboxDefinition firstCommonBox;
    LootboxDefinition levelUpDefault;
    LootboxDefinition stageGoalComplete;
    LootboxDefinition giftBox;
    LootboxDefinition bossDefeatedBox;
    LootboxDefinition bossGems50;
    LootboxDefinition bossGems100;
    LootboxDefinition starterPack;
    // Reveal options of the opening screen.
    bool groupDuplicates = false;
    bool sortCards = false;
    std::vector<DropReplacer> replacerNoGemsCohort = {
        {CardID::C_Gems, CardID::C_MediumCurrency, 100},
        {CardID::R_Gems, CardID::R_MediumCurrency, 200},
        {CardID::E_Gems, CardID::E_MediumCurrency, 300},
    };

    // Rebuilds the name index over every box definition (generic, premium and the special boxes).
    void UpdateList() {
        index_.clear();
        for (const std::vector<LootboxDefinition>* list : {&generic, &premium}) {
            for (const LootboxDefinition& definition : *list) {
                index_.emplace(definition.Name(), &definition);
            }
        }
        for (const LootboxDefinition* special :
             {&firstCommonBox, &levelUpDefault, &stageGoalComplete, &giftBox, &bossDefeatedBox, &bossGems50,
              &bossGems100, &starterPack}) {
            index_.emplace(special->Name(), special);
        }
    }
    // The definition of that name, or none (the index is the one of the last UpdateList).
    const LootboxDefinition* FindBox(const std::string& name) const {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : found->second;
    }

    template <class V>
    void Visit(V& v) {
        v("earlyCount", earlyCount);
        v("earlyCountPerType", earlyCountPerType);
        v("fallbackDuplicateTower", fallbackDuplicateTower);
        v("fallbackNewTower", fallbackNewTower);
        v("earlyDropTable", earlyDropTable);
        v("defaultDropTable", defaultDropTable);
        v("generic", generic);
        v("premium", premium);
        v("firstCommonBox", firstCommonBox);
        v("levelUpDefault", levelUpDefault);
        v("stageGoalComplete", stageGoalComplete);
        v("giftBox", giftBox);
        v("bossDefeatedBox", bossDefeatedBox);
        v("bossGems50", bossGems50);
        v("bossGems100", bossGems100);
        v("starterPack", starterPack);
        v("groupDuplicates", groupDuplicates);
        v("sortCards", sortCards);
        v("replacerNoGemsCohort", replacerNoGemsCohort);
    }

private:
    // Points into its own record, so a copy starts without it and is rebuilt by UpdateList.
    struct NameIndex : std::unordered_map<std::string, const LootboxDefinition*> {
        NameIndex() = default;
        NameIndex(const NameIndex&) : std::unordered_map<std::string, const LootboxDefinition*>() {}
        NameIndex& operator=(const NameIndex&) {
            clear();
            return *this;
        }
    };
    NameIndex index_;
};

} // namespace vyr
