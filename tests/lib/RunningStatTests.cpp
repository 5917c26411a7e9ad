/*
 * Values are pushed one at a time, and the mean and variance are read at any point, even before
 * the first value.
 */
#include "lib/RunningStat.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(RunningStat, MeanAndVarianceOfASample) {
    vyr::RunningStat stat;
    EXPECT_EQ(stat.Mean(), 0.0);
    EXPECT_EQ(stat.Variance(), 0.0);
    for (const double x : {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}) {
        stat.Push(x);
    }
    EXPECT_EQ(stat.NumDataValues(), 8);
    EXPECT_DOUBLE_EQ(stat.Mean(), 5.0);
    // The squared distances from the mean 5 add up to 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 = 32, divided
    // by one less than the 8 values.
    EXPECT_DOUBLE_EQ(stat.Variance(), 32.0 / 7.0);
    EXPECT_DOUBLE_EQ(stat.StandardDeviation(), std::sqrt(32.0 / 7.0));
    stat.Clear();
    stat.Push(3.0);
    EXPECT_DOUBLE_EQ(stat.Mean(), 3.0);
    EXPECT_EQ(stat.Variance(), 0.0);
}

} // namespace
