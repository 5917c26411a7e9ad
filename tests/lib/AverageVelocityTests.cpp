/*
 * Checks the running velocity average and the moving state that comes from it. Register takes both
 * the velocity and the time, so the tests steer the grace period with plain numbers instead of a
 * clock. A full window drops its oldest sample, a slow sample after movement starts the grace
 * period, and a stop clears the counted samples.
 */
#include "lib/AverageVelocity.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using vyr::AverageVelocity;

const Vector3 fast{20.0f, 0.0f, 0.0f};
const Vector3 slow{1.0f, 0.0f, 0.0f};

TEST(AverageVelocityTest, AveragesTheCountedSamples) {
    AverageVelocity average;
    // With a window of two, 10 and 20 average to 15; the 40 then replaces the 10, giving 30.
    average.precision = 2;
    average.Register({10.0f, 0.0f, 0.0f}, 1.0f);
    average.Register({20.0f, 0.0f, 0.0f}, 1.1f);
    EXPECT_EQ(average.averagevelocity, Vector3(15.0f, 0.0f, 0.0f));
    average.Register({40.0f, 0.0f, 0.0f}, 1.2f); // the oldest drops out
    EXPECT_EQ(average.averagevelocity, Vector3(30.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(average.VelocityMagnitude(), 30.0f);
    EXPECT_TRUE(average.IsMoving());
}

TEST(AverageVelocityTest, ASlowdownStopsOnlyAfterItsGracePeriod) {
    AverageVelocity average;
    average.precision = 1;
    average.Register(fast, 9.0f);
    average.Register(slow, 10.0f);
    EXPECT_TRUE(average.IsMoving());
    // The grace period began at 10.0 and ends at 10.5. A sample exactly at the end still counts as
    // moving; 10.6 is past it.
    average.Register(slow, 10.5f);
    EXPECT_TRUE(average.IsMoving());
    average.Register(slow, 10.6f);
    EXPECT_FALSE(average.IsMoving());
    EXPECT_EQ(average.counted, 0);
    average.Register(slow, 10.7f); // stays stopped at once until it moves again
    EXPECT_FALSE(average.IsMoving());
}

TEST(AverageVelocityTest, AFastSampleCancelsTheGracePeriod) {
    AverageVelocity average;
    average.precision = 1;
    average.Register(fast, 9.0f);
    average.Register(slow, 10.0f);
    average.Register(fast, 10.2f);
    // -1 means that no grace period is running.
    EXPECT_FLOAT_EQ(average.timerFullStop, -1.0f);
    average.Register(slow, 10.6f); // a new grace period, to 11.1
    average.Register(slow, 11.0f);
    EXPECT_TRUE(average.IsMoving());
    average.Register(slow, 11.2f);
    EXPECT_FALSE(average.IsMoving());
}

TEST(AverageVelocityTest, ANegativeGraceStopsOnTheFirstSlowSample) {
    AverageVelocity average;
    average.precision = 1;
    average.timeToFullStop = -1.0f;
    average.Register(fast, 1.0f);
    average.Register(slow, 1.1f);
    EXPECT_FALSE(average.IsMoving());
}

TEST(AverageVelocityTest, AFreshOneStopsOnItsFirstSlowSample) {
    AverageVelocity average;
    // Nothing fast came before, so there is no movement to grant a grace period to.
    average.Register(slow, 2.0f);
    EXPECT_FALSE(average.IsMoving());
    EXPECT_EQ(average.counted, 0);
}

TEST(AverageVelocityTest, ANonPositivePrecisionKeepsOneSample) {
    AverageVelocity average;
    average.precision = 0;
    average.Register(fast, 1.0f);
    // A precision of 0 acts as a window of one, so the 30 replaces the 20.
    average.Register({30.0f, 0.0f, 0.0f}, 1.1f);
    EXPECT_EQ(average.velocities.size(), 1u);
    EXPECT_EQ(average.averagevelocity, Vector3(30.0f, 0.0f, 0.0f));
}

TEST(AverageVelocityTest, RestartForgetsTheSamples) {
    AverageVelocity average;
    average.Register(fast, 1.0f);
    average.Restart();
    EXPECT_FALSE(average.IsMoving());
    EXPECT_EQ(average.counted, 0);
    EXPECT_EQ(average.currentIndex, 0);
}

} // namespace
