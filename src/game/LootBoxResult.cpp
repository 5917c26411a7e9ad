/*
 * Joins, checks, converts and stores the three parts of a rolled box. The parts stay separate
 * vectors, handled in the order regular, premium, RV. Cohort replacement edits them in place, and
 * WriteXml and ReadXml share three element names, so a rename has to be made in both.
 */
#include "game/LootBoxResult.h"

#include "game/DropReplacer.h"
#include "game/GameContext.h"
#include "game/GameSettings.h"
#include "game/ILootbox.h"
#include "lib/XmlRecordReader.h"
#include "lib/XmlRecordWriter.h"

#include <array>

namespace vyr {

std::vector<DropResult> LootBoxResult::AllResults() const {
    std::vector<DropResult> all;
    all.reserve(resultRegular.size() + resultPremium.size() + resultRV.size());
    for (const std::vector<DropResult>* part : {&resultRegular, &resultPremium, &resultRV}) {
        all.insert(all.end(), part->begin(), part->end());
    }
    return all;
}

bool LootBoxResult::CheckSizes(const ILootbox& box) const {
    // std::ssize gives a signed size, so comparing it with the int counts does not mix signed and
    // unsigned. A count of 0 requires an empty part.
    return std::ssize(resultRegular) == box.BaseCount() && std::ssize(resultPremium) == box.PremiumCount() &&
           std::ssize(resultRV) == box.RVCount();
}

void LootBoxResult::HandleCohort(const GameContext& game) {
    static constexpr std::array<CohortType, 2> noGems{CohortType::GemsLow, CohortType::GemsHigh};
    if (game.IsCohort(noGems)) {
        Replace(game.GameSettings().lootboxes.replacerNoGemsCohort);
    }
}

void LootBoxResult::Replace(std::span<const DropReplacer> replacer) {
    // Rows run in list order over all three parts, so a later row sees what an earlier one
    // produced. If one row's target were a later row's source, a drop could be converted twice.
    for (const DropReplacer& row : replacer) {
        for (std::vector<DropResult>* part : {&resultRegular, &resultPremium, &resultRV}) {
            row.Replace(*part);
        }
    }
}

void LootBoxResult::WriteXml(pugi::xml_node element) const {
    for (const auto& [name, part] :
         {std::pair{"resultRegular", &resultRegular}, std::pair{"resultPremium", &resultPremium},
          std::pair{"resultRV", &resultRV}}) {
        if (!part->empty()) {
            XmlRecordWriter::WriteElement(element, name, *part);
        }
    }
}

// Starts from a fresh result, because WriteXml leaves out empty parts and a missing element must
// not keep old drops.
void LootBoxResult::ReadXml(pugi::xml_node element) {
    *this = LootBoxResult();
    XmlRecordReader reader(element);
    reader("resultRegular", resultRegular);
    reader("resultPremium", resultPremium);
    reader("resultRV", resultRV);
}

} // namespace vyr
