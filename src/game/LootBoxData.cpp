/*
 * Fills and searches the name index of the box catalogue, swaps in the first-time box, picks the
 * drop table for a player's progress and checks remote boxes. The index stores raw pointers to
 * definitions, so if a vector of boxes grows or is replaced, UpdateList has to run before the next
 * FindBox.
 */
#include "game/LootBoxData.h"

#include "lib/DevLog.h"

namespace vyr {

void LootBoxData::AddToCatalogue(BaseLootboxDefinition& definition, const char* label) {
    if (definition.name.empty()) {
        return;
    }
    // emplace does not overwrite, which is how the first definition keeps its name.
    if (!index_.emplace(definition.name, &definition).second) {
        DevLog::LogError(nullptr,
                         std::string("Lootbox in ") + label +
                             " with duplicate name detected, FIX THIS NOW PLEASE: " + definition.name);
    }
}

BaseLootboxDefinition* LootBoxData::FindBox(const std::string& name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : found->second;
}

BaseLootboxDefinition& LootBoxData::FirstBox(BaseLootboxDefinition& box) {
    if (box.boxType != LootBoxType::Beginner) {
        return box;
    }
    // Only the type is tested above; whether the player ever opened such a box is for the caller
    // to check. The shared firstCommonBox is overwritten here, so the returned reference changes
    // with the next Beginner call.
    firstCommonBox.boxType = box.boxType;
    firstCommonBox.name = box.name;
    if (const auto* defined = dynamic_cast<const LootboxDefinition*>(&box)) {
        firstCommonBox.isTimed = defined->isTimed;
    }
    return firstCommonBox;
}

const LootDropTable& LootBoxData::GetDefaultDroptable(int openedOfType, int openedTotal) const {
    // One limit is enough: with both at 5, a player with 7 boxes opened in all but 2 of this type
    // still gets the early table.
    const bool earlyOfType = earlyCountPerType > 0 && openedOfType < earlyCountPerType;
    const bool earlyOverall = earlyCount > 0 && openedTotal < earlyCount;
    return earlyOfType || earlyOverall ? earlyDropTable : defaultDropTable;
}

std::string LootBoxData::RemoteBoxProblem(const BaseLootboxDefinition& box) {
    if (box.dropRange.min <= 0) {
        return "its drop range starts at " + std::to_string(box.dropRange.min) + ", below one card";
    }
    if (box.dropRange.max < box.dropRange.min) {
        return "its drop range ends at " + std::to_string(box.dropRange.max) + ", below its start " +
               std::to_string(box.dropRange.min);
    }
    return {};
}

} // namespace vyr
