#pragma once

namespace vyr {

// Gems and medium currency summed over the parts of a purchase, granted together afterwards.
struct CurrencyAmounts {
    int gems = 0;
    int medium = 0;
};

} // namespace vyr
