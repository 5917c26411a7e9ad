#pragma once

#include "game/IRemoteConfig.h"
#include "services/RandomItemValue.h"

#include <vector>

namespace vyr {

// The remote block "CardValues": overrides of the currency cards' values.
class CardValues : public IRemoteConfig {
public:
    static constexpr const char* RecordName = "CardValues";

    std::string_view FieldName() const override { return "CardValues"; }
    bool SanityCheck(GameContext* /*game*/) override { return true; }

    template <class V>
    void Visit(V& v) {
        v("MoneyMultiplier", MoneyMultiplier);
        v("Paintbrushes", Paintbrushes);
        v("Gems", Gems);
    }

    // Used for C_Money only, and only above 0.
    float MoneyMultiplier = -1.0f;
    // The Common, Rare and Epic medium-currency cards' ranges, in that order.
    std::vector<RandomItemValue> Paintbrushes;
    // The Common, Rare and Epic gem cards' amounts, in that order.
    std::vector<int> Gems;
};

} // namespace vyr
