/*
 * Keeps the opening page's chest, hint and texts in step with the state of the linked opening
 * script, which Update polls every frame. The overview flag and the large card's visibility are
 * worked out first, and everything shown is derived from those two. Texts go through Write, which
 * remembers the last one set per label.
 */
#include "cards/LootboxOpeningView.h"

#include "cards/CardLootboxScript.h"
#include "cards/CardUIScript.h"
#include "cards/LootboxOpeningScript.h"
#include "engine/GameObject.h"
#include "game/ILootbox.h"
#include "lib/SetTextCore.h"
#include "services/LocalizationChange.h"

namespace vyr {

namespace {

// Touches the label only when the text differs from the last one written. Without a label the
// memory stays unchanged, so a label linked later still gets its text.
void Write(SetTextCore* label, std::string& shown, const std::string& text) {
    if (label != nullptr && shown != text) {
        label->SetTextNoFormat(text);
        shown = text;
    }
}

} // namespace

std::string LootboxOpeningView::BoxName(LootBoxType type) {
    switch (type) {
    case LootBoxType::Beginner:
        return LocalizationChange::Translate("basicBoxTitle");
    case LootBoxType::Intermediate:
        return LocalizationChange::Translate("powerBoxTitle");
    case LootBoxType::Master:
        return LocalizationChange::Translate("ultraBoxTitle");
    case LootBoxType::Gift:
        return "Free box";
    default:
        return "Reward box";
    }
}

// An active overview card counts as well as the script's own flag. Reads opening unchecked, so
// Update tests it first.
bool LootboxOpeningView::ShowsOverview() const {
    for (const engine::Ref<CardUIScript>& card : opening->overviewCards) {
        if (card && card->gameObject().activeSelf()) {
            return true;
        }
    }
    return opening->OverviewActive();
}

void LootboxOpeningView::Update() {
    if (!opening) {
        return;
    }
    const ILootbox* box = opening->ChestToOpen();
    const std::string name = box != nullptr ? BoxName(box->BoxType()) : "Your box";
    const bool revealing = opening->lootCard && opening->lootCard->gameObject().activeSelf();
    const bool overview = ShowsOverview();
    if (chest) {
        // With neither a large card nor the overview up, the closed chest is what remains.
        chest->SetActive(!revealing && !overview);
    }
    if (revealHint) {
        revealHint->SetActive(revealing);
    }
    std::string chestText = name + "\nTap to open it";
    Write(chestLabel.get(), shownChest_, chestText);
    Write(title.get(), shownTitle_, overview ? std::string("Your cards") : name);
    Write(claimLabel.get(), shownClaim_, overview ? "Claim" : "Show all cards");
}

} // namespace vyr
