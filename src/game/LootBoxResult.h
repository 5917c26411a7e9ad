#pragma once

#include "game/DropResult.h"

#include <pugixml.hpp>
#include <span>
#include <vector>

namespace vyr {

class GameContext;
class ILootbox;
struct DropReplacer;

// The rolled contents of a box: the regular part, the extra part (granted with the box) and the part
// granted only after a rewarded video.
struct LootBoxResult {
    static constexpr const char* RecordName = "LootBoxResult";

    bool resultRegularSpecified() const { return !resultRegular.empty(); }
    bool resultPremiumSpecified() const { return !resultPremium.empty(); }
    bool resultRVSpecified() const { return !resultRV.empty(); }

    // Regular, then extra, then rewarded drops.
    std::vector<DropResult> AllResults() const;
    // Each part as long as the box says.
    bool CheckSizes(const ILootbox& box) const;
    // In the cohorts without gems, every gem drop becomes medium currency.
    void HandleCohort(const GameContext& game);
    void Replace(std::span<const DropReplacer> replacer);

    // An array is written only when it holds drops; a missing one reads as empty.
    void WriteXml(pugi::xml_node element) const;
    void ReadXml(pugi::xml_node element);

    std::vector<DropResult> resultRegular;
    std::vector<DropResult> resultPremium;
    std::vector<DropResult> resultRV;
};

} // namespace vyr
