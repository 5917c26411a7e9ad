#pragma once

#include "game/ILootbox.h"
#include "game/LootBoxResult.h"
#include "game/LootBoxType.h"

#include <optional>
#include <string>

namespace vyr {

// A box rolled when a store offer is made, carried as text in the player's queue until opened.
class RemoteLootbox : public ILootbox {
public:
    static constexpr const char* RecordName = "RemoteLootbox";

    const std::string& ID() const override { return payload; }
    const std::string& Name() const override { return name; }
    LootBoxType BoxType() const override { return boxType; }
    bool RerollAllowed() const override { return false; }
    bool IsRVAllowed() const override { return false; }
    int BaseCount() const override { return static_cast<int>(drops.resultRegular.size()); }
    int PremiumCount() const override { return static_cast<int>(drops.resultPremium.size()); }
    int RVCount() const override { return static_cast<int>(drops.resultRV.size()); }
    bool IsTimed() const override { return false; }
    BigValue CalculateRerollPrice(const IRemoteSettings* /*remote*/, bool /*includePremium*/) const override {
        return BigValue(NoRerollPrice);
    }

    // The Base64 text of the record's XML, without compression or encryption.
    std::string ToPayload() const;
    // None when the text does not read back; the read box's payload is the text.
    static std::optional<RemoteLootbox> FromPayload(const std::string& text);

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("payload", payload);
        v("boxType", boxType);
        v("drops", drops);
    }

    // The offer's identifier text.
    std::string name = "Pending Box";
    // Empty when written; the queue entry's text once read back.
    std::string payload;
    LootBoxType boxType = LootBoxType::Beginner;
    LootBoxResult drops;
};

} // namespace vyr
