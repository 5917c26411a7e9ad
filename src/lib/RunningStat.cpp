/*
 * Folds each value into mean and spread without storing it: 2, 4, 6 give newM 4, newS 8, variance
 * 4.
 */
#include "lib/RunningStat.h"

#include <cmath>

namespace vyr {

void RunningStat::Push(double x) {
    ++n;
    if (n == 1) {
        oldM = newM = x;
        oldS = 0.0;
        newS = 0.0;
        return;
    }
    newM = oldM + (x - oldM) / n;
    newS = oldS + (x - oldM) * (x - newM);
    oldM = newM;
    oldS = newS;
}

double RunningStat::StandardDeviation() const {
    return std::sqrt(Variance());
}

} // namespace vyr
