#pragma once

#include "lib/BigValue.h"

namespace vyr {

// The medium-currency balance, saved as "MediumCurrency".
struct MediumCurrencyState {
    static constexpr const char* RecordName = "MediumCurrencyState";

    BigValue mediumCurrency;

    template <class V>
    void Visit(V& v) {
        v("mediumCurrency", mediumCurrency);
    }
};

} // namespace vyr
