#pragma once

namespace vyr {

class ItemRandomMinMaxCardSetup;

// A medium-currency range of the remote card values; stepped when its step size is above 0.
struct RandomItemValue {
    static constexpr const char* RecordName = "RandomItemValue";

    RandomItemValue() = default;
    RandomItemValue(int aMin, int aMax, int aStepSize) : min(aMin), max(aMax), stepSize(aStepSize) {}
    // The card's range; its step size only when it is stepped.
    explicit RandomItemValue(const ItemRandomMinMaxCardSetup& setup);

    bool Stepped() const { return stepSize > 0; }

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
        v("stepSize", stepSize);
    }

    int min = 0;
    int max = 100;
    int stepSize = 5;
};

} // namespace vyr
