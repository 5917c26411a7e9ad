// The lootbox catalogue's rebuild; it takes in the remote controller's boxes.
#include "game/LootBoxData.h"
#include "lib/DevLog.h"
#include "services/RemoteController.h"

namespace vyr {

// The index is emptied first, so a second call rebuilds it from nothing. Local boxes go in before
// remote ones, each group under its own label.
void LootBoxData::UpdateList() {
    index_.clear();
    for (LootboxDefinition& box : generic) {
        AddToCatalogue(box, "generic ");
    }
    AddToCatalogue(levelUpDefault, "default ");
    for (LootboxDefinition& box : premium) {
        AddToCatalogue(box, "premium ");
    }
    AddToCatalogue(giftBox, "gift   ");
    AddToCatalogue(stageGoalComplete, "goal   ");
    for (LootboxDefinition* box : {&bossDefeatedBox, &bossGems50, &bossGems100}) {
        AddToCatalogue(*box, "bossDefeated   ");
    }
    remoteBoxes_.clear();
    if (assetRemoteData != nullptr) {
        for (const BaseLootboxDefinition& box : assetRemoteData->Boxes()) {
            // A rejected box is logged and skipped, and the remaining remote boxes are still taken
            // in.
            if (const std::string problem = RemoteBoxProblem(box); !problem.empty()) {
                DevLog::LogError(nullptr, "Remote lootbox " + box.name + " rejected: " + problem);
                continue;
            }
            remoteBoxes_.push_back(box);
        }
        // Registered in a second pass, once the list has stopped growing: push_back may move the
        // elements, which would leave references to earlier ones dangling.
        for (BaseLootboxDefinition& box : remoteBoxes_) {
            AddToCatalogue(box, "RemoteConfig ");
        }
    }
}

} // namespace vyr
