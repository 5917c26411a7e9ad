/*
 * Describes a store offer as two parts, A and B, each with a type, an amount, a lootbox name and
 * display options. The type decides how a part is read: the amount counts as gems only for a Gems
 * part, and the box name appears in the text only for a Lootbox part. Visit carries the fields to
 * and from a visitor.
 */
#pragma once

#include "game/LootboxPrefabSelection.h"
#include "lib/EnumNames.h"

#include <cstdint>
#include <string>

namespace vyr {

// The two parts an offer sells for one store price.
struct IAPOfferPackData {
    static constexpr const char* RecordName = "IAPOfferPackData";

    enum class PackType : std::int32_t {
        Gems = 0,
        MultiplySpawnSpeed = 1,
        SpawnLevels = 2,
        Lootbox = 3,
        MediumCurrency = 4
    };

    // The box name of a lootbox part.
    struct LootboxDrop {
        static constexpr const char* RecordName = "LootboxDrop";
        std::string lootbox;

        template <class V>
        void Visit(V& v) {
            v("lootbox", lootbox);
        }
    };

    // Looks at part A only. An offer with its lootbox in part B gives false here and true from
    // useAnotherLootbox.
    bool useLootbox() const { return valueTypeA == PackType::Lootbox; }
    bool useAnotherLootbox() const { return valueTypeB == PackType::Lootbox; }
    int GetGemValue() const;
    // "2x Master + 500 Gems".
    std::string ShortDescription() const;

    template <class V>
    void Visit(V& v) {
        // Lists every data field except days, which therefore never reaches a visitor.
        v("valueMultiplier", valueMultiplier);
        v("valueTypeA", valueTypeA);
        v("styleA", styleA);
        v("lootboxA", lootboxA);
        v("amountA", amountA);
        v("showBannerA", showBannerA);
        v("valueTypeB", valueTypeB);
        v("styleB", styleB);
        v("lootboxB", lootboxB);
        v("amountB", amountB);
        v("showBannerB", showBannerB);
        v("hours", hours);
    }

    int valueMultiplier = 1;
    // By default part A is a lootbox and part B gems, both with amount 0.
    PackType valueTypeA = PackType::Lootbox;
    LootboxPrefabSelection::Style styleA = LootboxPrefabSelection::Style::OneBox;
    LootboxDrop lootboxA;
    int amountA = 0;
    bool showBannerA = true;
    PackType valueTypeB = PackType::Gems;
    LootboxPrefabSelection::Style styleB = LootboxPrefabSelection::Style::OneBox;
    LootboxDrop lootboxB;
    int amountB = 0;
    bool showBannerB = true;
    // How long the offer stays on sale.
    int hours = 0;
    // hours / 24, for the designers only: never stored nor read remotely.
    int days = 0;
};

// Placed after the struct because the nested PackType must be declared before it can be named
// here.
template <>
struct EnumNames<IAPOfferPackData::PackType> {
    static constexpr const char* TypeName = "PackType";
    static constexpr EnumName<IAPOfferPackData::PackType> Names[] = {
        {IAPOfferPackData::PackType::Gems, "Gems"},
        {IAPOfferPackData::PackType::MultiplySpawnSpeed, "MultiplySpawnSpeed"},
        {IAPOfferPackData::PackType::SpawnLevels, "SpawnLevels"},
        {IAPOfferPackData::PackType::Lootbox, "Lootbox"},
        {IAPOfferPackData::PackType::MediumCurrency, "MediumCurrency"},
    };
};

} // namespace vyr
