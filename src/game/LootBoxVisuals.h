/*
 * Holds the display name and sprite ids for six kinds of chest and picks a set by box type. Get
 * returns a reference into the LootBoxVisuals object, so the result must not outlive that object.
 */
#pragma once

#include "game/LootBoxType.h"

#include <string>

namespace vyr {

// The name and icons of one kind of chest (sprite ids).
struct LootBoxVisualData {
    static constexpr const char* RecordName = "LootBoxVisualData";

    std::string name;
    std::string icon;
    std::string bigIcon;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("icon", icon);
        v("bigIcon", bigIcon);
    }
};

// The chest art by kind of box.
struct LootBoxVisuals {
    static constexpr const char* RecordName = "LootBoxVisuals";

    // Only the names have defaults; both icons stay empty until something fills them.
    LootBoxVisualData gift{"Free Chest", {}, {}};
    LootBoxVisualData levelup{"Level-up Chest", {}, {}};
    LootBoxVisualData beginner{"Beginner Chest", {}, {}};
    LootBoxVisualData intermediate{"Intermediate Chest", {}, {}};
    LootBoxVisualData master{"Master Chest", {}, {}};
    LootBoxVisualData boss{"Boss Chest", {}, {}};

    // Types without art of their own get the gift's.
    const LootBoxVisualData& Get(LootBoxType type) const {
        switch (type) {
        case LootBoxType::Beginner:
            return beginner;
        case LootBoxType::Intermediate:
            return intermediate;
        case LootBoxType::Master:
            return master;
        case LootBoxType::Level_up:
            return levelup;
        case LootBoxType::Boss_Defeated:
            return boss;
        // Gift, the stage types, Reimbursement and IAP_Payload land here, as does a number without
        // an enumerator, so Get has a valid reference to return for every input.
        default:
            return gift;
        }
    }

    // The string keys are independent of the member names, so renaming a member does not change
    // its key.
    template <class V>
    void Visit(V& v) {
        v("gift", gift);
        v("levelup", levelup);
        v("beginner", beginner);
        v("intermediate", intermediate);
        v("master", master);
        v("boss", boss);
    }
};

} // namespace vyr
