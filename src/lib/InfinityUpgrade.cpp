/*
 * Computes a bonus with diminishing returns and prints it as a table for tuning.
 */
#include "lib/InfinityUpgrade.h"

#include "lib/DevLog.h"
#include "lib/TextFormat.h"

namespace vyr {

// With the default fields an input of 0 gives 1, 100 gives 1 + 200 / 200 = 2, and 300 gives 2.5.
double InfinityUpgrade::GetFactor(double input) const {
    return base + extra * input / (halfwayPoint + input);
}

double InfinityUpgrade::GetDiminishedReturn(double input, double startValue, double diminish) {
    return input * startValue / (input + diminish);
}

std::string InfinityUpgrade::TestText() const {
    constexpr std::string_view line = "{0,10}:\t{1,10}";
    std::string text = TextFormat::Format(line, 0, base);
    // The largest square, 99980001, still fits an int.
    for (int i = 1; i < 10000; ++i) {
        const double square = static_cast<double>(i) * i;
        text += '\n';
        text += TextFormat::Format(line, i * i, GetFactor(square));
    }
    return text;
}

void InfinityUpgrade::Test() const {
    DevLog::LogForced(nullptr, TestText());
}

} // namespace vyr
