#pragma once

#include "services/ItemCardSetup.h"

namespace vyr {

// A medium-currency card: worth a random whole amount in a range, optionally in steps.
class ItemRandomMinMaxCardSetup : public ItemCardSetup {
public:
    static constexpr const char* RecordName = "ItemRandomMinMaxCardSetup";

    ItemAction action() const override { return ItemAction::RandomMinMax; }
    BigValue GetCardValue(const IGameController& gameController) const override;

    // min..max inclusive; stepped: a multiple of stepSize in that range. A stepped rule with a step
    // size of 0 throws std::domain_error.
    static BigValue RollValue(int min, int max, int stepSize, bool stepped);

    template <class V>
    void Visit(V& v) {
        ItemCardSetup::Visit(v);
        v("min", min);
        v("max", max);
        v("stepped", stepped);
        v("stepSize", stepSize);
    }

    int min = 0;
    int max = 100;
    bool stepped = false;
    int stepSize = 5;
};

} // namespace vyr
