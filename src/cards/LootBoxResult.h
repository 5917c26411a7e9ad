#pragma once

#include "cards/DropResult.h"

#include <vector>

namespace vyr {

// The rolled contents of a box: the regular part, the premium part and the part a rewarded video adds.
struct LootBoxResult {
    static constexpr const char* RecordName = "LootBoxResult";

    std::vector<DropResult> resultRegular;
    std::vector<DropResult> resultPremium;
    std::vector<DropResult> resultRV;

    template <class V>
    void Visit(V& v) {
        v("resultRegular", resultRegular);
        v("resultPremium", resultPremium);
        v("resultRV", resultRV);
    }
};

} // namespace vyr
