#pragma once

#include "game/DropReplacer.h"
#include "game/LootDropTable.h"
#include "game/LootboxDefinition.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vyr {

class RemoteController;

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

    // The remote-configuration data whose "Lootboxes" block joins the catalogue; none without one.
    const RemoteController* assetRemoteData = nullptr;

    // Rebuilds the catalogue: generic, level-up, premium, gift, goal, the boss boxes, then the remote
    // boxes. The first definition of a name wins (the others are logged); empty names are skipped, and
    // so are remote boxes whose drop range cannot draw a card (logged).
    void UpdateList();
    // The definition of that name, or none (the catalogue is the one of the last UpdateList).
    BaseLootboxDefinition* FindBox(const std::string& name) const;
    // A Beginner box the player never opened rolls firstCommonBox under the box's name, type and timed
    // flag; any other box is itself.
    BaseLootboxDefinition& FirstBox(BaseLootboxDefinition& box);
    // The early table while fewer boxes than the limits were opened (of the type, or of all types); a
    // limit of 0 or less is off.
    const LootDropTable& GetDefaultDroptable(int openedOfType, int openedTotal) const;
    // Why a remote box cannot be rolled, or empty when it can.
    static std::string RemoteBoxProblem(const BaseLootboxDefinition& box);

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
    void AddToCatalogue(BaseLootboxDefinition& definition, const char* label);

    // Points into its own record, so a copy starts without it and is rebuilt by UpdateList.
    struct NameIndex : std::unordered_map<std::string, BaseLootboxDefinition*> {
        NameIndex() = default;
        NameIndex(const NameIndex&) : std::unordered_map<std::string, BaseLootboxDefinition*>() {}
        NameIndex& operator=(const NameIndex&) {
            clear();
            return *this;
        }
    };
    NameIndex index_;
    // The remote boxes as they were at the last UpdateList, owned here so the catalogue never points
    // into remote data that a fetch replaced.
    std::vector<BaseLootboxDefinition> remoteBoxes_;
};

} // namespace vyr
